/*
 * Turns platform finger input into Touch objects and hands them to the registered handlers. Every
 * phase runs through dispatch, which finds or creates touches by id, flips their points to GL,
 * offers them one by one to the targeted handlers and passes what was not swallowed to the
 * standard handlers as one set. Handlers may call back into the dispatcher meanwhile, so
 * dispatchDepth_ counts the running loops: while it is above zero, handlers_ keeps its length and
 * order, removals only set a flag and additions wait in pendingAdds_. compact applies these
 * changes once the depth is back at zero.
 */
#include "engine/core/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

// One registration. A removed entry stays allocated until compact, because a loop further up the
// stack may still hold a pointer to it.
struct TouchDispatcher::Handler {
    StandardTouchDelegate* standard = nullptr;  // exactly one of the two is set; weak
    TargetedTouchDelegate* targeted = nullptr;
    int priority = 0;
    bool swallows = false;
    bool removed = false;
    std::vector<RefPtr<Touch>> claimed;  // touches this targeted handler took in began

    // The address of the delegate's base part, used only for identity. An object that implements
    // both interfaces has a separate base part for each, so find also compares the kind.
    const void* delegate() const {
        return targeted ? static_cast<const void*>(targeted) : static_cast<const void*>(standard);
    }
    bool hasClaimed(const Touch* touch) const {
        return std::any_of(claimed.begin(), claimed.end(),
                           [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
    }
    void unclaim(const Touch* touch) {
        std::erase_if(claimed, [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
    }
    // Keeps a delegate that is also a Ref alive while it runs, in case it removes itself.
    Ref* asRef() const {
        // Gives null for a delegate that is not a Ref; nothing then holds it during the call. The
        // cast reads the object's run-time type, so the delegate must still be alive here.
        return targeted ? dynamic_cast<Ref*>(targeted) : dynamic_cast<Ref*>(standard);
    }
};

TouchDispatcher::TouchDispatcher() = default;
// Defaulted here rather than in the header because destroying the unique_ptr lists needs the full
// definition of Handler.
TouchDispatcher::~TouchDispatcher() = default;

// Searches the waiting additions too, so a handler added during a dispatch can be found, changed
// or removed before it joins. Entries marked removed are skipped, which lets a delegate be removed
// and added again within one dispatch.
TouchDispatcher::Handler* TouchDispatcher::find(const void* delegate, bool targeted) const {
    for (const auto& list : {&handlers_, &pendingAdds_}) {
        for (const auto& handler : *list) {
            if (!handler->removed && (handler->targeted != nullptr) == targeted &&
                handler->delegate() == delegate) {
                return handler.get();
            }
        }
    }
    return nullptr;
}

void TouchDispatcher::insertSorted(std::unique_ptr<Handler> handler) {
    // Targeted handlers come before standard ones; within each kind lower priority first,
    // and a newcomer goes after the handlers of equal priority.
    auto rank = [](const Handler& h) { return std::pair(h.targeted ? 0 : 1, h.priority); };
    // Pairs compare kind first: a targeted handler at priority 100 ranks (0, 100), ahead of a
    // standard one at -5 with (1, -5). upper_bound gives the place after equal ranks and needs
    // handlers_ to be sorted already.
    auto position =
        std::upper_bound(handlers_.begin(), handlers_.end(), handler,
                         [&rank](const auto& a, const auto& b) { return rank(*a) < rank(*b); });
    handlers_.insert(position, std::move(handler));
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate) return;
    if (find(delegate, false)) {
        setPriority(priority, delegate);
        return;
    }
    auto handler = std::make_unique<Handler>();
    handler->standard = delegate;
    handler->priority = priority;
    if (dispatchDepth_ > 0) {
        pendingAdds_.push_back(std::move(handler));
    } else {
        insertSorted(std::move(handler));
    }
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!delegate) return;
    if (Handler* existing = find(delegate, true)) {
        // Registering again also updates the swallow flag, and that takes effect at once, even
        // during a dispatch; a new priority waits for compact.
        existing->swallows = swallowsTouches;
        setPriority(priority, delegate);
        return;
    }
    auto handler = std::make_unique<Handler>();
    handler->targeted = delegate;
    handler->priority = priority;
    handler->swallows = swallowsTouches;
    if (dispatchDepth_ > 0) {
        pendingAdds_.push_back(std::move(handler));
    } else {
        insertSorted(std::move(handler));
    }
}

void TouchDispatcher::remove(const void* delegate, bool targeted) {
    while (Handler* handler = find(delegate, targeted)) {
        // Marking the entry is enough to stop further calls, as the loops test the flag before
        // each handler. Clearing the claims releases the touches now instead of at compaction.
        handler->removed = true;
        handler->claimed.clear();
        needsCompaction_ = true;
    }
    if (dispatchDepth_ == 0) compact();
}

void TouchDispatcher::removeDelegate(StandardTouchDelegate* delegate) {
    remove(delegate, false);
}
void TouchDispatcher::removeDelegate(TargetedTouchDelegate* delegate) {
    remove(delegate, true);
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& handler : handlers_) {
        handler->removed = true;
        handler->claimed.clear();
    }
    // Waiting handlers can be destroyed right away, since the dispatch loops walk only handlers_.
    pendingAdds_.clear();
    needsCompaction_ = true;
    if (dispatchDepth_ == 0) compact();
}

void TouchDispatcher::setPriorityOf(const void* delegate, bool targeted, int priority) {
    Handler* handler = find(delegate, targeted);
    if (!handler || handler->priority == priority) return;
    // During a dispatch only the number changes, not the handler's place, so the running loop
    // neither skips a handler nor calls one twice.
    handler->priority = priority;
    needsCompaction_ = true;  // re-sorted when no dispatch is running
    if (dispatchDepth_ == 0) compact();
}

void TouchDispatcher::setPriority(int priority, StandardTouchDelegate* delegate) {
    setPriorityOf(delegate, false, priority);
}

void TouchDispatcher::setPriority(int priority, TargetedTouchDelegate* delegate) {
    setPriorityOf(delegate, true, priority);
}

bool TouchDispatcher::isRegistered(const StandardTouchDelegate* delegate) const {
    return find(delegate, false) != nullptr;
}

bool TouchDispatcher::isRegistered(const TargetedTouchDelegate* delegate) const {
    return find(delegate, true) != nullptr;
}

void TouchDispatcher::compact() {
    std::erase_if(handlers_, [](const auto& handler) { return handler->removed; });
    // Stability keeps equal ranks in their former order. With A and B at 0 and C at 5, moving A to
    // 5 gives B, A, C: A stays ahead of C, whereas a newly added handler would go after it.
    std::stable_sort(handlers_.begin(), handlers_.end(), [](const auto& a, const auto& b) {
        return std::pair(a->targeted ? 0 : 1, a->priority) <
               std::pair(b->targeted ? 0 : 1, b->priority);
    });
    std::vector<std::unique_ptr<Handler>> adds;
    adds.swap(pendingAdds_);
    // Additions go in after the sort, since insertSorted searches a sorted list. One that was
    // removed while waiting is dropped here.
    for (auto& handler : adds) {
        if (!handler->removed) insertSorted(std::move(handler));
    }
    needsCompaction_ = false;
}

void TouchDispatcher::setDispatchEvents(bool dispatch) {
    if (!dispatch && dispatchEvents_ && !activeTouches_.empty()) {
        // The inputs are copied first because touchesCancelled erases from activeTouches_ as it
        // goes. It must also run before the flag is cleared, or dispatch would drop the cancels
        // without telling the handlers.
        std::vector<TouchInput> down;
        for (const auto& [id, touch] : activeTouches_)
            down.push_back({id, touch->locationInView()});
        touchesCancelled(down);
    }
    dispatchEvents_ = dispatch;
}

void TouchDispatcher::cancelOtherClaims(Touch* touch, TargetedTouchDelegate* keeper) {
    // Claims hold references to the touch, so it is kept here in case dropping one of them would
    // release it before touchCancelled runs.
    RefPtr<Touch> keepTouch(touch);
    ++dispatchDepth_;
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Handler* handler = handlers_[i].get();
        if (handler->removed || !handler->targeted || handler->targeted == keeper ||
            !handler->hasClaimed(touch)) {
            continue;
        }
        // The claim goes before the call, so a nested cancelOtherClaims from inside touchCancelled
        // cannot cancel the same handler again.
        handler->unclaim(touch);
        RefPtr<Ref> keepDelegate(handler->asRef());
        handler->targeted->touchCancelled(touch);
    }
    if (--dispatchDepth_ == 0 && (needsCompaction_ || !pendingAdds_.empty())) compact();
}

void TouchDispatcher::touchesBegan(const std::vector<TouchInput>& touches) {
    dispatch(Phase::Began, touches);
}
void TouchDispatcher::touchesMoved(const std::vector<TouchInput>& touches) {
    dispatch(Phase::Moved, touches);
}
void TouchDispatcher::touchesEnded(const std::vector<TouchInput>& touches) {
    dispatch(Phase::Ended, touches);
}
void TouchDispatcher::touchesCancelled(const std::vector<TouchInput>& touches) {
    dispatch(Phase::Cancelled, touches);
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<TouchInput>& inputs) {
    TouchSet touches;
    std::vector<RefPtr<Touch>> keep;  // finished touches leave activeTouches_ below
    for (const TouchInput& input : inputs) {
        // Window y runs down and GL y runs up: with a view height of 768, window y 100 becomes
        // 668.
        Point gl(input.windowPoint.x, viewHeight_ - input.windowPoint.y);
        RefPtr<Touch> touch;
        auto active = activeTouches_.find(input.id);
        if (phase == Phase::Began) {
            touch = Touch::create(input.id);
            activeTouches_[input.id] = touch;
        } else if (active != activeTouches_.end()) {
            touch = active->second;
        } else {
            continue;  // moves or ends of a finger we never saw go down
        }
        touch->setLocations(input.windowPoint, gl);
        keep.push_back(touch);
        touches.push_back(touch.get());
        // Finished touches leave the map before any handler runs, so a handler that switches
        // events off does not cause a second end or cancel for them. The references in keep hold
        // them until this call returns.
        if (phase == Phase::Ended || phase == Phase::Cancelled) activeTouches_.erase(input.id);
    }
    if (touches.empty() || !dispatchEvents_) {
        if (!dispatchEvents_) {
            // A touch that began while input was off must not surface later half-way.
            for (Touch* touch : touches) {
                if (phase == Phase::Began) activeTouches_.erase(touch->id());
            }
        }
        return;
    }
    ++dispatchDepth_;
    dispatchToTargeted(phase, touches);
    if (!touches.empty()) dispatchToStandard(phase, touches);
    // Only the outermost call compacts; a nested one would destroy or move entries that the outer
    // loops still index.
    if (--dispatchDepth_ == 0 && (needsCompaction_ || !pendingAdds_.empty())) compact();
}

// Leaves in touches only those that were not swallowed. A touch claimed by a handler that does not
// swallow still goes on to later targeted handlers and to the standard ones.
void TouchDispatcher::dispatchToTargeted(Phase phase, TouchSet& touches) {
    const std::size_t count = handlers_.size();
    TouchSet unclaimed;
    for (Touch* touch : touches) {
        bool swallowed = false;
        for (std::size_t i = 0; i < count && !swallowed; ++i) {
            Handler* handler = handlers_[i].get();
            // Relies on the sort order by kind, which holds during a dispatch too, as priority
            // changes do not move entries.
            if (!handler->targeted) break;  // standard handlers follow the targeted ones
            if (handler->removed) continue;
            RefPtr<Ref> keepDelegate(handler->asRef());
            bool claimed = false;
            if (phase == Phase::Began) {
                claimed = handler->targeted->touchBegan(touch);
                // A handler that removed itself inside touchBegan gets no claim, as no later call
                // may reach it. Its true result still counts for swallowing this touch.
                if (claimed && !handler->removed) handler->claimed.emplace_back(touch);
            } else if (handler->hasClaimed(touch)) {
                claimed = true;
                if (phase == Phase::Moved) {
                    handler->targeted->touchMoved(touch);
                } else {
                    // Unclaimed before the last call, so a cancelOtherClaims made from inside it
                    // cannot send this handler a cancel for a touch it has just finished.
                    handler->unclaim(touch);
                    if (phase == Phase::Ended) {
                        handler->targeted->touchEnded(touch);
                    } else {
                        handler->targeted->touchCancelled(touch);
                    }
                }
            }
            swallowed = claimed && handler->swallows;
        }
        if (!swallowed) unclaimed.push_back(touch);
    }
    touches.swap(unclaimed);
}

void TouchDispatcher::dispatchToStandard(Phase phase, const TouchSet& touches) {
    const std::size_t count = handlers_.size();
    // Each handler gets the same set, and one removed by an earlier handler in this loop is
    // skipped.
    for (std::size_t i = 0; i < count; ++i) {
        Handler* handler = handlers_[i].get();
        if (handler->removed || !handler->standard) continue;
        RefPtr<Ref> keepDelegate(handler->asRef());
        switch (phase) {
            case Phase::Began:
                handler->standard->touchesBegan(touches);
                break;
            case Phase::Moved:
                handler->standard->touchesMoved(touches);
                break;
            case Phase::Ended:
                handler->standard->touchesEnded(touches);
                break;
            case Phase::Cancelled:
                handler->standard->touchesCancelled(touches);
                break;
        }
    }
}

}  // namespace engine
