// HTTP GET on worker threads with completions on the main thread (through the
// MainThreadQueue the director drains). A body over kMaxBodyBytes, counted once decoded
// from gzip, is a failed transfer. File work that follows transfers has a worker of its
// own, so it never waits behind them.
//
// Shutdown rule, the same for the client's pools and WorkerPool: stopping runs every job
// already queued to its end before the threads are joined, so nothing posted is dropped
// (a cache write queued just before exit reaches the disk). A transfer waits on the
// outside world, so it ends itself once the client stops: a running one is aborted, a
// queued one ends unstarted. No handler or completion runs after the stop.
#pragma once

#include <any>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/WorkerPool.h"

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    using ResponseHandler = std::function<void(HttpClient* client, HttpResponse* response)>;
    // Work on the body of a completed transfer that must not hold up the main thread
    // (parsing a document, decoding a picture). It gets the HTTP status and decides
    // itself what an error answer's body is worth. It runs on a transfer worker, so it
    // must touch no engine object; it may change the body, and what it returns reaches
    // the handler as processed(). Files are written through runOnFileWorker instead.
    using BodyProcessor = std::function<std::any(long responseCode, std::vector<char>& body)>;

    static HttpRequest* create();
    bool init() { return true; }

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& url() const { return url_; }
    // Whole header lines as sent, e.g. "GIK:abc". They go to the request's host only: a
    // redirect to another host fails the transfer. A line holding CR or LF is not sent.
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& headers() const { return headers_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& tag() const { return tag_; }
    // The handler runs on the main thread; `target` is retained until then, so the
    // object the handler belongs to lives at least as long as the transfer.
    void setResponseCallback(Ref* target, ResponseHandler handler);
    Ref* target() const { return target_.get(); }
    const ResponseHandler& handler() const { return handler_; }
    void setBodyProcessor(BodyProcessor processor) { processor_ = std::move(processor); }
    const BodyProcessor& bodyProcessor() const { return processor_; }

private:
    std::string url_;
    std::vector<std::string> headers_;
    std::string tag_;
    RefPtr<Ref> target_;
    ResponseHandler handler_;
    BodyProcessor processor_;
};

class HttpResponse : public Ref {
public:
    bool init(HttpRequest* request);

    HttpRequest* request() const { return request_.get(); }
    // True when the transfer completed (no transport error, body within the cap) with a
    // status of 200-299; the status and the body are kept either way.
    bool isSucceed() const { return succeed_; }
    long responseCode() const { return responseCode_; }
    const std::vector<char>& responseData() const { return body_; }
    // The transfer's error text (curl's), empty on success.
    const std::string& errorBuffer() const { return errorBuffer_; }
    // What the request's body processor returned; empty when it did not run.
    const std::any& processed() const { return processed_; }

    void setSucceed(bool succeed) { succeed_ = succeed; }
    void setResponseCode(long code) { responseCode_ = code; }
    std::vector<char>& mutableResponseData() { return body_; }
    void setErrorBuffer(const std::string& text) { errorBuffer_ = text; }
    void setProcessed(std::any processed) { processed_ = std::move(processed); }

private:
    RefPtr<HttpRequest> request_;
    bool succeed_ = false;
    long responseCode_ = 0;
    std::vector<char> body_;
    std::string errorBuffer_;
    std::any processed_;
};

class HttpClient {
public:
    static constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;  // larger bodies fail
    // Transfers run side by side, so one slow server holds back no other transfer.
    static constexpr int kWorkerThreads = 4;
    // A whole transfer, however its bytes trickle in, ends by this many seconds.
    static constexpr double kDefaultTransferTimeoutSeconds = 30;

    static HttpClient& shared();
    HttpClient();
    ~HttpClient();  // shutdown()
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Main thread. Queues the request for a worker (retained until its handler has run);
    // up to kWorkerThreads transfers run at once, started in the order sent, and their
    // handlers run in the order they finish.
    void send(HttpRequest* request);
    // Apply to requests sent afterwards. Connect: seconds to establish the connection.
    // Read: the transfer fails when no byte arrives for this long once connected (checked
    // about once a second). Transfer: the whole transfer fails after this long, connect
    // included. Zero or less: curl's 300 s connect limit, no read or transfer limit.
    void setTimeoutForConnect(double seconds) { connectTimeoutSeconds_ = seconds; }
    double timeoutForConnect() const { return connectTimeoutSeconds_; }
    void setTimeoutForRead(double seconds) { readTimeoutSeconds_ = seconds; }
    double timeoutForRead() const { return readTimeoutSeconds_; }
    void setTimeoutForTransfer(double seconds) { transferTimeoutSeconds_ = seconds; }
    double timeoutForTransfer() const { return transferTimeoutSeconds_; }

    // Sent with every request from then on, e.g. "Plumcrest/1.0"; empty sends none.
    void setUserAgent(const std::string& userAgent) { userAgent_ = userAgent; }
    const std::string& userAgent() const { return userAgent_; }

    // Main thread. Runs `work` on the file worker, one thread of the client's own that
    // runs file jobs in the order posted and never behind a transfer, then `done` with its
    // result on the main thread; waitUntilIdle() waits for it as for a transfer. For the
    // file work around transfers that must not hold up a frame (a sync to disk can take a
    // tenth of a second on a busy machine). `work` must touch no engine object.
    void runOnFileWorker(std::function<std::any()> work,
                         std::function<void(std::any& result)> done);

    // Blocks until every request sent and every file job posted so far has finished and
    // its completion has been posted to the MainThreadQueue (drain the queue afterwards
    // to run handlers).
    void waitUntilIdle();
    // The same, giving up after `maxSeconds`; true when the client is idle.
    bool waitUntilIdle(double maxSeconds);
    // Blocks until every file job posted so far has finished and posted its completion,
    // whatever the transfers do: a stepped test takes a cache read in the next frame.
    void waitForFileJobs();
    // Main thread. Stops by the rule at the top of this file: aborts the running
    // transfers, ends the queued ones unstarted, runs the queued file jobs and joins
    // every worker; no handler or completion runs. A later send() or file job starts
    // new workers.
    void shutdown();

private:
    struct Transfer {
        std::uint64_t id;
        std::string url;
        std::vector<std::string> headers;
        std::string userAgent;
        double connectTimeoutSeconds;
        double readTimeoutSeconds;
        double transferTimeoutSeconds;
        HttpRequest::BodyProcessor processor;
    };

    void runWorker();
    void startWorkersLocked();  // under mutex_
    // On a worker: the transfer, its body processor and the posting of its completion.
    void perform(Transfer& transfer);
    // Main thread: runs the completion of file job `id` with its result.
    void completeFileJob(std::uint64_t id, std::any& result);
    // Main thread: builds the response and runs the handler of transfer `id`.
    void complete(std::uint64_t id, bool succeed, long responseCode, std::vector<char> body,
                  std::string errorText, std::any processed);
    bool isIdleLocked() const { return queue_.empty() && runningTransfers_ == 0; }

    double connectTimeoutSeconds_ = 30;
    double readTimeoutSeconds_ = 60;
    double transferTimeoutSeconds_ = kDefaultTransferTimeoutSeconds;
    std::string userAgent_;

    // Shared with the worker, under mutex_. The worker never touches a Ref: reference
    // counts are not atomic, so requests stay in inFlight_, which only the main thread uses.
    std::mutex mutex_;
    std::condition_variable workAvailable_;
    std::condition_variable becameIdle_;
    std::deque<Transfer> queue_;
    int runningTransfers_ = 0;
    std::atomic<bool> stopping_ = false;  // read by the running transfers to abort
    std::vector<std::thread> workers_;
    std::unique_ptr<WorkerPool> fileWorker_;  // made by the first file job; main thread

    std::map<std::uint64_t, RefPtr<HttpRequest>> inFlight_;
    std::map<std::uint64_t, std::function<void(std::any&)>> jobsInFlight_;
    std::uint64_t nextTransferId_ = 1;
};

}  // namespace engine
