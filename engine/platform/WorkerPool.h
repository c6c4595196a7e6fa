// Threads that run jobs off the main thread, in the order they were posted: picture
// decoding ahead of the scene that needs it, photo encoding, the HTTP client's file work.
// A job must not touch nodes, textures or anything else of the main thread; it hands its
// result back through its own synchronisation or through the MainThreadQueue.
//
// Shutdown rule, the same for this pool and the HTTP client's: stopping a pool runs every
// job already queued to its end before the threads are joined, so nothing posted is
// dropped (a cache write queued just before exit reaches the disk). A job that waits on
// the outside world must end itself once its pool stops: the HTTP client aborts a running
// transfer and ends a queued one unstarted, and no main-thread completion runs after the
// stop.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    explicit WorkerPool(unsigned threadCount);
    // Runs the jobs still queued, then joins the threads: nothing posted is lost.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Thread-safe.
    void post(std::function<void()> job);
    // Returns once every job posted before the call has finished.
    void waitUntilIdle();
    // The same, giving up after `maxSeconds`; true when the pool is idle.
    bool waitUntilIdle(double maxSeconds);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;  // a job was posted, or the pool is stopping
    std::condition_variable idle_;  // a job finished
    std::deque<std::function<void()>> jobs_;
    std::size_t running_ = 0;  // jobs taken off the queue and not finished
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

// How many decoding threads a machine gets: its cores less the main thread's, at most
// kMaxDecodeThreads, at least one.
unsigned decodeThreadCount();

}  // namespace engine
