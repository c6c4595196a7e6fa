// What the director hands a finished frame to. The SDL window, the headless target and
// tests that only count quads each implement it; the director never touches SDL.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class DrawList;
class Texture;

class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    // The frame size in pixels; the director derives its window size in points from it.
    virtual Size framePixelSize() const = 0;
    // Clears to `clearColor`, draws the list and presents. A world point is a frame pixel
    // (the window size in points equals the frame size); only y is flipped, since the
    // world's origin is the lower-left corner. Called once per drawn frame, main thread.
    virtual void renderFrame(const DrawList& list, Color4B clearColor) = 0;
    // Makes the GPU copy of `texture` now, between frames, so that the frame that first
    // draws it does not pay for the upload. A renderer with no GPU copies ignores it.
    virtual void upload(const Texture& texture) { (void)texture; }
};

}  // namespace engine
