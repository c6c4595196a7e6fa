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

// The expected command is compared as one value, so a row covers the fields its kind leaves unused
// as well as the ones it sets.
struct WellFormedCase {
    const char* line;
    ScriptCommand expected;
};

// Builds an expected command from only the fields its kind uses. The defaults stand for what the
// parser must leave in the others, so a tap row needs just its kind and one point.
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

// Besides one plain form per command, the rows pin some tolerances: "shot menu" and "shot
// menu.png" both give menu.png, so the extension is added only when absent; tabs, repeated spaces
// and a trailing comment are ignored; and the carriage return left by a CRLF line end does not
// spoil the command.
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
        // An errorLine of 0 means the script was accepted. These two checks are ASSERTs because
        // commands[0] is read below, which would be undefined on an empty list.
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
        // The valid "wait 1" ahead of the bad line must be dropped too: a refused script gives no
        // commands, so it cannot be played halfway.
        EXPECT_TRUE(script.commands.empty()) << "line: '" << line << "'";
    }
}

// Scripts in a scratch folder, `sub/` included: each case's files are written afresh.
struct ScriptFiles {
    // Deletes the files with this object, so an instance has to stay alive until the scripts have
    // been read.
    e2e::ScratchFolder folder;
    explicit ScriptFiles(std::initializer_list<std::pair<const char*, const char*>> files) {
        // The folder must exist before the loop: ScratchFolder::write opens a plain ofstream,
        // which creates no folders and would fail silently for "sub/...".
        std::filesystem::create_directories(folder.path() / "sub");
        for (const auto& [name, text] : files) folder.write(name, text);
    }
    std::string operator/(const std::string& name) const { return folder / name; }
};

TEST(InputScript, IncludesTakeTheCommandsOfScriptsBesideTheIncludingOne) {
    // main includes sub/opening, which includes its neighbour sub/menu, not a main-level one.
    const ScriptFiles files{
        {"main.script", "wait 1\ninclude sub/opening.script\nquit\n"},
        {"sub/opening.script", "# the opening\ntap 0.5 0.5\ninclude menu.script\n"},
        {"sub/menu.script", "key back\n"},
        {"menu.script", "shot wrong\n"}};
    const ParsedScript script = readInputScript(files / "main.script");
    ASSERT_TRUE(script.error.empty()) << script.error;
    std::vector<std::pair<Kind, int>> kindsAndLines;
    for (const ScriptCommand& c : script.commands) kindsAndLines.emplace_back(c.kind, c.lineNumber);
    const std::vector<std::pair<Kind, int>> expected = {
        {Kind::Wait, 1}, {Kind::Tap, 2}, {Kind::KeyBack, 1}, {Kind::Quit, 3}};
    EXPECT_EQ(kindsAndLines, expected);

    std::string text;
    std::string error;
    ASSERT_TRUE(readInputScriptWithIncludes(files / "main.script", text, error)) << error;
    EXPECT_EQ(text, "wait 1\n# the opening\ntap 0.5 0.5\nkey back\nquit\n");
}

TEST(InputScript, RefusesBadIncludesNamingTheScriptAndLine) {
    const struct {
        const char* name;
        // The arrays behind these lists live as long as `cases`, which is initialised in place. An
        // initializer_list does not own its elements, so a copy kept beyond this scope would
        // dangle.
        std::initializer_list<std::pair<const char*, const char*>> files;
        const char* errorScript;  // in the folder
        int errorLine;
        const char* reason;
    } cases[] = {
        {"itself", {{"main.script", "wait 1\ninclude main.script\n"}}, "main.script", 2, "again"},
        {"a cycle through another",
         {{"main.script", "include sub/b.script\n"},
          {"sub/b.script", "wait 1\ninclude ../main.script\n"}},
         "sub/b.script",
         2,
         "again"},
        {"a missing file",
         {{"main.script", "wait 1\n\ninclude nowhere.script\n"}},
         "main.script",
         3,
         "cannot read"},
        {"a folder", {{"main.script", "include sub\n"}}, "main.script", 1, "is a folder"},
        {"no file named", {{"main.script", "include\n"}}, "main.script", 1, "one script file"},
        {"two files named",
         {{"main.script", "include a b\n"}},
         "main.script",
         1,
         "one script file"},
        {"a bad line in the included script",
         {{"main.script", "wait 1\ninclude sub/b.script\n"}, {"sub/b.script", "wait 1\njump\n"}},
         "sub/b.script",
         2,
         "unknown command"},
    };
    for (const auto& c : cases) {
        // A fresh folder per case keeps one case's sub/b.script from being found by the next.
        const ScriptFiles files(c.files);
        const ParsedScript script = readInputScript(files / "main.script");
        EXPECT_EQ(script.errorScript, files / c.errorScript) << c.name;
        EXPECT_EQ(script.errorLine, c.errorLine) << c.name;
        EXPECT_NE(script.error.find(c.reason), std::string::npos) << c.name << ": " << script.error;
        EXPECT_TRUE(script.commands.empty()) << c.name;
    }
}

TEST(InputScript, IncludesNestOnlySoDeepAndOnlySoLong) {
    // A chain main -> 1 -> 2 ...: kMaxIncludeDepth levels below main are fine, one more is not.
    for (const int depth : {kMaxIncludeDepth, kMaxIncludeDepth + 1}) {
        e2e::ScratchFolder folder;
        // Files 0 to depth - 1 each wait and then include the next one; the last file, written
        // after the loop, only quits.
        for (int level = 0; level < depth; ++level)
            folder.write(std::to_string(level) + ".script",
                         "wait 1\ninclude " + std::to_string(level + 1) + ".script\n");
        folder.write(std::to_string(depth) + ".script", "quit\n");
        const ParsedScript script = readInputScript(folder / "0.script");
        if (depth == kMaxIncludeDepth) {
            EXPECT_TRUE(script.error.empty()) << script.error;
            // One wait from each of the `depth` including files, plus the final quit.
            EXPECT_EQ(script.commands.size(), static_cast<std::size_t>(depth) + 1);
        } else {
            EXPECT_EQ(script.errorLine, 2);
            EXPECT_EQ(script.errorScript, folder / (std::to_string(depth - 1) + ".script"));
            EXPECT_NE(script.error.find("deeper"), std::string::npos) << script.error;
        }
    }
    // One file under the cap included twice is over it together: the second include fails.
    e2e::ScratchFolder folder;
    folder.write("main.script", "include half.script\ninclude half.script\n");
    // resize_file needs an existing file, so an empty one is created and closed first.
    std::ofstream(folder / "half.script").close();
    std::filesystem::resize_file(folder / "half.script", kMaxInputScriptBytes / 2 + 1);
    const ParsedScript script = readInputScript(folder / "main.script");
    EXPECT_EQ(script.errorLine, 2);
    EXPECT_NE(script.error.find("16 MiB"), std::string::npos) << script.error;
}

TEST(InputScript, IncludeNeedsAScriptReadFromAFile) {
    // Only text is passed in, so there is no including file whose folder "other.script" could be
    // looked up in.
    const ParsedScript script = parseInputScript("wait 1\ninclude other.script\n");
    EXPECT_EQ(script.errorLine, 2);
    EXPECT_FALSE(script.error.empty());
}

TEST(InputScript, FilesUpToTheCapAreReadAndLongerOnesRefused) {
    e2e::ScratchFolder folder;
    const struct {
        // The cap is inclusive: exactly kMaxInputScriptBytes is read and one byte more is refused.
        // An empty file is a successful read of no text, not an error.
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
