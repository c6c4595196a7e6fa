// The shared drawing surface and the frame-dropping renderer used without a display.
#include "engine/render/DrawingSurface.h"

namespace engine {
namespace {

class DiscardingRenderer : public FrameRenderer {
public:
    Size framePixelSize() const override { return DrawingSurface::shared().frameSize(); }
    void renderFrame(const DrawList&, Color4B) override {}
};

}  // namespace

DrawingSurface& DrawingSurface::shared() {
    static DrawingSurface surface;
    return surface;
}

FrameRenderer* DrawingSurface::renderer() {
    static DiscardingRenderer discarding;
    return renderer_ ? renderer_ : &discarding;
}

}  // namespace engine
