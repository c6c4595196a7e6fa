// The monkey run through the launcher: one seed plays one run (same report, same host log),
// and several seeds play a few simulated minutes each without a failure, getting past the
// start-up screens into the game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "LauncherProcess.h"

namespace e2e {
namespace {

constexpr const char* kMonkeyRunSeconds = "150";

LauncherResult runMonkey(const std::string& seed, const ScratchFolder& data, const char* seconds) {
    return runLauncher({"--headless", "--offline", "--draw", "shots", "--monkey", seed, "--seconds",
                        seconds, "--data-dir", data.path().string(), "--shots",
                        data.path().string()});
}

// The report without its wall-time line, the one part that may differ between two runs.
std::string reportWithoutTimings(const std::string& output) {
    std::istringstream lines(output);
    std::string report;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("monkey: ", 0) != 0 || line.rfind("monkey: longest frame", 0) == 0) continue;
        report += line + "\n";
    }
    return report;
}

TEST(MonkeyRun, OneSeedPlaysOneRun) {
    ScratchFolder first;
    ScratchFolder second;
    const LauncherResult a = runMonkey("3", first, "90");
    const LauncherResult b = runMonkey("3", second, "90");
    ASSERT_EQ(a.exitStatus, 0) << a.standardOutput << a.standardError;
    ASSERT_EQ(b.exitStatus, 0) << b.standardOutput << b.standardError;
    EXPECT_NE(reportWithoutTimings(a.standardOutput).find("monkey: passed"), std::string::npos);
    EXPECT_EQ(reportWithoutTimings(a.standardOutput), reportWithoutTimings(b.standardOutput));
    const std::string hostLog = readFile(first / "host.jsonl");
    EXPECT_FALSE(hostLog.empty());
    EXPECT_EQ(hostLog, readFile(second / "host.jsonl"));
}

class MonkeySeeds : public testing::TestWithParam<const char*> {};

TEST_P(MonkeySeeds, PlaysMinutesWithoutAFailure) {
    ScratchFolder data;
    const LauncherResult run = runMonkey(GetParam(), data, kMonkeyRunSeconds);
    EXPECT_EQ(run.exitStatus, 0) << run.standardOutput << run.standardError;
    const std::string report = reportWithoutTimings(run.standardOutput);
    EXPECT_NE(report.find("monkey: passed"), std::string::npos) << report;
    EXPECT_NE(run.standardOutput.find("monkey: longest frame"), std::string::npos);
    // Past the splash and the promotion, through the privacy notice, into the kitchen.
    EXPECT_NE(report.find("MainMenuScene"), std::string::npos) << report;
    EXPECT_NE(report.find("DecorationScene"), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(FewMinutes, MonkeySeeds, testing::Values("11", "23", "47", "90"));

}  // namespace
}  // namespace e2e
