// Parsing of input scripts into commands. Strict on purpose: a command with a missing,
// extra or out-of-range argument is an error naming its line, never a guess.
#include "InputScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace launcher {
namespace {

constexpr const char* kShotExtension = ".png";

bool parseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end && std::isfinite(value);
}

bool parseFraction(const std::string& text, double& value) {
    return parseNumber(text, value) && value >= 0 && value <= 1;
}

// A shot name becomes a file inside the shots folder: folders, "." and ".." are refused
// so a script cannot write anywhere else.
bool isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line.substr(0, line.find('#')));
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Fills `command` from the words of one line; returns the reason when they do not fit.
std::string parseCommand(const std::vector<std::string>& words, ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    const std::string& verb = words[0];
    const std::size_t argumentCount = words.size() - 1;
    auto point = [&](std::size_t first, ScriptPoint& out) {
        return parseFraction(words[first], out.x) && parseFraction(words[first + 1], out.y);
    };

    if (verb == "wait") {
        command.kind = Kind::Wait;
        if (argumentCount != 1 || !parseNumber(words[1], command.seconds) || command.seconds < 0)
            return "wait needs one number of seconds, 0 or more";
    } else if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
        command.kind = verb == "tap"    ? Kind::Tap
                       : verb == "down" ? Kind::Down
                       : verb == "move" ? Kind::Move
                                        : Kind::Up;
        if (argumentCount != 2 || !point(1, command.from))
            return verb + " needs X Y, fractions of the window from 0 to 1";
    } else if (verb == "drag") {
        command.kind = Kind::Drag;
        if (argumentCount != 5 || !point(1, command.from) || !point(3, command.to) ||
            !parseNumber(words[5], command.seconds) || command.seconds < 0) {
            return "drag needs X1 Y1 X2 Y2 (fractions from 0 to 1) and seconds, 0 or more";
        }
    } else if (verb == "key") {
        command.kind = Kind::KeyBack;
        if (argumentCount != 1 || words[1] != "back") return "key needs 'back'";
    } else if (verb == "shot") {
        command.kind = Kind::Shot;
        if (argumentCount != 1 || !isPlainFileName(words[1]))
            return "shot needs one file name without folders";
        command.shotName = words[1];
        const std::string extension = kShotExtension;
        if (command.shotName.size() < extension.size() ||
            command.shotName.compare(command.shotName.size() - extension.size(), extension.size(),
                                     extension) != 0) {
            command.shotName += extension;
        }
    } else if (verb == "quit") {
        command.kind = Kind::Quit;
        if (argumentCount != 0) return "quit takes no arguments";
    } else {
        return "unknown command '" + verb + "'";
    }
    return {};
}

}  // namespace

ParsedScript parseInputScript(const std::string& text) {
    ParsedScript script;
    std::istringstream lines(text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        const std::vector<std::string> words = splitWords(line);
        if (words.empty()) continue;
        ScriptCommand command;
        command.lineNumber = lineNumber;
        std::string reason = parseCommand(words, command);
        if (!reason.empty()) {
            script.commands.clear();
            script.errorLine = lineNumber;
            script.error = std::move(reason);
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

bool readInputScriptFile(const std::string& path, std::string& text, std::string& error) {
    std::error_code statusError;
    if (std::filesystem::is_directory(path, statusError)) {
        error = "the script " + path + " is a folder, not a file";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the script " + path;
        return false;
    }
    // One byte past the cap tells a script at the cap from a longer one.
    text.resize(kMaxInputScriptBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) {
        error = "cannot read the script " + path;
        return false;
    }
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kMaxInputScriptBytes) {
        error = "the script " + path + " is longer than 16 MiB";
        return false;
    }
    return true;
}

}  // namespace launcher
