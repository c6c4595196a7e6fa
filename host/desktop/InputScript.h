// The launcher's input scripts: one command a line, `#` starts a comment. Positions are
// fractions of the window with the origin at the lower-left corner, as in the game.
// The whole script is parsed before the run starts, so a malformed line stops the run
// before anything happens.
#pragma once

#include <cstddef>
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
    int errorLine = 0;  // 0 when the script is well formed
    std::string error;  // what is wrong with that line
};

ParsedScript parseInputScript(const std::string& text);

// Reads a script file whole into `text`. Refuses (false, with the reason in `error`) a
// folder, an unreadable path and anything longer than kMaxInputScriptBytes, so a device
// such as /dev/zero cannot fill the memory.
constexpr std::size_t kMaxInputScriptBytes = 16u << 20;
bool readInputScriptFile(const std::string& path, std::string& text, std::string& error);

}  // namespace launcher
