// The launcher's input-script reader: the input is a script, and also the text of every
// script it includes (each include reads the input again under the path it names), so
// includes nest, loop and grow from one input. A script that parses must name a line for
// each command and give only values the runner can use; one that does not names the script
// and the line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "InputScript.h"

namespace {

constexpr const char* kScriptPath = "fuzz/main.script";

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
    const std::string text(reinterpret_cast<const char*>(data), size);
    const launcher::ScriptReader readTheInputAgain = [&text](const std::string&,
                                                             std::string& included, std::string&) {
        included = text;
        return true;
    };
    launcher::ParsedScript script =
        launcher::parseInputScript(text, kScriptPath, readTheInputAgain);
    if (!script.error.empty()) {
        if (script.errorLine <= 0 || script.errorScript.empty()) std::abort();
        return 0;
    }
    for (const launcher::ScriptCommand& command : script.commands) {
        if (!isUsable(command)) std::abort();
    }
    return 0;
}
