// The child-like player through the launcher: one seed plays one run (same report, same host
// log), a few seeds over the three ad set-ups each cook every dish to its end scene in ten
// simulated minutes, and the game quitting under the child is a failure it names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LauncherProcess.h"

namespace e2e {
namespace {

constexpr const char* kRunSeconds = "600";

LauncherResult runChild(const std::string& seed, const ScratchFolder& data,
                        std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments = {"--headless",
                                          "--draw",
                                          "shots",
                                          "--child",
                                          seed,
                                          "--seconds",
                                          kRunSeconds,
                                          "--data-dir",
                                          data.path().string(),
                                          "--shots",
                                          data.path().string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return runLauncher(arguments);
}

TEST(ChildRun, OneSeedPlaysOneRun) {
    ScratchFolder first;
    ScratchFolder second;
    const LauncherResult a = runChild("24", first, {"--offline"});
    const LauncherResult b = runChild("24", second, {"--offline"});
    ASSERT_EQ(a.exitStatus, 0) << a.standardOutput << a.standardError;
    const std::string report = reportWithoutTimings(a.standardOutput, "child");
    EXPECT_NE(report.find("child: passed"), std::string::npos) << report;
    EXPECT_NE(report.find("child: screen 1 "), std::string::npos) << report;
    EXPECT_NE(a.standardOutput.find("child: longest frame"), std::string::npos);
    EXPECT_EQ(report, reportWithoutTimings(b.standardOutput, "child"));
    const std::string hostLog = readFile(first / "host.jsonl");
    EXPECT_FALSE(hostLog.empty());
    EXPECT_EQ(hostLog, readFile(second / "host.jsonl"));
}

TEST(ChildRun, EverySeedCooksEveryDishToItsEndScene) {
    const struct {
        const char* seed;
        std::vector<std::string> adsSetUp;
    } runs[] = {
        {"24", {"--offline"}},
        {"3", {"--offline"}},
        {"40", {"--ads", "fill"}},
        {"15", {"--ads", "fail"}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(std::string("seed ") + run.seed + " " + run.adsSetUp.back());
        ScratchFolder data;
        const LauncherResult result = runChild(run.seed, data, run.adsSetUp);
        const std::string report = reportWithoutTimings(result.standardOutput, "child");
        EXPECT_EQ(result.exitStatus, 0) << report << result.standardError;
        EXPECT_NE(report.find("child: passed"), std::string::npos) << report;
        // Past the splash, the promotion and the main menu, through the kitchen and the dish
        // selection, each dish in turn.
        for (const char* dish : {"juice", "noodles", "cake"}) {
            EXPECT_NE(report.find(std::string("child: end scene ") + dish + " at "),
                      std::string::npos)
                << dish << "\n"
                << report;
        }
    }
}

TEST(ChildRun, TheGameQuittingUnderTheChildFailsTheRunAndSaysSo) {
    // The child holds the back key back where it would quit; a script presses it anyway,
    // on the main menu, which has no back button.
    ScratchFolder data;
    // Seed 24 shows the main menu from 4.1 s to 5.3 s of game time.
    const std::string script = data.write("quit.script", "wait 4.4\nkey back\nwait 2\n");
    const LauncherResult result = runChild("24", data, {"--offline", "--script", script});
    EXPECT_EQ(result.exitStatus, 1) << result.standardOutput << result.standardError;
    EXPECT_NE(result.standardOutput.find("child: FAILED: the game quit"), std::string::npos)
        << result.standardOutput;
}

}  // namespace
}  // namespace e2e
