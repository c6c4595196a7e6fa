// A window session's events, read at the start of each frame: the mouse is one finger,
// Escape and Backspace are the back key, F11 switches fullscreen, minimising the window is
// the activity going to the background, and a window of a new size shows the launch frame
// fitted into it.
#pragma once

#include "EngineInput.h"
#include "engine/render/SdlRenderer.h"

namespace launcher {

// Handles every event waiting; false when the window is closed.
bool handleWindowEvents(EngineInput& input, engine::SdlRenderer& renderer,
                        engine::Size launchFramePixels);

}  // namespace launcher
