// A replay whose last commands are a shot and input: the shot is of the frame the commands
// before it left, the same picture as when the script simply ends there. A back key on the
// main menu ends the game, which used to leave a black frame for the shot.
#include <gtest/gtest.h>

#include <string>

#include "LauncherProcess.h"
#include "ScriptedRun.h"

namespace e2e {
namespace {

// A new player reaches the main menu and accepts the privacy notice.
constexpr const char* kToTheMainMenu =
    "wait 4\ntap 0.605 0.586\nwait 4\ntap 0.5 0.28\nwait 2\nshot menu\n";

TEST(ShotBeforeTheLastCommand, SavesTheFrameBeforeIt) {
    ScratchFolder alone;
    const LauncherResult aloneRun = runLauncher(scriptedRunArguments(
        alone, alone.write("menu.script", kToTheMainMenu), {"--offline"}, false));
    ASSERT_EQ(aloneRun.exitStatus, 0) << aloneRun.standardError;
    const std::string expected = readFile(alone / "shots/menu.png");
    ASSERT_FALSE(expected.empty());

    for (const char* last : {"key back\n", "tap 0.67 0.3\n"}) {
        SCOPED_TRACE(last);
        ScratchFolder folder;
        const std::string script = std::string(kToTheMainMenu) + last;
        const LauncherResult run = runLauncher(scriptedRunArguments(
            folder, folder.write("menu.script", script), {"--offline"}, false));
        ASSERT_EQ(run.exitStatus, 0) << run.standardError;
        EXPECT_TRUE(readFile(folder / "shots/menu.png") == expected)
            << "the shot differs from the frame before the last command";
    }
}

}  // namespace
}  // namespace e2e
