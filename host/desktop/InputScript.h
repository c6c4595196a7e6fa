// The launcher's input scripts: one command a line, `#` starts a comment. Positions are
// fractions of the window with the origin at the lower-left corner, as in the game.
// The whole script, with the scripts it includes, is parsed before the run starts, so a
// malformed line stops the run before anything happens.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace launcher {

struct ScriptPoint {
    double x = 0;  // 0 = left edge, 1 = right edge
    double y = 0;  // 0 = bottom edge, 1 = top edge
    bool operator==(const ScriptPoint&) const = default;
};

struct ScriptCommand {
    enum class Kind { Wait, Tap, Down, Move, Up, Drag, KeyBack, Shot, Quit };
    Kind kind = Kind::Wait;
    ScriptPoint from;      // tap, down, move, up, and the start of a drag
    ScriptPoint to;        // the end of a drag
    double seconds = 0;    // wait, and the length of a drag
    std::string shotName;  // a plain file name, without folders
    int lineNumber = 0;    // 1-based, for messages
    bool operator==(const ScriptCommand&) const = default;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    int errorLine = 0;        // 0 when the script is well formed, or could not be read at all
    std::string errorScript;  // the path of the script that line is in (an included one too)
    std::string error;        // what is wrong; empty when the script is well formed
};

// One line of a script, with the script it comes from (an included one has its own).
struct ScriptLine {
    std::string script;  // its path, as named on the command line or resolved by an include
    int number = 0;      // 1-based
    std::string text;
};

// The text of the script at `path` for an include; false with the reason when it cannot be
// read.
using ScriptReader =
    std::function<bool(const std::string& path, std::string& text, std::string& error)>;

// Includes nest at most this deep below the script run; the texts of a script and all it
// includes are together at most kMaxInputScriptBytes, so a script that includes one file
// many times over cannot fill the memory either.
constexpr int kMaxIncludeDepth = 8;
constexpr std::size_t kMaxInputScriptBytes = 16u << 20;

// The lines of the script `text` read from `path`, each `include FILE` line replaced by the
// lines of FILE (a path relative to the folder of the script that names it, read through
// `read`, its own includes in place). A script that includes itself through any chain, an
// include nested deeper than kMaxIncludeDepth, a FILE that cannot be read or texts over the
// cap are refused: false, with the include line named in `failure`. Without `read`, an
// include line is refused.
bool collectScriptLines(const std::string& text, const std::string& path, const ScriptReader& read,
                        std::vector<ScriptLine>& lines, ParsedScript& failure);

// Parses the script `text` (read from `path`, whose includes come through `read`) into
// commands, or names the first malformed line.
ParsedScript parseInputScript(const std::string& text, const std::string& path = {},
                              const ScriptReader& read = {});

// Reads a script file whole into `text`. Refuses (false, with the reason in `error`) a
// folder, an unreadable path and anything longer than kMaxInputScriptBytes, so a device
// such as /dev/zero cannot fill the memory.
bool readInputScriptFile(const std::string& path, std::string& text, std::string& error);

// The script at `path` and the files it includes, read and parsed.
ParsedScript readInputScript(const std::string& path);

// The script at `path` as one text with its includes in place, for tools that rewrite a
// script (leave out its shots, chain it after another); false with "FILE:LINE: reason".
bool readInputScriptWithIncludes(const std::string& path, std::string& text, std::string& error);

}  // namespace launcher
