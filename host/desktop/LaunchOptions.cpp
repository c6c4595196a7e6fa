// Command-line parsing for the launcher: strict (an unknown option or a bad value is an
// error, never ignored) so a typo in a test script cannot silently change a run.
#include "LaunchOptions.h"

#include <charconv>
#include <cmath>

namespace launcher {
namespace {

constexpr int kMaxFrameSidePixels = 16384;  // larger than any display; guards typos
constexpr const char* kDataFolderName = "plumcrest";
constexpr const char* kGalleryFolderName = "Plumcrest";

constexpr const char* kUsage =
    "usage: plumcrest [--headless] [--size WxH] [--data-dir DIR] [--gallery DIR]\n"
    "                 [--server URL] [--offline] [--signed-in] [--ads fill|fail|off]\n"
    "                 [--script FILE] [--shots DIR] [--seconds N] [--mute] [--seed N]\n"
    "                 [--monkey SEED] [--child SEED] [--timings] [--draw all|shots]\n";

bool parseUnsigned(const std::string& text, std::uint32_t& value) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end && !text.empty();
}

bool parseFrameSize(const std::string& text, int& width, int& height) {
    const auto separator = text.find('x');
    if (separator == std::string::npos) return false;
    std::uint32_t w = 0;
    std::uint32_t h = 0;
    if (!parseUnsigned(text.substr(0, separator), w) ||
        !parseUnsigned(text.substr(separator + 1), h)) {
        return false;
    }
    if (w == 0 || h == 0 || w > kMaxFrameSidePixels || h > kMaxFrameSidePixels) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool parseSeconds(const std::string& text, double& seconds) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, seconds);
    return error == std::errc() && last == end && std::isfinite(seconds) && seconds >= 0;
}

std::string nonEmpty(const char* value) {
    return value && *value ? value : "";
}

std::string defaultDataDirectory(const EnvironmentLookup& environment) {
    const std::string dataHome = nonEmpty(environment("XDG_DATA_HOME"));
    if (!dataHome.empty()) return dataHome + "/" + kDataFolderName;
    return nonEmpty(environment("HOME")) + "/.local/share/" + kDataFolderName;
}

std::string defaultGalleryDirectory(const EnvironmentLookup& environment) {
    const std::string pictures = nonEmpty(environment("XDG_PICTURES_DIR"));
    if (!pictures.empty()) return pictures + "/" + kGalleryFolderName;
    return nonEmpty(environment("HOME")) + "/Pictures/" + kGalleryFolderName;
}

}  // namespace

const char* launcherUsage() {
    return kUsage;
}

const char* adsModeName(AdsMode mode) {
    switch (mode) {
        case AdsMode::Fill:
            return "fill";
        case AdsMode::Fail:
            return "fail";
        case AdsMode::Off:
            return "off";
    }
    return "fail";
}

ParsedOptions parseLaunchOptions(const std::vector<std::string>& arguments,
                                 EnvironmentLookup environment) {
    ParsedOptions parsed;
    LaunchOptions& options = parsed.options;
    auto fail = [&parsed](std::string reason) {
        parsed.error = std::move(reason);
        return parsed;
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Every option that takes a value reads it here; a missing value is an error.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        std::string text;

        if (name == "--help" || name == "-h") {
            parsed.helpRequested = true;
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--offline") {
            options.offline = true;
        } else if (name == "--signed-in") {
            options.signedIn = true;
        } else if (name == "--mute") {
            options.mute = true;
        } else if (name == "--timings") {
            options.timings = true;
        } else if (name == "--size") {
            if (!value(text) ||
                !parseFrameSize(text, options.frameWidthPixels, options.frameHeightPixels)) {
                return fail("--size needs WIDTHxHEIGHT in pixels, such as 1024x768");
            }
        } else if (name == "--data-dir") {
            if (!value(options.dataDirectory) || options.dataDirectory.empty())
                return fail("--data-dir needs a directory");
        } else if (name == "--gallery") {
            if (!value(options.galleryDirectory) || options.galleryDirectory.empty())
                return fail("--gallery needs a directory");
        } else if (name == "--server") {
            if (!value(options.serverUrl) || options.serverUrl.empty())
                return fail("--server needs a URL");
        } else if (name == "--script") {
            if (!value(options.scriptPath) || options.scriptPath.empty())
                return fail("--script needs a file");
        } else if (name == "--shots") {
            if (!value(options.shotsDirectory) || options.shotsDirectory.empty())
                return fail("--shots needs a directory");
        } else if (name == "--ads") {
            if (!value(text)) return fail("--ads needs fill, fail or off");
            if (text == "fill") {
                options.ads = AdsMode::Fill;
            } else if (text == "fail") {
                options.ads = AdsMode::Fail;
            } else if (text == "off") {
                options.ads = AdsMode::Off;
            } else {
                return fail("--ads needs fill, fail or off, not '" + text + "'");
            }
        } else if (name == "--draw") {
            if (!value(text)) return fail("--draw needs all or shots");
            if (text == "all") {
                options.draw = DrawMode::All;
            } else if (text == "shots") {
                options.draw = DrawMode::Shots;
            } else {
                return fail("--draw needs all or shots, not '" + text + "'");
            }
        } else if (name == "--seconds") {
            double seconds = 0;
            if (!value(text) || !parseSeconds(text, seconds))
                return fail("--seconds needs a number of seconds, 0 or more");
            options.stopAfterSeconds = seconds;
        } else if (name == "--seed" || name == "--monkey" || name == "--child") {
            std::uint32_t seed = 0;
            if (!value(text) || !parseUnsigned(text, seed))
                return fail(name + " needs a whole number from 0 to 4294967295");
            (name == "--seed"     ? options.seed
             : name == "--monkey" ? options.monkeySeed
                                  : options.childSeed) = seed;
        } else {
            return fail("unknown option '" + name + "'");
        }
    }

    if (options.monkeySeed && options.childSeed)
        return fail("--monkey and --child both play the game: choose one");
    if (options.dataDirectory.empty()) options.dataDirectory = defaultDataDirectory(environment);
    if (options.galleryDirectory.empty())
        options.galleryDirectory = defaultGalleryDirectory(environment);
    return parsed;
}

}  // namespace launcher
