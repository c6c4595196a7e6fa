// The platform's drawing surface as the director is given it: the renderer that presents
// frames (a window or the headless target) and the frame size in pixels that the host
// reports when the surface is created.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/FrameRenderer.h"

namespace engine {

class DrawingSurface {
public:
    static DrawingSurface& shared();

    // Set by the platform before the surface is reported; not owned. Null (the default)
    // makes frames go nowhere, so a run without a display still steps the game.
    void setRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
    // Never null: a renderer that drops every frame stands in when none was set.
    FrameRenderer* renderer();

    void setFrameSize(Size pixels) { frameSizePixels_ = pixels; }
    Size frameSize() const { return frameSizePixels_; }

private:
    FrameRenderer* renderer_ = nullptr;
    Size frameSizePixels_;
};

}  // namespace engine
