// The launcher run headless as a process: start-up reaches the host in order, scripts
// that cannot be run stop with exit 2 naming the line, and shots are real PNG files.
#include <gtest/gtest.h>

#include <sstream>

#include "LauncherProcess.h"

namespace e2e {
namespace {

// The "method" of every line of a host log, in order.
std::vector<std::string> hostMethods(const std::string& hostLog) {
    std::vector<std::string> methods;
    std::istringstream lines(hostLog);
    const std::string key = "\"method\":\"";
    for (std::string line; std::getline(lines, line);) {
        // A line without the key is skipped, so the result can be shorter than the log and its
        // indexes count methods, not log lines.
        const auto start = line.find(key);
        if (start == std::string::npos) continue;
        const auto from = start + key.size();
        // The second argument of substr is a length, so the start is subtracted from the position
        // of the closing quote. If that quote is absent, the length comes out huge and substr cuts
        // it at the end of the line.
        methods.push_back(line.substr(from, line.find('"', from) - from));
    }
    return methods;
}

// Gives the position of the first match, or methods.size() when there is none. An absent method
// therefore sorts after every present one: "a before b" also holds when b was never logged, and a
// test that needs b must check its index against size() as well.
std::size_t indexOf(const std::vector<std::string>& methods, const std::string& method) {
    for (std::size_t i = 0; i < methods.size(); ++i)
        if (methods[i] == method) return i;
    return methods.size();
}

// Width and height from a PNG's IHDR chunk; zero when the bytes are no PNG.
std::pair<unsigned, unsigned> pngSize(const std::string& bytes) {
    // Eight bytes with no zero among them, so building the string from a literal keeps them all.
    // The hex escape ends at the P, which is no hex digit.
    const std::string signature = "\x89PNG\r\n\x1a\n";
    // 24 bytes are 8 of signature, 4 of chunk length, 4 of chunk type and 4 each of width and
    // height. The length is tested first, so the reads at 16 and 20 below stay inside the string.
    if (bytes.size() < 24 || bytes.compare(0, signature.size(), signature) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return {0, 0};
    }
    auto bigEndian = [&bytes](std::size_t at) {
        unsigned value = 0;
        // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
        // bytes already shifted in. The bytes 00 00 03 20 give (3 << 8) | 0x20 = 800.
        for (std::size_t i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {bigEndian(16), bigEndian(20)};
}

TEST(LauncherRun, HeadlessStartUpReachesTheHostInOrder) {
    ScratchFolder data;
    // A later start: a new player's analytics and ad requests wait for the privacy notice.
    data.write("settings.xml",
               "<?xml version=\"1.0\"?>\n<settings>\n  <entry "
               "key=\"PelkoPrivacyPolicy\">true</entry>\n</settings>\n");
    const LauncherResult run =
        runLauncher({"--headless", "--seconds", "3", "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    const std::vector<std::string> methods = hostMethods(readFile(data / "host.jsonl"));
    // An ASSERT, because front() below must not be called on an empty vector.
    ASSERT_FALSE(methods.empty()) << "no host log in " << data.path() << "\n" << run.standardError;
    EXPECT_EQ(methods.front(), "GAStartServices");
    // Analytics first, then the main menu's screen view, then the more-apps cache.
    EXPECT_LT(indexOf(methods, "GAStartServices"), indexOf(methods, "GASendScreenMeasure"));
    EXPECT_LT(indexOf(methods, "GASendScreenMeasure"), indexOf(methods, "cacheMoreApps"));
    // Closes the chain: the comparison above would also hold if cacheMoreApps were missing, since
    // its index would then be methods.size().
    EXPECT_LT(indexOf(methods, "cacheMoreApps"), methods.size());
}

TEST(LauncherRun, AdsOffRunsTheHostWithoutAdSdks) {
    ScratchFolder data;
    const LauncherResult run = runLauncher(
        {"--headless", "--seconds", "0.1", "--ads", "off", "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    const std::vector<std::string> methods = hostMethods(readFile(data / "host.jsonl"));
    // Shows that the host ran and logged. Without it an empty log would satisfy the check for the
    // absent cacheMoreApps just as well.
    EXPECT_LT(indexOf(methods, "GAStartServices"), methods.size());
    EXPECT_EQ(indexOf(methods, "cacheMoreApps"), methods.size())
        << "with --ads off the host has no Chartboost to cache the more-apps wall";
}

TEST(LauncherRun, HeadlessRunsRepeatExactly) {
    ScratchFolder folder;
    const std::string script = folder.write("run.txt", "wait 0.7\nshot end\n");
    std::string hostLogs[2];
    std::string shots[2];
    // Each run gets a data folder of its own, run0 or run1, so nothing the first one saves can
    // change the second. Seed and script are the same for both.
    for (int run = 0; run < 2; ++run) {
        const std::string name = "run" + std::to_string(run);
        const LauncherResult result =
            runLauncher({"--headless", "--seed", "7", "--data-dir", folder / name, "--shots",
                         folder / name, "--script", script});
        ASSERT_EQ(result.exitStatus, 0) << result.standardError;
        hostLogs[run] = readFile(folder / (name + "/host.jsonl"));
        shots[run] = readFile(folder / (name + "/end.png"));
    }
    // Two empty logs would compare equal, so the content is checked before the comparison; the
    // shots are treated the same way.
    EXPECT_FALSE(hostLogs[0].empty());
    EXPECT_EQ(hostLogs[0], hostLogs[1]);
    EXPECT_FALSE(shots[0].empty());
    // Compared inside EXPECT_TRUE so that a failure prints the message and not the raw bytes of
    // two PNG files.
    EXPECT_TRUE(shots[0] == shots[1]) << "the same script drew different frames";
}

TEST(LauncherRun, MalformedScriptLineStopsTheRunNamingTheLine) {
    ScratchFolder folder;
    // The tap on the third line lacks its second coordinate. The comment line before it counts
    // too, which is why the error is expected at play.txt:3.
    const std::string script = folder.write("play.txt", "wait 0.1\n# a comment\ntap 0.5\nquit\n");
    const LauncherResult run =
        runLauncher({"--headless", "--data-dir", folder / "data", "--script", script});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.standardError.find("play.txt:3:"), std::string::npos) << run.standardError;
    EXPECT_FALSE(std::filesystem::exists(folder / "data/host.jsonl"))
        << "a script that cannot run must stop before the game starts";
}

TEST(LauncherRun, RefusesUnknownOptionsWithTheUsage) {
    const LauncherResult run = runLauncher({"--headless", "--fullscreen"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.standardError.find("--fullscreen"), std::string::npos) << run.standardError;
    EXPECT_NE(run.standardError.find("usage: plumcrest"), std::string::npos) << run.standardError;
}

TEST(LauncherRun, ShotWritesAPngOfTheFrame) {
    ScratchFolder folder;
    const std::string script = folder.write("shots.txt", "wait 0.5\nshot menu\nquit\n");
    const LauncherResult run =
        runLauncher({"--headless", "--size", "800x600", "--draw", "shots", "--data-dir",
                     folder / "data", "--shots", folder / "shots", "--script", script});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    // The size comes from the file's own header, so this ties --size to the picture written and
    // also fails on a file that is no PNG, which reads as 0 x 0.
    EXPECT_EQ(pngSize(readFile(folder / "shots/menu.png")), std::make_pair(800u, 600u));
}

TEST(LauncherRun, RunsWithoutAHostWhenNoneCanStart) {
    ScratchFolder data;
    // The variable names a jar that this test never creates, so no host can start from it. The run
    // must still end with 0, and the missing host.jsonl shows that no host wrote a log.
    const LauncherResult run =
        runLauncher({"--headless", "--seconds", "1", "--data-dir", data.path().string()},
                    {{"PLUMCREST_HOST_JAR", (data / "missing.jar")}});
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_FALSE(std::filesystem::exists(data / "host.jsonl"));
}

}  // namespace
}  // namespace e2e
