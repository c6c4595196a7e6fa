// The launcher's command line: every option with its default, parsed into one record.
// The options are one table (name, value, sentence, how it is stored), from which the
// parser, the usage lines and --help all come, so adding an option is adding an entry.
// Parsing never exits; the caller prints the usage and exits 2 on an error.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace launcher {

enum class AdsMode { Fill, Fail, Off };
enum class DrawMode { All, Shots };

struct LaunchOptions {
    bool headless = false;
    int frameWidthPixels = 1024;
    int frameHeightPixels = 768;
    std::string dataDirectory;     // the app's writable directory; default from XDG
    std::string galleryDirectory;  // where photos are saved; default from XDG
    std::string serverUrl;         // empty: the build's production URL
    bool offline = false;
    bool signedIn = false;
    AdsMode ads = AdsMode::Fail;  // a desktop has no ad SDK: every load fails
    std::string scriptPath;       // empty: no script
    std::string shotsDirectory;   // where `shot NAME` writes; default the working directory
    std::optional<double> stopAfterSeconds;
    bool mute = false;
    std::optional<std::uint32_t> seed;
    std::optional<std::uint32_t> monkeySeed;
    std::optional<std::uint32_t> childSeed;  // the child-like player; not with the monkey
    bool timings = false;
    DrawMode draw = DrawMode::All;
    bool parentalGate = true;  // off: links, rating and more games open at one tap
    std::string recordPath;    // empty: the session is not recorded
    std::string soundLogPath;  // empty: the sounds started are not logged
    bool verbose = false;      // the whole game log on the terminal in a window session
    bool help = false;
};

// One option of the command line.
struct LaunchOption {
    const char* name;       // "--size"
    const char* valueName;  // what follows the name in the usage ("WxH"); null for a switch
    const char* help;       // one sentence for --help
    // Stores `value` (empty for a switch); returns why it is refused, or "" when taken.
    std::string (*store)(LaunchOptions& options, const std::string& value);
};

// Every option the parser accepts, in the order the usage lists them.
const std::vector<LaunchOption>& launchOptionTable();

// Either the options or a one-line reason the command line was refused.
struct ParsedOptions {
    LaunchOptions options;
    std::string error;  // empty on success
    bool helpRequested = false;
};

// Parses argv[1..]. `environment` looks a variable up (getenv in the launcher, a table in
// tests) so the XDG defaults can be checked without touching the process environment.
using EnvironmentLookup = std::function<const char*(const char* name)>;
ParsedOptions parseLaunchOptions(const std::vector<std::string>& arguments,
                                 EnvironmentLookup environment);

// The usage lines, shown with every refused command line.
std::string launcherUsage();
// The usage, a sentence for each option, the script commands, the keys, where files go.
std::string launcherHelp();
const char* adsModeName(AdsMode mode);

}  // namespace launcher
