// `plumcrest`: the desktop launcher. Reads the command line and the input script (both
// strictly, with the scripts it includes: any mistake is exit 2 with the reason) and hands
// the run to runGame.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameRun.h"
#include "InputScript.h"
#include "LaunchOptions.h"

namespace {

constexpr int kExitUsage = 2;

}  // namespace

int main(int argc, char** argv) {
    using namespace launcher;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParsedOptions parsed =
        parseLaunchOptions(arguments, [](const char* name) { return std::getenv(name); });
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "plumcrest: %s\n%s", parsed.error.c_str(), launcherUsage().c_str());
        return kExitUsage;
    }
    if (parsed.helpRequested) {
        std::fputs(launcherHelp().c_str(), stdout);
        return 0;
    }

    std::vector<ScriptCommand> commands;
    if (!parsed.options.scriptPath.empty()) {
        ParsedScript script = readInputScript(parsed.options.scriptPath);
        if (!script.error.empty() && script.errorLine == 0) {
            std::fprintf(stderr, "plumcrest: %s\n", script.error.c_str());
            return kExitUsage;
        }
        if (!script.error.empty()) {
            std::fprintf(stderr, "plumcrest: %s:%d: %s\n", script.errorScript.c_str(),
                         script.errorLine, script.error.c_str());
            return kExitUsage;
        }
        commands = std::move(script.commands);
    }
    return runGame(parsed.options, std::move(commands));
}
