// The two kinds of touch handler. A standard handler receives the touches of an event as a
// set. A targeted handler receives touches one by one and claims a touch by returning true
// from touchBegan; that touch's moves and end then come to it, and when it swallows, the
// handlers after it never see the touch at all.
#pragma once

#include "engine/core/Touch.h"

namespace engine {

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(const TouchSet& touches) { (void)touches; }
    virtual void touchesMoved(const TouchSet& touches) { (void)touches; }
    virtual void touchesEnded(const TouchSet& touches) { (void)touches; }
    virtual void touchesCancelled(const TouchSet& touches) { (void)touches; }
};

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    // Return true to claim the touch: its moves, end or cancel then come here.
    virtual bool touchBegan(Touch* touch) {
        (void)touch;
        return false;
    }
    virtual void touchMoved(Touch* touch) { (void)touch; }
    virtual void touchEnded(Touch* touch) { (void)touch; }
    virtual void touchCancelled(Touch* touch) { (void)touch; }
};

}  // namespace engine
