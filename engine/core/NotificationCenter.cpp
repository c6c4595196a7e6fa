/*
 * Stores observers in one list and posts by walking it in order, calling the entries whose name
 * matches. Removal marks an entry, and marked entries are erased only when no post is running, so
 * a call-back can add, remove or post again without shifting the entries under a loop.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter* center = new NotificationCenter();  // lives until the process ends
    return *center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name,
                                     Callback callback) {
    if (!callback) return;
    // Replacing moves the observer to the end of the calling order. During a post the old entry is
    // skipped from here on and the new one waits for the next post.
    removeObserver(observer, name);
    observers_.push_back({observer, name, std::make_shared<Callback>(std::move(callback))});
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
    for (Observer& entry : observers_) {
        if (entry.observer == observer && entry.name == name) entry.removed = true;
    }
    if (postDepth_ == 0) std::erase_if(observers_, [](const Observer& o) { return o.removed; });
}

void NotificationCenter::removeAllObservers(const void* observer) {
    for (Observer& entry : observers_) {
        if (entry.observer == observer) entry.removed = true;
    }
    if (postDepth_ == 0) std::erase_if(observers_, [](const Observer& o) { return o.removed; });
}

void NotificationCenter::removeEverything() {
    for (Observer& entry : observers_) entry.removed = true;
    if (postDepth_ == 0) observers_.clear();
}

std::size_t NotificationCenter::postNotification(const std::string& name, Ref* object) {
    ++postDepth_;
    std::size_t called = 0;
    // Observers added by a call-back hear the next post, not this one.
    const std::size_t count = observers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (observers_[i].removed || observers_[i].name != name) continue;
        // A call-back that adds an observer can make the vector reallocate, so the running
        // function is held through its own shared pointer, not through the entry.
        std::shared_ptr<Callback> callback = observers_[i].callback;
        (*callback)(object);
        ++called;
    }
    // Posts can nest; only the outermost one may erase, since the others still have a loop above
    // them.
    if (--postDepth_ == 0) std::erase_if(observers_, [](const Observer& o) { return o.removed; });
    return called;
}

// Entries marked during a post are still in the list, so they are left out here.
std::size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(observers_.begin(), observers_.end(),
                      [&name](const Observer& o) { return !o.removed && o.name == name; }));
}

}  // namespace engine
