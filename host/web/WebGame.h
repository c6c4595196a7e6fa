// The game in the page: the engine set up over the canvas, the library launched as a
// phone's surface would launch it, then one frame per animation frame of the browser.
// A scripted run steps fixed 1/60 s frames, as the launcher's --headless does, so it
// reaches the same screens; a child's run steps the real time between frames.
#pragma once

#include <memory>

#include "WebOptions.h"

namespace web {

// Starts the game; false (with a log line) when there is nothing to draw into or the
// script cannot be read. The frames then run from the browser's main loop.
bool startWebGame(const WebOptions& options);

}  // namespace web
