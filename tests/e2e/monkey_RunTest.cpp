// The monkey run through the launcher: one seed plays one run (same report, same host log),
// and several seeds play a few simulated minutes each without a failure, going to the
// background and back (with new drawing surfaces) on the way, and getting past the start-up
// screens into the game.
#include <gtest/gtest.h>

#include <string>

#include "LauncherProcess.h"

namespace e2e {
namespace {

constexpr const char* kMonkeyRunSeconds = "150";

LauncherResult runMonkey(const std::string& seed, const ScratchFolder& data, const char* seconds,
                         const char* parentalGate = "on") {
    return runLauncher({"--headless", "--offline", "--draw", "shots", "--monkey", seed, "--seconds",
                        seconds, "--data-dir", data.path().string(), "--shots",
                        data.path().string(), "--parental-gate", parentalGate});
}

// The count just before `label` in the report ("7 background cycles"); -1 when missing.
long countBefore(const std::string& report, const std::string& label) {
    const std::size_t at = report.find(" " + label);
    if (at == std::string::npos) return -1;
    const std::size_t start = report.find_last_of(' ', at - 1);
    return std::stol(report.substr(start + 1, at - start - 1));
}

TEST(MonkeyRun, OneSeedPlaysOneRun) {
    ScratchFolder first;
    ScratchFolder second;
    const LauncherResult a = runMonkey("3", first, "90");
    const LauncherResult b = runMonkey("3", second, "90");
    ASSERT_EQ(a.exitStatus, 0) << a.standardOutput << a.standardError;
    ASSERT_EQ(b.exitStatus, 0) << b.standardOutput << b.standardError;
    EXPECT_NE(reportWithoutTimings(a.standardOutput, "monkey").find("monkey: passed"),
              std::string::npos);
    EXPECT_EQ(reportWithoutTimings(a.standardOutput, "monkey"),
              reportWithoutTimings(b.standardOutput, "monkey"));
    const std::string hostLog = readFile(first / "host.jsonl");
    EXPECT_FALSE(hostLog.empty());
    EXPECT_EQ(hostLog, readFile(second / "host.jsonl"));
}

TEST(MonkeyRun, SeveralSeedsPlayMinutesWithoutAFailure) {
    long backgroundCycles = 0;
    long surfacesRecreated = 0;
    for (const char* seed : {"11", "23", "47", "90"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        ScratchFolder data;
        // A grown-up's sum holds a monkey up for minutes: these runs go without the gate,
        // which OneSeedPlaysOneRun keeps.
        const LauncherResult run = runMonkey(seed, data, kMonkeyRunSeconds, "off");
        EXPECT_EQ(run.exitStatus, 0) << run.standardOutput << run.standardError;
        const std::string report = reportWithoutTimings(run.standardOutput, "monkey");
        EXPECT_NE(report.find("monkey: passed"), std::string::npos) << report;
        EXPECT_NE(run.standardOutput.find("monkey: longest frame"), std::string::npos);
        // Past the splash and the promotion, through the privacy notice, into the kitchen.
        EXPECT_NE(report.find("MainMenuScene"), std::string::npos) << report;
        EXPECT_NE(report.find("DecorationScene"), std::string::npos) << report;
        backgroundCycles += countBefore(report, "background cycles");
        surfacesRecreated += countBefore(report, "drawing surfaces recreated");
    }
    // The runs went to the background and got new drawing surfaces along the way, and
    // played on afterwards without a failure.
    EXPECT_GT(backgroundCycles, 0);
    EXPECT_GT(surfacesRecreated, 0);
}

}  // namespace
}  // namespace e2e
