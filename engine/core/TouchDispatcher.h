// Routes platform touches to handlers. Targeted handlers go first, in priority order (lower
// value first, equal priorities in the order added), then standard handlers the same way.
// A swallowing targeted handler that claims a touch hides it from everyone after it.
// Handlers added during a dispatch join from the next event; removed ones get no more calls.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/core/TouchDelegates.h"

namespace engine {

// One finger's position as the platform reports it: window points, origin top-left.
struct TouchInput {
    int id = 0;
    Point windowPoint;
};

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Adding a handler that is already registered only changes its priority.
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(StandardTouchDelegate* delegate);
    void removeDelegate(TargetedTouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, StandardTouchDelegate* delegate);
    void setPriority(int priority, TargetedTouchDelegate* delegate);
    bool isRegistered(const StandardTouchDelegate* delegate) const;
    bool isRegistered(const TargetedTouchDelegate* delegate) const;

    // While off (during scene transitions) touches are dropped. Fingers down when it goes
    // off are cancelled first, so no handler waits for an end that would never come.
    void setDispatchEvents(bool dispatch);
    bool isDispatchEvents() const { return dispatchEvents_; }

    // Takes `touch` away from every other targeted handler that claimed it: they receive
    // touchCancelled now and nothing more of it. A scroll view uses this when a drag starts.
    void cancelOtherClaims(Touch* touch, TargetedTouchDelegate* keeper);

    // Platform input in window points (origin top-left); converted to GL points with the
    // view height. Unknown ids in moved/ended are ignored; a repeated began restarts a touch.
    void setViewHeight(float heightPoints) { viewHeight_ = heightPoints; }
    void touchesBegan(const std::vector<TouchInput>& touches);
    void touchesMoved(const std::vector<TouchInput>& touches);
    void touchesEnded(const std::vector<TouchInput>& touches);
    void touchesCancelled(const std::vector<TouchInput>& touches);
    // Fingers currently down.
    std::size_t activeTouchCount() const { return activeTouches_.size(); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler;

    void dispatch(Phase phase, const std::vector<TouchInput>& inputs);
    void dispatchToTargeted(Phase phase, TouchSet& touches);
    void dispatchToStandard(Phase phase, const TouchSet& touches);
    Handler* find(const void* delegate, bool targeted) const;
    void insertSorted(std::unique_ptr<Handler> handler);
    void remove(const void* delegate, bool targeted);
    void setPriorityOf(const void* delegate, bool targeted, int priority);
    void compact();

    std::vector<std::unique_ptr<Handler>> handlers_;  // targeted and standard, each sorted
    std::vector<std::unique_ptr<Handler>> pendingAdds_;
    std::map<int, RefPtr<Touch>> activeTouches_;
    float viewHeight_ = 0;
    int dispatchDepth_ = 0;
    bool dispatchEvents_ = true;
    bool needsCompaction_ = false;
};

}  // namespace engine
