// Parsing of input scripts into commands. Strict on purpose: a command with a missing,
// extra or out-of-range argument is an error naming its line, never a guess.
#include "InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace launcher {
namespace {

// Turns script text into a checked command list in two passes. IncludeExpander first flattens the
// text and its includes into ScriptLines, each tagged with its own path and number;
// parseInputScript then splits those lines into words and hands them to parseCommand. The
// file-based entry points load the text through readInputScriptFile and pass that same function on
// as the reader for includes. The first failure in either pass stops the work, and a failed parse
// returns no commands.
constexpr const char* kShotExtension = ".png";
constexpr const char* kIncludeVerb = "include";

// Locale does not matter to from_chars, and it accepts no leading space or plus sign. Requiring
// `last == end` refuses "1.5s", and isfinite refuses "inf" and "nan", which from_chars would
// accept.
bool parseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end && std::isfinite(value);
}

// On a refusal `value` may already hold the out-of-range number (1.5 stays in it), so a caller
// must drop the result when this returns false.
bool parseFraction(const std::string& text, double& value) {
    return parseNumber(text, value) && value >= 0 && value <= 1;
}

// A shot name becomes a file inside the shots folder: folders, "." and ".." are refused
// so a script cannot write anywhere else.
bool isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative; without the cast it would
        // count as a control character and the name would be refused.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    // Without a '#', find gives npos and substr keeps the whole line. A '#' cuts even inside a
    // word, so "shot a#b" yields "shot" and "a". Extraction skips all whitespace, including the
    // '\r' left by Windows line ends.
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
        // The count is tested first, because words[1] does not exist when the argument is missing;
        // the branches below rely on the same order.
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
        // The size test keeps the subtraction from wrapping below zero for short names. "menu"
        // becomes "menu.png", "menu.png" stays, and "menu.PNG" becomes "menu.PNG.png" because the
        // comparison respects case.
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

// Expands the includes of one script into `lines`, depth first. `including` holds the
// scripts being expanded (outermost first), by their normalised absolute paths.
class IncludeExpander {
public:
    IncludeExpander(const ScriptReader& read, std::vector<ScriptLine>& lines, ParsedScript& failure)
        : read_(read), lines_(lines), failure_(failure) {}

    bool expand(const std::string& text, const std::string& path) {
        totalBytes_ += text.size();
        // Pushed before the lines are read so that include() sees this script as one of its own
        // ancestors. The pop happens only on success; after a failure the whole expansion is
        // abandoned.
        including_.push_back(identity(path));
        std::istringstream stream(text);
        int number = 0;
        for (std::string line; std::getline(stream, line);) {
            ++number;
            const std::vector<std::string> words = splitWords(line);
            if (words.empty() || words[0] != kIncludeVerb) {
                lines_.push_back({path, number, std::move(line)});
            } else if (!include(words, path, number)) {
                return false;
            }
        }
        including_.pop_back();
        return true;
    }

private:
    static std::string identity(const std::string& path) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(path, error);
        return (error ? std::filesystem::path(path) : absolute).lexically_normal().string();
    }

    bool fail(const std::string& path, int number, std::string reason) {
        failure_.errorScript = path;
        failure_.errorLine = number;
        failure_.error = std::move(reason);
        return false;
    }

    bool include(const std::vector<std::string>& words, const std::string& path, int number) {
        if (words.size() != 2) return fail(path, number, "include needs one script file");
        if (!read_) return fail(path, number, "include works only in a script read from a file");
        // Relative to the including script, never to the working folder: a script runs
        // the same from wherever it is started.
        const std::string included =
            (std::filesystem::path(path).parent_path() / words[1]).string();
        // Only scripts still being expanded are refused, so naming the same file twice in a row is
        // allowed: it was popped after the first.
        if (std::find(including_.begin(), including_.end(), identity(included)) != including_.end())
            return fail(path, number, "include " + words[1] + " would include it again in itself");
        // The stack counts the top script too. With 8 entries an include still passes and becomes
        // the ninth; a further one from there finds 9 > 8 and is refused.
        if (static_cast<int>(including_.size()) > kMaxIncludeDepth)
            return fail(path, number,
                        "include " + words[1] + " nests deeper than " +
                            std::to_string(kMaxIncludeDepth) + " scripts");
        std::string text;
        std::string error;
        if (!read_(included, text, error)) return fail(path, number, error);
        // Tested before expand() adds this text to the total. The total never shrinks, so a file
        // included twice counts twice.
        if (totalBytes_ + text.size() > kMaxInputScriptBytes)
            return fail(path, number,
                        "include " + words[1] + " makes the script longer than 16 MiB");
        // A failure deeper down has already filled `failure` with the innermost line, and the
        // outer levels pass the false on without overwriting it.
        return expand(text, included);
    }

    const ScriptReader& read_;
    std::vector<ScriptLine>& lines_;
    ParsedScript& failure_;
    std::vector<std::string> including_;
    std::size_t totalBytes_ = 0;
};

}  // namespace

bool collectScriptLines(const std::string& text, const std::string& path, const ScriptReader& read,
                        std::vector<ScriptLine>& lines, ParsedScript& failure) {
    return IncludeExpander(read, lines, failure).expand(text, path);
}

ParsedScript parseInputScript(const std::string& text, const std::string& path,
                              const ScriptReader& read) {
    ParsedScript script;
    std::vector<ScriptLine> lines;
    if (!collectScriptLines(text, path, read, lines, script)) return script;
    for (const ScriptLine& line : lines) {
        const std::vector<std::string> words = splitWords(line.text);
        if (words.empty()) continue;
        ScriptCommand command;
        command.lineNumber = line.number;
        std::string reason = parseCommand(words, command);
        if (!reason.empty()) {
            script.commands.clear();
            script.errorScript = line.script;
            script.errorLine = line.number;
            script.error = std::move(reason);
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

bool readInputScriptFile(const std::string& path, std::string& text, std::string& error) {
    std::error_code statusError;
    // On Linux a folder can be opened as a stream and fails only on reading; this test gives a
    // clearer reason. A missing path yields false here and is caught by the open below.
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
    // A file shorter than the buffer sets eof and fail, which is normal here; only bad means a
    // read error.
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

ParsedScript readInputScript(const std::string& path) {
    std::string text;
    ParsedScript script;
    if (!readInputScriptFile(path, text, script.error)) return script;
    return parseInputScript(text, path, readInputScriptFile);
}

bool readInputScriptWithIncludes(const std::string& path, std::string& text, std::string& error) {
    std::string top;
    if (!readInputScriptFile(path, top, error)) return false;
    std::vector<ScriptLine> lines;
    ParsedScript failure;
    // Only the includes are checked here; commands are not parsed, so a malformed one passes
    // through into the text. `text` is left alone until everything has been expanded.
    if (!collectScriptLines(top, path, readInputScriptFile, lines, failure)) {
        error =
            failure.errorScript + ":" + std::to_string(failure.errorLine) + ": " + failure.error;
        return false;
    }
    text.clear();
    for (const ScriptLine& line : lines) text += line.text + "\n";
    return true;
}

}  // namespace launcher
