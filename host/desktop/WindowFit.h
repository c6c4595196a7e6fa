// A window resized after launch, or made fullscreen on a screen of another shape, shows the
// game's frame as at launch (its size, content scale and layout stay) scaled to the window's
// height, or its width when the window is relatively taller, and centred. The scenes' own
// drawing beyond the frame's edges fills the rest, so there are no bars, and the mouse is
// mapped with the same scale and offset, so a click lands on what is drawn under it.
#pragma once

#include "EngineInput.h"
#include "engine/render/SdlRenderer.h"

namespace launcher {

// Fits the frame of `framePixels` (the launch frame) to the renderer's output as it is now,
// and tells the director what part of the plane the window shows and `input` how to map
// the mouse. Call it when the window's size changes.
void fitFrameToWindow(engine::SdlRenderer& renderer, EngineInput& input, engine::Size framePixels);

}  // namespace launcher
