/*
 * Tasks collect in a mutex-guarded vector, and drain() takes the whole batch out before running
 * any of it, so no task runs under the lock.
 */
#include "engine/platform/MainThreadQueue.h"

#include <cassert>

#include "engine/base/MainThread.h"

namespace engine {

MainThreadQueue& MainThreadQueue::shared() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::drain() {
    assert(isMainThread() &&
           "MainThreadQueue::drain off the main thread: its tasks touch engine objects; only "
           "the thread that steps the director drains it");
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapping empties the shared list, so a task may call post() without deadlocking on the
        // mutex or growing the vector being iterated.
        ready.swap(tasks_);
    }
    for (auto& task : ready) task();
    return ready.size();
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace engine
