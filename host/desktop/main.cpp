// `plumcrest`: the desktop launcher. Reads the command line and the input script (both
// strictly: any mistake is exit 2 with the reason) and hands the run to runGame.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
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
    if (parsed.helpRequested) {
        std::fputs(launcherUsage(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "plumcrest: %s\n%s", parsed.error.c_str(), launcherUsage());
        return kExitUsage;
    }

    std::vector<ScriptCommand> commands;
    const std::string& scriptPath = parsed.options.scriptPath;
    if (!scriptPath.empty()) {
        std::ifstream file(scriptPath, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "plumcrest: cannot read the script %s\n", scriptPath.c_str());
            return kExitUsage;
        }
        std::ostringstream text;
        text << file.rdbuf();
        ParsedScript script = parseInputScript(text.str());
        if (script.errorLine != 0) {
            std::fprintf(stderr, "plumcrest: %s:%d: %s\n", scriptPath.c_str(), script.errorLine,
                         script.error.c_str());
            return kExitUsage;
        }
        commands = std::move(script.commands);
    }
    return runGame(parsed.options, std::move(commands));
}
