// A window resized after launch, or made fullscreen on a screen of another shape, shows the
// game's frame as at launch (its size, content scale and layout stay) scaled to the window's
// height, or its width when the window is relatively taller, and centred; so does a window
// launched relatively taller than the design frame. The scenes' own
// drawing beyond the frame's edges fills the rest, so there are no bars, and the mouse is
// mapped with the same scale and offset, so a click lands on what is drawn under it.
#pragma once

#include "EngineInput.h"
#include "engine/render/SdlRenderer.h"

namespace launcher {

// The frame the game launches with on a window (or headless target) of `surfacePixels`:
// the surface itself when it is at least as wide, relative to its height, as the design
// frame; on a relatively taller one, a frame as wide as the surface in the design frame's
// shape, fitted by width as a window resized to a tall shape shows its launch frame. The
// scenes scale to the frame's height, so a frame taller than the design's would push their
// sides out of the window.
engine::Size launchFrameForSurface(engine::Size surfacePixels, engine::Size designFramePixels);

// Fits the frame of `framePixels` (the launch frame) to the renderer's output as it is now,
// and tells the director what part of the plane the window shows and `input` how to map
// the mouse. Call it at launch when the launch frame is not the surface, and whenever the
// window's size changes.
void fitFrameToWindow(engine::SdlRenderer& renderer, EngineInput& input, engine::Size framePixels);

}  // namespace launcher
