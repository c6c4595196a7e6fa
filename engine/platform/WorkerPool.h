// Threads that run jobs off the main thread, in the order they were posted: picture
// decoding ahead of the scene that needs it, photo encoding. A job must not touch nodes,
// textures or anything else of the main thread; it hands its result back through its own
// synchronisation or through the MainThreadQueue.
#pragma once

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
