// Command-line parsing for the launcher: strict (an unknown option or a bad value is an
// error, never ignored) so a typo in a test script cannot silently change a run.
#include "LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace launcher {
namespace {

// Turns the argument list into a LaunchOptions value, with one table, kOptions, driving the
// parser, the usage line and the help text. Each row carries a name, an optional value name, a
// help sentence and a store function that writes its field and returns an empty string, or the
// reason for a refusal. parseLaunchOptions looks up each argument, calls its store function and
// stops at the first refusal; checks across options and the default folders come after the last
// argument. A new option therefore needs a row here and a field to store into.
constexpr int kMaxFrameSidePixels = 16384;  // larger than any display; guards typos
constexpr const char* kDataFolderName = "plumcrest";
constexpr const char* kGalleryFolderName = "Plumcrest";
constexpr std::size_t kHelpWidthColumns = 92;
constexpr std::size_t kHelpNameColumns = 24;  // option and value, then the sentence
constexpr const char* kUsageIndent = "                 ";

// Unsigned from_chars takes no sign, so "-1" and "+1" fail, and "4294967296" fails as out of
// range. Requiring `last == end` refuses trailing text such as "12px".
bool parseUnsigned(const std::string& text, std::uint32_t& value) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end && !text.empty();
}

// "1024x768" splits at the first 'x' into "1024" and "768". In "800x600x2" the second part is
// "600x2", which parseUnsigned refuses. The outputs are written only at the end, so a refused size
// leaves the earlier one in place.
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

// The seed goes into an optional, so seed 0 differs from no seed at all. A refusal leaves the
// field unset or with its earlier value.
std::string storeSeed(std::optional<std::uint32_t>& field, const std::string& value,
                      const char* name) {
    std::uint32_t seed = 0;
    if (!parseUnsigned(value, seed))
        return std::string(name) + " needs a whole number from 0 to 4294967295";
    field = seed;
    return {};
}

// A switch: the option alone turns `Flag` on.
template <bool LaunchOptions::*Flag>
std::string switchOn(LaunchOptions& options, const std::string&) {
    // The field is a template argument, so each switch gets its own plain function with the same
    // parameters as the lambdas in the table. The second parameter is ignored, because the parser
    // passes an empty string for a switch.
    options.*Flag = true;
    return {};
}

// One of a few words, each standing for a value of `field`; the refusal lists them.
template <typename Choice>
std::string storeChoice(Choice& field, const std::string& value, const char* name,
                        std::initializer_list<std::pair<const char*, Choice>> choices) {
    // The list is built while searching, so a match returns before it is used. For three choices
    // the separators come out as nothing, ", " and " or ", giving "--ads needs fill, fail or off,
    // not 'x'".
    std::string words;
    std::size_t index = 0;
    for (const auto& [word, choice] : choices) {
        if (value == word) {
            field = choice;
            return {};
        }
        words += (index == 0                    ? ""
                  : index + 1 == choices.size() ? " or "
                                                : ", ") +
                 std::string(word);
        ++index;
    }
    return std::string(name) + " needs " + words + ", not '" + value + "'";
}

// A non-empty text option; `what` names the value in the refusal.
std::string storeText(std::string& field, const std::string& value, const char* name,
                      const char* what) {
    // An empty value must be refused, because parseLaunchOptions reads an empty folder field as
    // "not given" and would quietly put the default there.
    if (value.empty()) return std::string(name) + " needs " + what;
    field = value;
    return {};
}

// A null value name marks a switch: the parser then takes no further argument for it. Row order is
// the order shown in the usage line and the help. Names must stay unique, since the lookup keeps
// the last match.
const std::vector<LaunchOption> kOptions = {
    {"--help", nullptr, "Prints this help and exits (also -h).", switchOn<&LaunchOptions::help>},
    {"--headless", nullptr,
     "Runs without a window: fixed 1/60 s frames as fast as the machine allows, drawn "
     "offscreen, sound recorded instead of played; for tests, scripts and shots.",
     switchOn<&LaunchOptions::headless>},
    {"--size", "WxH",
     "The window (or headless frame) in pixels, 1024x768 by default; any shape works, "
     "the scenes scale to its height and fill its width.",
     [](LaunchOptions& o, const std::string& v) {
         return parseFrameSize(v, o.frameWidthPixels, o.frameHeightPixels)
                    ? std::string()
                    : std::string("--size needs WIDTHxHEIGHT in pixels, such as 1024x768");
     }},
    {"--data-dir", "DIR",
     "Where the game keeps its settings, cached answer, icons, game.log and host.jsonl; "
     "$XDG_DATA_HOME/plumcrest, else ~/.local/share/plumcrest.",
     [](LaunchOptions& o, const std::string& v) {
         return storeText(o.dataDirectory, v, "--data-dir", "a directory");
     }},
    {"--gallery", "DIR",
     "Where photos from the camera button are saved; $XDG_PICTURES_DIR/Plumcrest, else "
     "~/Pictures/Plumcrest.",
     [](LaunchOptions& o, const std::string& v) {
         return storeText(o.galleryDirectory, v, "--gallery", "a directory");
     }},
    {"--server", "URL",
     "The configuration server for this run, such as http://127.0.0.1:8081 from "
     "tools/config-server; without it the game uses its cache or built-in answer.",
     [](LaunchOptions& o, const std::string& v) {
         return storeText(o.serverUrl, v, "--server", "a URL");
     }},
    {"--offline", nullptr, "The host reports no network, as a phone in flight mode does.",
     switchOn<&LaunchOptions::offline>},
    {"--signed-in", nullptr, "The host reports a player signed in to the games service.",
     switchOn<&LaunchOptions::signedIn>},
    {"--ads", "fill|fail|off",
     "What the pretend ad networks do: fill loads every ad (showing is only logged), fail "
     "(the default) answers every request with a failure, off runs a host without them.",
     [](LaunchOptions& o, const std::string& v) {
         return storeChoice(
             o.ads, v, "--ads",
             {{"fill", AdsMode::Fill}, {"fail", AdsMode::Fail}, {"off", AdsMode::Off}});
     }},
    {"--script", "FILE",
     "Plays the input script FILE (commands below), then exits 0; a bad line is "
     "named as FILE:LINE: and nothing runs.",
     [](LaunchOptions& o, const std::string& v) {
         return storeText(o.scriptPath, v, "--script", "a file");
     }},
    {"--record", "FILE",
     "Writes this session's touches and back keys to FILE as an input script; "
     "`--headless --script FILE` with the seed and size named in its first lines replays "
     "it.",
     [](LaunchOptions& o, const std::string& v) {
         return storeText(o.recordPath, v, "--record", "a file");
     }},
    {"--sound-log", "FILE",
     "Writes every sound effect and spoken line started to FILE, one a line: the game time "
     "in seconds (the clock of the script's waits), a space, its path under Resources/; "
     "music is not listed.",
     [](LaunchOptions& o, const std::string& v) {
         return storeText(o.soundLogPath, v, "--sound-log", "a file");
     }},
    {"--shots", "DIR", "Where the script's `shot NAME` pictures go; the working folder by default.",
     [](LaunchOptions& o, const std::string& v) {
         return storeText(o.shotsDirectory, v, "--shots", "a directory");
     }},
    {"--seconds", "N", "Stops after N seconds (of game time when headless).",
     [](LaunchOptions& o, const std::string& v) {
         double seconds = 0;
         // Parsed into a local first, so that stopAfterSeconds changes only when the number is
         // good.
         if (!parseSeconds(v, seconds))
             return std::string("--seconds needs a number of seconds, 0 or more");
         o.stopAfterSeconds = seconds;
         return std::string();
     }},
    {"--mute", nullptr, "Plays no sound.", switchOn<&LaunchOptions::mute>},
    {"--seed", "N", "Fixes the game's random choices, so a run can be repeated.",
     [](LaunchOptions& o, const std::string& v) { return storeSeed(o.seed, v, "--seed"); }},
    {"--monkey", "SEED",
     "Plays at random from SEED (taps, drags, back keys, trips to the background) and "
     "reports the screens reached; exits 1 if the game quits, asserts or gets stuck.",
     [](LaunchOptions& o, const std::string& v) { return storeSeed(o.monkeySeed, v, "--monkey"); }},
    {"--child", "SEED",
     "Plays as a small child would from SEED, aiming at what each screen waits for, with "
     "off-target, early and double taps, overshooting drags and pauses, and reports the "
     "screens and dishes reached; exits 1 if the game quits, asserts or a screen gets stuck.",
     [](LaunchOptions& o, const std::string& v) { return storeSeed(o.childSeed, v, "--child"); }},
    {"--timings", nullptr, "Prints start-up and frame times and the memory kept on exit.",
     switchOn<&LaunchOptions::timings>},
    {"--draw", "all|shots",
     "Headless: draw every frame (all, the default) or only the frames a shot captures.",
     [](LaunchOptions& o, const std::string& v) {
         return storeChoice(o.draw, v, "--draw",
                            {{"all", DrawMode::All}, {"shots", DrawMode::Shots}});
     }},
    {"--parental-gate", "on|off",
     "on (the default): every link, rating request and more-games wall waits for a grown-up "
     "to solve the parental gate; off opens them at one tap, for scripts and peers that "
     "rely on it.",
     [](LaunchOptions& o, const std::string& v) {
         // The same helper serves a bool: the words map to true and false, and a bad one gives
         // "--parental-gate needs on or off, not 'yes'".
         return storeChoice(o.parentalGate, v, "--parental-gate", {{"on", true}, {"off", false}});
     }},
    {"--verbose", nullptr,
     "Shows the whole game log on the terminal; a window session otherwise writes it to "
     "DATA/game.log and shows only warnings and a summary.",
     switchOn<&LaunchOptions::verbose>},
};

// What --help says after the options: the script language, the keys and the files.
constexpr const char* kHelpAfterOptions = R"(
Input scripts, one command a line, '#' starts a comment; X and Y are fractions of the
window from its lower-left corner (0 0 is bottom left, 1 1 top right):
  wait S                 let S seconds pass
  tap X Y                touch and lift on the next frame
  down X Y, move X Y, up X Y
                         one finger's touch, step by step
  drag X1 Y1 X2 Y2 S     touch, move for S seconds (one move a frame), lift
  key back               the device back key
  shot NAME              NAME.png of this frame into --shots (a plain file name)
  quit                   end the run
  include FILE           the commands of the script FILE (a path from the including
                         script's folder), in this line's place
A script over 16 MiB (with what it includes), a folder or an unreadable file is refused
with exit 2, and so is an include nested deeper than 8 scripts or one that would include
a script in itself.

Keys in the window: the mouse is one finger; Escape or Backspace is the back key (on the
main menu it quits the game); F11 switches fullscreen; minimising pauses the game.

Files: the data folder (--data-dir) holds settings, ads.data and icons, game.log (the
game's log of the last window session, the one before in game.log.old) and host.jsonl
(every call to the desktop Java host, when a Java VM is installed). Delete the data
folder to start as a new player and see the privacy notice again. Photos go to --gallery.

Exit status: 0 when the script, --seconds or the player ends the run; 2 for a bad
command line or script, or a window session without a display (run with --headless, or
start a display); 1 when a folder cannot be made or a shot or recording cannot be saved.
)";

std::string nonEmpty(const char* value) {
    // An unset variable arrives as null, which must not reach std::string; one set to nothing is
    // treated the same, so both fall through to the HOME path.
    return value && *value ? value : "";
}

std::string defaultDataDirectory(const EnvironmentLookup& environment) {
    const std::string dataHome = nonEmpty(environment("XDG_DATA_HOME"));
    // XDG_DATA_HOME=/d gives /d/plumcrest; without it, HOME=/home/u gives
    // /home/u/.local/share/plumcrest. The folder is named here, not created.
    if (!dataHome.empty()) return dataHome + "/" + kDataFolderName;
    return nonEmpty(environment("HOME")) + "/.local/share/" + kDataFolderName;
}

std::string defaultGalleryDirectory(const EnvironmentLookup& environment) {
    const std::string pictures = nonEmpty(environment("XDG_PICTURES_DIR"));
    if (!pictures.empty()) return pictures + "/" + kGalleryFolderName;
    return nonEmpty(environment("HOME")) + "/Pictures/" + kGalleryFolderName;
}

std::string optionWithValue(const LaunchOption& option) {
    std::string text = option.name;
    if (option.valueName) text += std::string(" ") + option.valueName;
    return text;
}

// `text` broken at spaces into lines of at most kHelpWidthColumns, each after `indent`.
std::string wrapped(const std::string& text, std::size_t indent) {
    std::string out;
    // `column` counts from the left edge, indent included, so help text with indent 24 gets 68
    // columns. The first line is not indented here: the caller has already written that far.
    std::size_t column = indent;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // `column > indent` means that the line already has a word. At column 88 a word of 3 fits
        // exactly (88 + 1 + 3 = 92), while one of 4 moves to the next line. A word longer than the
        // whole line is not cut; it stands alone and sticks out.
        if (column > indent && column + 1 + word.size() > kHelpWidthColumns) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        // After the last word this is one past the end of the text, which ends the loop before
        // find or substr can use it.
        start = end + 1;
    }
    return out;
}

}  // namespace

// Hands out the static table itself, so the reference lasts as long as the process. It is filled
// during static initialisation: code in another file must not call this from its own static
// initialisers.
const std::vector<LaunchOption>& launchOptionTable() {
    return kOptions;
}

std::string launcherUsage() {
    std::string usage = "usage: plumcrest";
    std::size_t column = usage.size();
    for (const LaunchOption& option : kOptions) {
        const std::string item = "[" + optionWithValue(option) + "]";
        if (column + 1 + item.size() > kHelpWidthColumns) {
            usage += std::string("\n") + kUsageIndent;
            column = std::string(kUsageIndent).size() - 1;
        }
        usage += " " + item;
        column += 1 + item.size();
    }
    return usage + "\n";
}

std::string launcherHelp() {
    std::string help =
        launcherUsage() + "\nPlays Plumcrest in a window (the default) or headless.\n\nOptions:\n";
    for (const LaunchOption& option : kOptions) {
        std::string line = "  " + optionWithValue(option);
        // Two spaces plus "--seconds N" are 13 characters and get 11 more to reach column 24.
        // "--parental-gate on|off" already fills all 24, leaving no gap, so its sentence starts on
        // a line of its own.
        if (line.size() + 1 > kHelpNameColumns) {
            line += "\n" + std::string(kHelpNameColumns, ' ');
        } else {
            line += std::string(kHelpNameColumns - line.size(), ' ');
        }
        help += line + wrapped(option.help, kHelpNameColumns) + "\n";
    }
    return help + kHelpAfterOptions;
}

const char* adsModeName(AdsMode mode) {
    // The words are the same ones that --ads accepts, so the result can be given back to the
    // option.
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

// `arguments` must not include the program name, since the first entry is already looked up as an
// option. On an error the options read so far stay filled in, so callers must test `error` before
// using them.
ParsedOptions parseLaunchOptions(const std::vector<std::string>& arguments,
                                 EnvironmentLookup environment) {
    ParsedOptions parsed;
    LaunchOptions& options = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The one short spelling, kept for the habit of typing -h.
        const std::string name = arguments[i] == "-h" ? "--help" : arguments[i];
        const LaunchOption* option = nullptr;
        for (const LaunchOption& candidate : kOptions)
            if (name == candidate.name) option = &candidate;
        if (!option) {
            parsed.error = "unknown option '" + name + "'";
            return parsed;
        }
        std::string value;
        if (option->valueName) {
            // The next argument is taken as the value whatever it looks like, so "--script --mute"
            // names a file "--mute". A missing one is reported as "--size needs WxH".
            if (i + 1 >= arguments.size()) {
                parsed.error = name + " needs " + option->valueName;
                return parsed;
            }
            value = arguments[++i];
        }
        // An option given twice is stored twice, so the last value counts.
        parsed.error = option->store(options, value);
        if (!parsed.error.empty()) return parsed;
    }
    // Set after the whole line has been read, so a bad option next to --help is still an error. It
    // comes before the conflict check, so that a conflict does not hide the request.
    parsed.helpRequested = options.help;

    // Tests whether the seeds were given, not their values, so "--monkey 0 --child 0" conflicts
    // too, in either order.
    if (options.monkeySeed && options.childSeed) {
        parsed.error = "--monkey and --child both play the game: choose one";
        return parsed;
    }
    // Defaults are worked out last, and the environment is asked only for a folder not named on
    // the command line.
    if (options.dataDirectory.empty()) options.dataDirectory = defaultDataDirectory(environment);
    if (options.galleryDirectory.empty())
        options.galleryDirectory = defaultGalleryDirectory(environment);
    return parsed;
}

}  // namespace launcher
