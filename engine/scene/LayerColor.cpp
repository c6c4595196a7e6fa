/*
 * Fills a rectangle with one colour by splitting the given RGBA value into the node's colour and
 * opacity, then joining their displayed values again at draw time as four world-space vertices.
 */
#include "engine/scene/LayerColor.h"

#include "engine/scene/NodeHost.h"

namespace engine {

LayerColor* LayerColor::create(Color4B color) {
    Size win = NodeHost::shared().winSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createAutoreleased<LayerColor>(color, width, height);
}

// Starts fully transparent, so nothing is drawn until an opacity is set.
bool LayerColor::init() {
    Size win = NodeHost::shared().winSize();
    return init(Color4B{0, 0, 0, 0}, win.width, win.height);
}

bool LayerColor::init(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    const Size size = contentSize();
    const Color3B tint = displayedColor();
    // Displayed values include what the parent passes down: alpha 128 under a cascading parent
    // shown at opacity 128 is drawn with 128 * 128 / 255 = 64.
    const Color4B color{tint.r, tint.g, tint.b, displayedOpacity()};
    if (color.a == 0) return;  // nothing to see; a clear layer is only a container
    const Point corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    DrawVertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = nodeToWorld.apply(corners[i]);
        vertices[i].color = color;
    }
    list.addQuad(nullptr, vertices, blendMode_);
}

}  // namespace engine
