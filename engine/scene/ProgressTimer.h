// A progress node of bar type: it shows a part of its sprite's picture that grows with
// the percentage. The midpoint is where the bar starts ((0, 0) fills from the lower-left,
// (0, 1) from the top), and the bar change rate says which extents follow the
// percentage ((0, 1): only the height changes, the width stays whole).
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"

namespace engine {

enum class ProgressTimerType { Bar };

class ProgressTimer : public Node {
public:
    static ProgressTimer* create(Sprite* sprite);
    using Node::init;
    bool init(Sprite* sprite);

    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType type() const { return type_; }
    // 0 to 100; values outside are clamped.
    void setPercentage(float percent);
    float percentage() const { return percent_; }
    // Fractions of the picture, each 0 to 1.
    void setMidpoint(Point midpoint);
    Point midpoint() const { return midpoint_; }
    void setBarChangeRate(Point rate);
    Point barChangeRate() const { return barChangeRate_; }

    // The node's own size becomes the sprite's.
    void setSprite(Sprite* sprite);
    Sprite* sprite() const { return sprite_.get(); }

    // The shown part as fractions of the picture, x rightward and y upward.
    Rect visibleFraction() const;

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

private:
    RefPtr<Sprite> sprite_;
    ProgressTimerType type_ = ProgressTimerType::Bar;
    float percent_ = 0;
    Point midpoint_{0.5f, 0.5f};
    Point barChangeRate_{1, 1};
};

}  // namespace engine
