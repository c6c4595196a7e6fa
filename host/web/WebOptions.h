// The page's query parameters as the game takes them. The page checks the addresses
// (same origin for a script, loopback or same origin for a server) and hands the rest
// over as "name=value" arguments to main.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace web {

enum class AdsMode { Fill, Fail, Off };

struct WebOptions {
    std::optional<std::uint32_t> seed;
    AdsMode ads = AdsMode::Fill;
    bool offline = false;
    std::string serverUrl;   // empty: the built-in production address
    std::string scriptPath;  // in the module's memory file system; empty: no script
    int frameWidthPixels = 1024;
    int frameHeightPixels = 768;
};

struct ParsedWebOptions {
    WebOptions options;
    std::string error;  // empty when every argument was understood
};

ParsedWebOptions parseWebOptions(const std::vector<std::string>& arguments);

const char* adsModeName(AdsMode mode);

}  // namespace web
