// A layer filled with one colour: a plain quad over its content rectangle.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // Window-sized.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init() override;
    bool init(Color4B color, float width, float height);

    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

private:
    BlendMode blendMode_ = BlendMode::Alpha;
};

}  // namespace engine
