// The HTTP client: requests and responses, and one worker thread that runs transfers in
// order. Requests stay on the main thread (in inFlight_); the worker gets plain copies
// and posts plain results back through the MainThreadQueue.
#include "engine/platform/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/platform/HttpTransfer.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

HttpRequest* HttpRequest::create() {
    return createAutoreleased<HttpRequest>();
}

void HttpRequest::setResponseCallback(Ref* target, ResponseHandler handler) {
    target_ = target;
    handler_ = std::move(handler);
}

bool HttpResponse::init(HttpRequest* request) {
    request_ = request;
    return true;
}

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    // The queue must outlive the client: the worker may post to it until it is joined.
    MainThreadQueue::shared();
    initializeHttpTransfers();
}

HttpClient::~HttpClient() {
    shutdown();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        log("HttpClient: send() without a request is ignored");
        return;
    }
    std::uint64_t id = nextTransferId_++;
    inFlight_[id] = request;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(
            {id, request->url(), request->headers(), connectTimeoutSeconds_, readTimeoutSeconds_});
        if (!worker_.joinable()) {
            stopping_ = false;
            worker_ = std::thread(&HttpClient::runWorker, this);
        }
    }
    workAvailable_.notify_one();
}

void HttpClient::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    becameIdle_.wait(lock, [this] { return queue_.empty() && !transferRunning_; });
}

void HttpClient::shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    workAvailable_.notify_all();
    if (worker_.joinable()) worker_.join();
    becameIdle_.notify_all();
    inFlight_.clear();
}

void HttpClient::runWorker() {
    std::unique_lock lock(mutex_);
    while (true) {
        workAvailable_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Transfer transfer = std::move(queue_.front());
        queue_.pop_front();
        transferRunning_ = true;
        lock.unlock();

        HttpGetOptions options{transfer.url, transfer.headers, transfer.connectTimeoutSeconds,
                               transfer.readTimeoutSeconds, kMaxBodyBytes};
        HttpGetResult result = performHttpGet(options, stopping_);
        if (!stopping_) {
            bool succeed = result.transferCompleted && result.responseCode >= 200 &&
                           result.responseCode <= 299;
            std::uint64_t id = transfer.id;
            MainThreadQueue::shared().post([this, id, succeed, code = result.responseCode,
                                            body = std::move(result.body),
                                            error = std::move(result.errorText)]() mutable {
                complete(id, succeed, code, std::move(body), std::move(error));
            });
        }

        lock.lock();
        transferRunning_ = false;
        if (queue_.empty()) becameIdle_.notify_all();
    }
}

void HttpClient::complete(std::uint64_t id, bool succeed, long responseCode, std::vector<char> body,
                          std::string errorText) {
    auto found = inFlight_.find(id);
    if (found == inFlight_.end()) return;  // dropped by shutdown()
    RefPtr<HttpRequest> request = std::move(found->second);
    inFlight_.erase(found);

    RefPtr<HttpResponse> response = new HttpResponse();
    response->release();  // the RefPtr keeps the only reference
    response->init(request);
    response->setSucceed(succeed);
    response->setResponseCode(responseCode);
    response->mutableResponseData() = std::move(body);
    response->setErrorBuffer(errorText);
    if (request->handler()) request->handler()(this, response);
}

}  // namespace engine
