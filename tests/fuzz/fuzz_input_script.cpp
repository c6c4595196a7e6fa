// The launcher's input-script reader: the input is a script. A script that parses must
// name a line for each command and give only values the runner can use.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "InputScript.h"

namespace {

bool isFraction(double value) {
    return value >= 0 && value <= 1;
}

bool isUsable(const launcher::ScriptCommand& command) {
    return command.lineNumber > 0 && isFraction(command.from.x) && isFraction(command.from.y) &&
           isFraction(command.to.x) && isFraction(command.to.y) && std::isfinite(command.seconds) &&
           command.seconds >= 0 && command.shotName.find('/') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    launcher::ParsedScript script =
        launcher::parseInputScript(std::string(reinterpret_cast<const char*>(data), size));
    if (script.errorLine != 0) return 0;
    for (const launcher::ScriptCommand& command : script.commands) {
        if (!isUsable(command)) std::abort();
    }
    return 0;
}
