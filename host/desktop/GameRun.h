// One run of the game in the launcher: the engine set up from the options, the library
// started through its renderer entry point, then the frame loop (window or headless) with
// the script, the host and the shots, until the script, the time or the player ends it.
#pragma once

#include <vector>

#include "InputScript.h"
#include "LaunchOptions.h"

namespace launcher {

// Exit status of the process: 0 when the run ended as asked, 1 when it could not run.
int runGame(const LaunchOptions& options, std::vector<ScriptCommand> script);

}  // namespace launcher
