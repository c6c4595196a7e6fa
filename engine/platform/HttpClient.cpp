// The HTTP client: requests and responses, a few worker threads that run transfers side
// by side and one that runs file jobs. Requests stay on the main thread (in inFlight_);
// the workers get plain copies and post plain results back through the MainThreadQueue.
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
        queue_.push_back({id, request->url(), headersSafeToSend(request->headers()), userAgent_,
                          connectTimeoutSeconds_, readTimeoutSeconds_, transferTimeoutSeconds_,
                          request->bodyProcessor()});
        startWorkersLocked();
    }
    workAvailable_.notify_one();
}

void HttpClient::runOnFileWorker(std::function<std::any()> work,
                                 std::function<void(std::any& result)> done) {
    std::uint64_t id = nextTransferId_++;
    jobsInFlight_[id] = std::move(done);
    // One thread: file jobs run in the order posted, so a cache read sees the write
    // queued before it and icon writes never race the removal of stale icons.
    if (!fileWorker_) fileWorker_ = std::make_unique<WorkerPool>(1);
    fileWorker_->post([this, id, work = std::move(work)] {
        std::any result = work();
        if (stopping_) return;  // the main thread will not drain the queue any more
        MainThreadQueue::shared().post(
            [this, id, result = std::move(result)]() mutable { completeFileJob(id, result); });
    });
}

void HttpClient::completeFileJob(std::uint64_t id, std::any& result) {
    auto found = jobsInFlight_.find(id);
    if (found == jobsInFlight_.end()) return;  // dropped by shutdown()
    std::function<void(std::any&)> done = std::move(found->second);
    jobsInFlight_.erase(found);
    if (done) done(result);
}

void HttpClient::startWorkersLocked() {
    if (!workers_.empty()) return;
    for (int i = 0; i < kWorkerThreads; ++i) workers_.emplace_back(&HttpClient::runWorker, this);
}

void HttpClient::waitUntilIdle() {
    {
        std::unique_lock lock(mutex_);
        becameIdle_.wait(lock, [this] { return isIdleLocked(); });
    }
    // Only the main thread posts file jobs and sends, so neither side can refill the
    // other while this waits.
    waitForFileJobs();
}

bool HttpClient::waitUntilIdle(double maxSeconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(maxSeconds));
    {
        std::unique_lock lock(mutex_);
        if (!becameIdle_.wait_until(lock, deadline, [this] { return isIdleLocked(); }))
            return false;
    }
    if (!fileWorker_) return true;
    const std::chrono::duration<double> left = deadline - std::chrono::steady_clock::now();
    return fileWorker_->waitUntilIdle(std::max(0.0, left.count()));
}

void HttpClient::waitForFileJobs() {
    if (fileWorker_) fileWorker_->waitUntilIdle();
}

void HttpClient::shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workAvailable_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
    fileWorker_.reset();  // runs the queued file jobs, then joins
    becameIdle_.notify_all();
    inFlight_.clear();
    jobsInFlight_.clear();
    stopping_ = false;  // every worker is joined; the next send or job starts afresh
}

void HttpClient::runWorker() {
    std::unique_lock lock(mutex_);
    while (true) {
        workAvailable_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing left to end
        Transfer transfer = std::move(queue_.front());
        queue_.pop_front();
        ++runningTransfers_;
        lock.unlock();
        // Once stopping, a queued transfer ends unstarted and its handler never runs.
        if (!stopping_) perform(transfer);
        lock.lock();
        --runningTransfers_;
        if (isIdleLocked()) becameIdle_.notify_all();
    }
}

void HttpClient::perform(Transfer& transfer) {
    HttpGetOptions options{transfer.url,
                           transfer.headers,
                           transfer.userAgent,
                           transfer.connectTimeoutSeconds,
                           transfer.readTimeoutSeconds,
                           transfer.transferTimeoutSeconds,
                           kMaxBodyBytes};
    HttpGetResult result = performHttpGet(options, stopping_);
    const bool succeed =
        result.transferCompleted && result.responseCode >= 200 && result.responseCode <= 299;
    std::any processed;
    if (result.transferCompleted && transfer.processor && !stopping_)
        processed = transfer.processor(result.responseCode, result.body);
    if (!stopping_) {
        std::uint64_t id = transfer.id;
        MainThreadQueue::shared().post([this, id, succeed, code = result.responseCode,
                                        body = std::move(result.body),
                                        error = std::move(result.errorText),
                                        processed = std::move(processed)]() mutable {
            complete(id, succeed, code, std::move(body), std::move(error), std::move(processed));
        });
    }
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
