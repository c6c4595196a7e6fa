// The input-script parser: every command's accepted form, and the malformed lines that
// must stop a run before it starts, each naming its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "InputScript.h"
#include "LauncherProcess.h"

namespace launcher {
namespace {

using Kind = ScriptCommand::Kind;

struct WellFormedCase {
    const char* line;
    ScriptCommand expected;
};

ScriptCommand command(Kind kind, ScriptPoint from = {}, ScriptPoint to = {}, double seconds = 0,
                      std::string shotName = {}) {
    ScriptCommand c;
    c.kind = kind;
    c.from = from;
    c.to = to;
    c.seconds = seconds;
    c.shotName = std::move(shotName);
    c.lineNumber = 1;
    return c;
}

TEST(InputScript, ParsesEveryCommand) {
    const WellFormedCase cases[] = {
        {"wait 2.5", command(Kind::Wait, {}, {}, 2.5)},
        {"wait 0", command(Kind::Wait, {}, {}, 0)},
        {"tap 0.5 0.25", command(Kind::Tap, {0.5, 0.25})},
        {"down 0 1", command(Kind::Down, {0, 1})},
        {"move 1 0", command(Kind::Move, {1, 0})},
        {"up 0.1 0.9", command(Kind::Up, {0.1, 0.9})},
        {"drag 0.1 0.2 0.8 0.9 1.5", command(Kind::Drag, {0.1, 0.2}, {0.8, 0.9}, 1.5)},
        {"key back", command(Kind::KeyBack)},
        {"shot menu", command(Kind::Shot, {}, {}, 0, "menu.png")},
        {"shot menu.png", command(Kind::Shot, {}, {}, 0, "menu.png")},
        {"quit", command(Kind::Quit)},
        {"  tap\t0.5   0.5  # the play button", command(Kind::Tap, {0.5, 0.5})},
        {"quit\r", command(Kind::Quit)},
    };
    for (const auto& c : cases) {
        const ParsedScript script = parseInputScript(c.line);
        ASSERT_EQ(script.errorLine, 0) << "line: '" << c.line << "' error: " << script.error;
        ASSERT_EQ(script.commands.size(), 1u) << "line: '" << c.line << "'";
        EXPECT_EQ(script.commands[0], c.expected) << "line: '" << c.line << "'";
    }
}

TEST(InputScript, SkipsCommentsAndBlankLinesButCountsThem) {
    const ParsedScript script = parseInputScript("# start\n\n   \nwait 1 # settle\ntap 0.5 0.5\n");
    ASSERT_EQ(script.errorLine, 0) << script.error;
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].lineNumber, 4);
    EXPECT_EQ(script.commands[1].lineNumber, 5);
}

TEST(InputScript, RefusesMalformedLinesNamingTheLine) {
    const char* malformedLines[] = {
        "jump 0.5 0.5",          // unknown command
        "wait",                  // missing seconds
        "wait -1",               // negative time
        "wait 1 2",              // extra argument
        "wait soon",             // not a number
        "wait nan",              // not a finite number
        "tap 0.5",               // missing Y
        "tap 1.5 0.5",           // outside the window
        "tap 0.5 -0.1",          // outside the window
        "tap 0.5 0.5 0.5",       // extra argument
        "move 0,5 0.5",          // a comma is not a decimal point
        "drag 0.1 0.2 0.8 0.9",  // missing seconds
        "drag 0.1 0.2 0.8 2 1",  // end outside the window
        "key",                   // missing key
        "key home",              // only the back key exists
        "shot",                  // missing name
        "shot ../escape",        // a folder would leave the shots directory
        "shot a/b",              // folders are refused
        "shot ..",               // not a file name
        "shot a b",              // one name only
        "quit now",              // quit takes nothing
        "TAP 0.5 0.5",           // commands are lower case
    };
    for (const char* line : malformedLines) {
        const std::string text = std::string("wait 1\n# fine so far\n") + line + "\nquit\n";
        const ParsedScript script = parseInputScript(text);
        EXPECT_EQ(script.errorLine, 3) << "line: '" << line << "'";
        EXPECT_FALSE(script.error.empty()) << "line: '" << line << "'";
        EXPECT_TRUE(script.commands.empty()) << "line: '" << line << "'";
    }
}

TEST(InputScript, FilesUpToTheCapAreReadAndLongerOnesRefused) {
    e2e::ScratchFolder folder;
    const struct {
        std::uintmax_t bytes;
        bool read;
    } cases[] = {{0, true}, {kMaxInputScriptBytes, true}, {kMaxInputScriptBytes + 1, false}};
    for (const auto& size : cases) {
        const std::string path = folder / ("script" + std::to_string(size.bytes));
        std::ofstream(path).close();
        std::filesystem::resize_file(path, size.bytes);  // sparse: no 16 MiB written
        std::string text;
        std::string error;
        EXPECT_EQ(readInputScriptFile(path, text, error), size.read) << size.bytes << " bytes";
        if (size.read) {
            EXPECT_EQ(text.size(), size.bytes);
        } else {
            EXPECT_NE(error.find("16 MiB"), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace launcher
