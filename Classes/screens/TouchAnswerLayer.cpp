// Following one finger at a time, without ever taking its touch from anyone.
#include "screens/TouchAnswerLayer.h"

#include "engine/core/Touch.h"

TouchAnswerLayer* TouchAnswerLayer::create(Landed landed, Lifted lifted) {
    return engine::createAutoreleased<TouchAnswerLayer>(std::move(landed), std::move(lifted));
}

bool TouchAnswerLayer::init(Landed landed, Lifted lifted) {
    if (!engine::Layer::init()) return false;
    landed_ = std::move(landed);
    lifted_ = std::move(lifted);
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

bool TouchAnswerLayer::touchBegan(engine::Touch* touch) {
    // A second finger while one is down belongs to what the first is doing.
    if (followed_) return false;
    followed_ = touch;
    travelled_ = false;
    if (landed_) landed_();
    return true;
}

void TouchAnswerLayer::touchMoved(engine::Touch* touch) {
    if (touch != followed_) return;
    if (touch->location().distanceTo(touch->startLocation()) > kTapSlopPoints) travelled_ = true;
}

void TouchAnswerLayer::touchEnded(engine::Touch* touch) {
    if (touch != followed_) return;
    followed_ = nullptr;
    if (lifted_) lifted_(touch->location(), !travelled_);
}

void TouchAnswerLayer::touchCancelled(engine::Touch* touch) {
    if (touch == followed_) followed_ = nullptr;
}
