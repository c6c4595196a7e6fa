// Tasks posted from any thread (the HTTP worker, the Java host) and run on the main
// thread when the director drains the queue, once per frame, before the scheduler.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue& shared();

    // Thread-safe; the task runs on the main thread during a later drain().
    void post(std::function<void()> task);
    // Main thread only. Runs the tasks posted before the call, in posting order; tasks
    // posted while draining wait for the next drain. Returns how many ran.
    std::size_t drain();
    std::size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
