/*
 * Keeps the layer's registrations with the touch and keypad dispatchers in step with its settings
 * and with whether it is running. Setters store the value and reach the dispatchers only while the
 * layer runs; onEnter registers from the stored values, and onExit and the destructor remove the
 * layer. A new mode, priority or swallowing rule is applied by unregistering and registering
 * again.
 */
#include "engine/scene/Layer.h"

#include "engine/core/TouchDispatcher.h"
#include "engine/scene/NodeHost.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    // Names Node's version, so a subclass override of setContentSize does not run during init.
    Node::setContentSize(NodeHost::shared().winSize());
    return true;
}

Layer::~Layer() {
    // Handlers are weak in the dispatchers; make sure none outlives the layer.
    NodeHost& host = NodeHost::shared();
    host.touchDispatcher().removeDelegate(static_cast<StandardTouchDelegate*>(this));
    host.touchDispatcher().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    host.keypadDispatcher().removeDelegate(this);
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& dispatcher = NodeHost::shared().touchDispatcher();
    if (touchMode_ == TouchMode::AllAtOnce) {
        dispatcher.addStandardDelegate(this, touchPriority_);
    } else {
        dispatcher.addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    }
}

void Layer::unregisterFromTouchDispatcher() {
    TouchDispatcher& dispatcher = NodeHost::shared().touchDispatcher();
    // Both kinds are removed whatever touchMode_ says: setTouchMode has already stored the new
    // mode by now, and the old registration is the one that must go. The casts choose between the
    // two delegate bases.
    dispatcher.removeDelegate(static_cast<StandardTouchDelegate*>(this));
    dispatcher.removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // Until the layer runs, the flag is enough; onEnter acts on it.
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterFromTouchDispatcher();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    if (touchEnabled_ && isRunning()) {
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    if (touchEnabled_ && isRunning()) {
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    // Only targeted registration passes this value on; in AllAtOnce mode it waits for a change of
    // mode.
    if (touchEnabled_ && isRunning() && touchMode_ == TouchMode::OneByOne) {
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        NodeHost::shared().keypadDispatcher().addDelegate(this);
    } else {
        NodeHost::shared().keypadDispatcher().removeDelegate(this);
    }
}

void Layer::onEnter() {
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) NodeHost::shared().keypadDispatcher().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    // Removal does not depend on the flags, and they stay as set, so a layer that enters again is
    // registered again.
    unregisterFromTouchDispatcher();
    NodeHost::shared().keypadDispatcher().removeDelegate(this);
    Node::onExit();
}

}  // namespace engine
