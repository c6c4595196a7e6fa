#include "engine/platform/WorkerPool.h"

#include <algorithm>

namespace engine {
namespace {

// A dish choice's next screens, some sixty pictures, decode in a fraction of the seconds a
// child looks at it with two; each more thread adds a picture being decoded at once (up to
// 5 MB for a full-screen one) to the peak, and takes a core from the main thread and the
// rasteriser.
constexpr unsigned kMaxDecodeThreads = 2;

}  // namespace

unsigned decodeThreadCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMaxDecodeThreads);
}

WorkerPool::WorkerPool(unsigned threadCount) {
    for (unsigned i = 0; i < std::max(threadCount, 1u); ++i)
        threads_.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

bool WorkerPool::waitUntilIdle(double maxSeconds) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                          [this] { return jobs_.empty() && running_ == 0; });
}

void WorkerPool::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing left to run
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        lock.unlock();
        job();
        lock.lock();
        --running_;
        idle_.notify_all();
    }
}

}  // namespace engine
