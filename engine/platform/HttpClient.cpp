// The HTTP client: requests and responses, and a few worker threads that run transfers
// side by side. Requests stay on the main thread (in inFlight_); the workers get plain
// copies and post plain results back through the MainThreadQueue.
#include "engine/platform/HttpClient.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/platform/HttpTransfer.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {
namespace {

// A header line may not start another line of its own: a value holding CR or LF (a token
// from outside, say) would inject header lines. Such a line is dropped, and only its
// name is logged, since the value may be a secret.
std::vector<std::string> headersSafeToSend(const std::vector<std::string>& lines) {
    std::vector<std::string> safe;
    for (const std::string& line : lines) {
        if (line.find_first_of("\r\n") == std::string::npos) {
            safe.push_back(line);
            continue;
        }
        std::string name = line.substr(0, std::min(line.find(':'), line.find_first_of("\r\n")));
        log("HttpClient: the header \"%s\" holds CR or LF and is not sent", name.c_str());
    }
    return safe;
}

}  // namespace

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
    assert(isMainThread() &&
           "HttpClient::send off the main thread: post the send to MainThreadQueue");
    if (!request) {
        log("HttpClient: send() without a request is ignored");
        return;
    }
    std::uint64_t id = nextTransferId_++;
    inFlight_[id] = request;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({id,
                          request->url(),
                          headersSafeToSend(request->headers()),
                          connectTimeoutSeconds_,
                          readTimeoutSeconds_,
                          transferTimeoutSeconds_,
                          request->bodyProcessor(),
                          {}});
        startWorkersLocked();
    }
    workAvailable_.notify_one();
}

void HttpClient::runOnWorker(std::function<std::any()> work,
                             std::function<void(std::any& result)> done) {
    std::uint64_t id = nextTransferId_++;
    jobsInFlight_[id] = std::move(done);
    {
        std::lock_guard lock(mutex_);
        Transfer job{};
        job.id = id;
        job.work = std::move(work);
        queue_.push_back(std::move(job));
        startWorkersLocked();
    }
    workAvailable_.notify_one();
}

void HttpClient::startWorkersLocked() {
    if (!workers_.empty()) return;
    stopping_ = false;
    for (int i = 0; i < kWorkerThreads; ++i) workers_.emplace_back(&HttpClient::runWorker, this);
}

void HttpClient::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    becameIdle_.wait(lock, [this] { return isIdleLocked(); });
}

bool HttpClient::waitUntilIdle(double maxSeconds) {
    std::unique_lock lock(mutex_);
    return becameIdle_.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                                [this] { return isIdleLocked(); });
}

void HttpClient::shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    workAvailable_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
    becameIdle_.notify_all();
    inFlight_.clear();
    jobsInFlight_.clear();
}

void HttpClient::runWorker() {
    std::unique_lock lock(mutex_);
    while (true) {
        workAvailable_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Transfer transfer = std::move(queue_.front());
        queue_.pop_front();
        ++runningTransfers_;
        lock.unlock();
        if (transfer.work) {
            runJob(transfer);
            lock.lock();
            --runningTransfers_;
            if (isIdleLocked()) becameIdle_.notify_all();
            continue;
        }

        HttpGetOptions options{transfer.url,
                               transfer.headers,
                               transfer.connectTimeoutSeconds,
                               transfer.readTimeoutSeconds,
                               transfer.transferTimeoutSeconds,
                               kMaxBodyBytes};
        HttpGetResult result = performHttpGet(options, stopping_);
        const bool succeed =
            result.transferCompleted && result.responseCode >= 200 && result.responseCode <= 299;
        std::any processed;
        if (result.transferCompleted && transfer.processor && !stopping_)
            processed = transfer.processor(result.body);
        if (!stopping_) {
            std::uint64_t id = transfer.id;
            MainThreadQueue::shared().post(
                [this, id, succeed, code = result.responseCode, body = std::move(result.body),
                 error = std::move(result.errorText), processed = std::move(processed)]() mutable {
                    complete(id, succeed, code, std::move(body), std::move(error),
                             std::move(processed));
                });
        }

        lock.lock();
        --runningTransfers_;
        if (isIdleLocked()) becameIdle_.notify_all();
    }
}

void HttpClient::runJob(Transfer& job) {
    std::any result = job.work();
    if (stopping_) return;
    MainThreadQueue::shared().post([this, id = job.id, result = std::move(result)]() mutable {
        auto found = jobsInFlight_.find(id);
        if (found == jobsInFlight_.end()) return;  // dropped by shutdown()
        std::function<void(std::any&)> done = std::move(found->second);
        jobsInFlight_.erase(found);
        if (done) done(result);
    });
}

void HttpClient::complete(std::uint64_t id, bool succeed, long responseCode, std::vector<char> body,
                          std::string errorText, std::any processed) {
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
    response->setProcessed(std::move(processed));
    if (request->handler()) request->handler()(this, response);
}

}  // namespace engine
