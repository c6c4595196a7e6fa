// Reading the desktop host's call log and the pictures a run saved.
#include "HostLog.h"

#include <sstream>

namespace e2e {
namespace {

// Picks facts out of a host log by plain text search, one call per line, and lists the PNG files
// of a folder. fieldAfter cuts the method name and the arguments from a line, and the two log
// readers filter on the method before they look at the arguments. The trailing bar in these
// categories makes the whole first argument match, so "MonetizationTest|" is not taken for
// "Monetization|".
constexpr const char* kAdWaterfallCategories[] = {"Monetization|", "CrossPromotion|"};

// The text between `key` and the next `end` on the line, or nothing when `key` is absent.
std::string fieldAfter(const std::string& line, const std::string& key, char end) {
    const auto at = line.find(key);
    if (at == std::string::npos) return {};
    const auto from = at + key.size();
    // When `end` does not follow, the length is larger than what remains and substr returns the
    // rest of the line.
    return line.substr(from, line.find(end, from) - from);
}

bool isAdWaterfallEvent(const std::string& method, const std::string& joinedArguments) {
    if (method != "GASendEvent") return false;
    for (const char* category : kAdWaterfallCategories) {
        if (joinedArguments.rfind(category, 0) == 0) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> analyticsCalls(const std::string& hostLog, bool withAdWaterfall) {
    std::vector<std::string> calls;
    std::istringstream lines(hostLog);
    for (std::string line; std::getline(lines, line);) {
        const std::string method = fieldAfter(line, "\"method\":\"", '"');
        if (method.rfind("GASend", 0) != 0) continue;
        std::string joined;
        for (char c : fieldAfter(line, "\"args\":[", ']')) {
            // Quotes go and commas become bars: "Monetization","show" turns into
            // Monetization|show, the form that the category prefixes are matched against.
            if (c != '"') joined += c == ',' ? '|' : c;
        }
        if (!withAdWaterfall && isAdWaterfallEvent(method, joined)) continue;
        calls.push_back(method + ":" + joined);
    }
    return calls;
}

std::vector<std::string> unsavedPictures(const std::string& hostLog) {
    std::vector<std::string> paths;
    std::istringstream lines(hostLog);
    for (std::string line; std::getline(lines, line);) {
        if (fieldAfter(line, "\"method\":\"", '"') != "pictureSaved") continue;
        // The key takes in the path's opening quote, so a failed save leaves a.png",false and
        // cutting that ending yields the bare path.
        const std::string arguments = fieldAfter(line, "\"args\":[\"", ']');
        const std::string failed = "\",false";
        if (arguments.ends_with(failed))
            paths.push_back(arguments.substr(0, arguments.size() - failed.size()));
    }
    return paths;
}

// A folder that does not exist gives an empty list. Subfolders are not entered, and the order is
// whatever the directory iterator yields.
std::vector<std::filesystem::path> picturesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> pictures;
    if (!std::filesystem::is_directory(folder)) return pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    }
    return pictures;
}

}  // namespace e2e
