/*
 * Turns "name=value" arguments into the options the game starts with, taking them in order and
 * stopping at the first it cannot use. A number out of range falls through to the same error as an
 * unknown name, so the caller has one text to check.
 */
#include "WebOptions.h"

#include <charconv>

namespace web {
namespace {

bool parseUnsigned(const std::string& text, std::uint64_t max, std::uint64_t& value) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    // All of the text must be digits: "12px" stops at 'p', before end, and "-1" does not parse as
    // unsigned.
    return error == std::errc() && last == end && !text.empty() && value <= max;
}

}  // namespace

ParsedWebOptions parseWebOptions(const std::vector<std::string>& arguments) {
    ParsedWebOptions parsed;
    WebOptions& options = parsed.options;
    for (const std::string& argument : arguments) {
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        // A bare "seed" gets an empty value and is refused; a bare "server" sets an empty address.
        const std::string value = equals == std::string::npos ? "" : argument.substr(equals + 1);
        std::uint64_t number = 0;
        if (name == "seed" && parseUnsigned(value, UINT32_MAX, number)) {
            options.seed = static_cast<std::uint32_t>(number);
        } else if (name == "server") {
            options.serverUrl = value;
        } else if (name == "script") {
            options.scriptPath = value;
        } else if ((name == "width" || name == "height") && parseUnsigned(value, 16384, number) &&
                   number > 0) {
            (name == "width" ? options.frameWidthPixels : options.frameHeightPixels) =
                static_cast<int>(number);
        } else {
            parsed.error = "unknown or malformed page parameter \"" + argument + "\"";
            return parsed;
        }
    }
    return parsed;
}

}  // namespace web
