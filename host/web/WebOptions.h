// The page's query parameters that the game itself takes (the ads mode and the network
// presence are the page's host's). The page checks the addresses (same origin for a
// script, loopback or same origin for a server) and hands them over as "name=value"
// arguments to main, with the canvas's size in device pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace web {

struct WebOptions {
    std::optional<std::uint32_t> seed;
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

}  // namespace web
