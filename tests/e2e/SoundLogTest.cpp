// The launcher's --sound-log: every effect and spoken line started, stamped with the clock
// of the input script's waits, so the timing of the game's answers can be read off a run.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "LauncherProcess.h"

namespace e2e {
namespace {

// From the launch to the kitchen: the promotion's play button, the privacy notice's accept,
// the main menu's play. A tap's lift lands one 1/60 s frame after its touch.
constexpr const char* kToTheKitchen = R"(wait 4
tap 0.605 0.586
wait 4
tap 0.5 0.28
wait 2
tap 0.67 0.3
wait 3
)";
constexpr const char* kPlayClickLine = "10.050 Sounds/btn_click.wav";  // the play button's lift

TEST(SoundLog, ListsEveryStartedSoundStampedWithTheScriptClockAndNoMusic) {
    ScratchFolder folder;
    const std::string log = folder / "sounds.log";
    const LauncherResult result =
        runLauncher({"--headless", "--draw", "shots", "--offline", "--ads", "off", "--data-dir",
                     folder / "data", "--script", folder.write("kitchen.script", kToTheKitchen),
                     "--sound-log", log});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;

    const std::string text = readFile(log);
    const std::regex line(R"(\d+\.\d{3} Sounds/[A-Za-z0-9_/]+\.wav)");
    std::istringstream lines(text);
    double previousSeconds = 0;
    int count = 0;
    for (std::string entry; std::getline(lines, entry); ++count) {
        EXPECT_TRUE(std::regex_match(entry, line)) << "not 'SECONDS PATH': " << entry;
        EXPECT_EQ(entry.find("bgm_"), std::string::npos) << "music is not listed: " << entry;
        const double seconds = std::stod(entry);
        EXPECT_GE(seconds, previousSeconds) << "out of order: " << entry;
        previousSeconds = seconds;
    }
    EXPECT_GE(count, 3) << text;  // the title, the play click, the kitchen's first prompt
    EXPECT_NE(text.find(kPlayClickLine), std::string::npos) << text;
}

TEST(SoundLog, AFileThatCannotBeWrittenStopsTheRunBeforeItStarts) {
    ScratchFolder folder;
    const LauncherResult result =
        runLauncher({"--headless", "--seconds", "1", "--data-dir", folder / "data", "--sound-log",
                     folder / "no-such-folder/sounds.log"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.standardError.find("cannot write the sound log"), std::string::npos)
        << result.standardError;
}

}  // namespace
}  // namespace e2e
