/*
 * Keeps handlers in the order they were added and walks that list for each key press. While a
 * press is being delivered, removal only empties a slot and adding only appends, so the indexes of
 * the running loop stay valid. The outermost dispatch sweeps the emptied slots at the end.
 */
#include "engine/core/KeypadDispatcher.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (delegate && !isRegistered(delegate)) delegates_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    auto found = std::find(delegates_.begin(), delegates_.end(), delegate);
    if (found == delegates_.end()) return;
    if (dispatchDepth_ > 0) {
        *found = nullptr;  // the running loop skips it; swept after the press
    } else {
        delegates_.erase(found);
    }
}

void KeypadDispatcher::removeAllDelegates() {
    if (dispatchDepth_ > 0) {
        std::fill(delegates_.begin(), delegates_.end(), nullptr);
    } else {
        delegates_.clear();
    }
}

// Emptied slots hold null during a press, so a null argument must be refused before the search or
// it could match one.
bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return delegate &&
           std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

void KeypadDispatcher::dispatchBack() {
    dispatch(true);
}
void KeypadDispatcher::dispatchMenu() {
    dispatch(false);
}

void KeypadDispatcher::dispatch(bool back) {
    ++dispatchDepth_;
    pressClaimed_ = false;
    // Handlers registered during the press hear the next one.
    const std::size_t count = delegates_.size();
    for (std::size_t i = 0; i < count && !pressClaimed_; ++i) {
        KeypadDelegate* delegate = delegates_[i];
        if (!delegate) continue;
        if (back) {
            delegate->keyBackClicked();
        } else {
            delegate->keyMenuClicked();
        }
    }
    pressClaimed_ = false;
    // A handler may start another press; sweeping after that inner one would shift slots under the
    // outer loop.
    if (--dispatchDepth_ == 0) std::erase(delegates_, nullptr);
}

}  // namespace engine
