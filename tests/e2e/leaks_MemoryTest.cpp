// Memory over many play-throughs in one process: the three dish playthrough scripts are
// chained (start-up once, then juice, cake and noodles, each back to the dish choice) and
// repeated. The chained script really plays every dish, and the largest anonymous memory
// the launcher holds between frames after ten rounds is that of one round, give or take
// the allocator's slack. The whole resident peak would count the pages of the libraries
// too, which on a busy machine move by 4 MB from one run of the same script to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "InputScript.h"
#include "LauncherProcess.h"

namespace e2e {
namespace {

constexpr const char* kDishes[] = {"juice", "cake", "noodles"};
constexpr const char* kDishChoiceShot = "shot 02_dish_selection";
// From the end scene its next button leads back to the dish choice.
constexpr const char* kBackToTheDishChoice = "tap 0.865 0.1\nwait 2.5\n";
constexpr std::size_t kManyRounds = 10;
constexpr long kPeakGrowthAllowedKilobytes = 4 * 1024;
// Without the Java host: the VM's heap grows at its own pace, not the game's.
// The end placement is shown or, within three minutes of the last ad, skipped by the cap.
constexpr const char* kEndSceneAdLines[] = {
    "Method: Show | Network: Chartboost | Placement: game_end",
    "Method: Skipped by the cap | Network: Chartboost | Placement: game_end"};
constexpr const char* kNoHostJar = "/nonexistent/plumcrest-host.jar";

// The lines of a dish's play-through with the openings it includes in place.
std::vector<std::string> scriptLines(const std::string& dish) {
    const std::string path =
        std::string(PLUMCREST_SOURCE_DIR) + "/tests/e2e/" + dish + "_playthrough.script";
    std::string script;
    std::string error;
    EXPECT_TRUE(launcher::readInputScriptWithIncludes(path, script, error)) << error;
    std::istringstream text(script);
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

// The commands of `lines` from `begin` to `end`, without comments-only lines and shots.
std::string commands(const std::vector<std::string>& lines, std::size_t begin, std::size_t end) {
    std::string out;
    for (std::size_t i = begin; i < end; ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line[0] == '#' || line.rfind("shot ", 0) == 0) continue;
        out += line + "\n";
    }
    return out;
}

std::size_t dishChoiceLine(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(kDishChoiceShot, 0) == 0) return i;
    return lines.size();
}

// Start-up and kitchen once, then `rounds` times every dish from its card to its end scene.
std::string chainedPlaythroughs(std::size_t rounds) {
    const std::vector<std::string> first = scriptLines(kDishes[0]);
    std::string script = commands(first, 0, dishChoiceLine(first));
    std::string round;
    for (const char* dish : kDishes) {
        const std::vector<std::string> lines = scriptLines(dish);
        round += commands(lines, dishChoiceLine(lines) + 1, lines.size()) + kBackToTheDishChoice;
    }
    for (std::size_t i = 0; i < rounds; ++i) script += round;
    return script + "quit\n";
}

// From the launcher's --timings summary; -1 when it is missing.
long peakAnonymousKilobytes(const LauncherResult& run) {
    constexpr const char* kLine = "timings: anonymous memory between frames, largest ";
    const std::size_t at = run.standardOutput.find(kLine);
    if (at == std::string::npos) return -1;
    return std::strtol(run.standardOutput.c_str() + at + std::strlen(kLine), nullptr, 10);
}

LauncherResult play(const ScratchFolder& folder, std::size_t rounds,
                    const std::map<std::string, std::string>& environment = {}) {
    const std::string script =
        folder.write("rounds" + std::to_string(rounds) + ".script", chainedPlaythroughs(rounds));
    // Filling ad networks: the host's interstitials close themselves, so the taps that
    // follow reach the game.
    return runLauncher({"--headless", "--offline", "--ads", "fill", "--draw", "shots", "--timings",
                        "--data-dir", folder / ("data" + std::to_string(rounds)), "--shots",
                        folder / "shots", "--script", script},
                       environment);
}

TEST(LeaksMemory, TheChainedScriptPlaysEveryDishEveryRound) {
    ScratchFolder folder;
    const LauncherResult run = play(folder, 2);
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    const std::string hostLog = readFile(folder / "data2/host.jsonl");
    std::size_t endScenes = 0;
    for (std::size_t at = 0; (at = hostLog.find("\"End Game\"", at)) != std::string::npos; ++at)
        ++endScenes;
    EXPECT_EQ(endScenes, 2u * std::size(kDishes)) << "a dish did not reach its end scene";
}

TEST(LeaksMemory, PeakMemoryStaysFlatOverManyPlaythroughs) {
    ScratchFolder folder;
    const std::map<std::string, std::string> noHost = {{"PLUMCREST_HOST_JAR", kNoHostJar}};
    const LauncherResult one = play(folder, 1, noHost);
    ASSERT_EQ(one.exitStatus, 0);
    const long oneRound = peakAnonymousKilobytes(one);
    ASSERT_GT(oneRound, 0) << "no memory line in the launcher's --timings summary";
    const LauncherResult many = play(folder, kManyRounds, noHost);
    ASSERT_EQ(many.exitStatus, 0);
    const long manyRounds = peakAnonymousKilobytes(many);
    // Without a host the end scenes show in the ad service's log instead.
    std::size_t endScenes = 0;
    for (const char* line : kEndSceneAdLines) {
        for (std::size_t at = 0; (at = many.standardError.find(line, at)) != std::string::npos;
             ++at)
            ++endScenes;
    }
    EXPECT_EQ(endScenes, kManyRounds * std::size(kDishes)) << "a dish did not reach its end scene";
    EXPECT_LE(manyRounds - oneRound, kPeakGrowthAllowedKilobytes)
        << "largest anonymous memory between frames: " << oneRound << " kB after one round, "
        << manyRounds << " kB after " << kManyRounds;
}

}  // namespace
}  // namespace e2e
