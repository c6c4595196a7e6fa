#include "engine/base/MainThread.h"

#include <atomic>
#include <thread>

namespace engine {
namespace {
// A default-constructed id stands for no thread: nothing recorded yet.
std::atomic<std::thread::id> mainThread;
}  // namespace

void recordMainThread() {
    std::thread::id none;
    mainThread.compare_exchange_strong(none, std::this_thread::get_id());
}

bool isMainThread() {
    if (mainThread.load(std::memory_order_acquire) == std::thread::id()) recordMainThread();
    return mainThread.load(std::memory_order_acquire) == std::this_thread::get_id();
}

}  // namespace engine
