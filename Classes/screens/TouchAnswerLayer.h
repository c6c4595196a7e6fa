// Hears every touch of an activity screen that no button took, before the screen's own
// handler, without taking it from the screen: it tells its owner when a finger lands and
// when it lifts, and whether it was a tap (it did not travel like a drag). So the screen
// can answer a touch its step did not want, or one made while nothing takes touches.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"

class TouchAnswerLayer : public engine::Layer {
public:
    // After the menus (their buttons answer themselves), before every screen's handler.
    static constexpr int kTouchPriority = 0;
    // A finger that travels farther than this, in points, is dragging, not tapping.
    static constexpr float kTapSlopPoints = 24;

    using Landed = std::function<void()>;
    using Lifted = std::function<void(engine::Point windowPoint, bool wasTap)>;
    static TouchAnswerLayer* create(Landed landed, Lifted lifted);
    using engine::Layer::init;
    bool init(Landed landed, Lifted lifted);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

protected:
    ~TouchAnswerLayer() override = default;

private:
    Landed landed_;
    Lifted lifted_;
    engine::Touch* followed_ = nullptr;  // weak: the dispatcher keeps a claimed touch
    bool travelled_ = false;
};
