// A new player's first start, as the desktop host logs it: until the privacy notice is
// accepted no analytics and no ad request reaches the host, only the services' set-up and
// the host's answers to queries; accepting sends what waited, in the order it was made.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostLog.h"
#include "LauncherProcess.h"

namespace e2e {
namespace {

const std::set<std::string> kSentBeforeAcceptance = {
    "GAStartServices", "setAppId",         "setAppSignature",        "startSession",
    "isSignedIn",      "NetworkIsPresent", "isApplicationInstalled",
};
constexpr double kAcceptTapSeconds = 8.0;  // storage_accept.script taps accept here

struct LoggedCall {
    double seconds;
    std::string method;
};

std::vector<LoggedCall> loggedCalls(const std::string& hostLog) {
    std::vector<LoggedCall> calls;
    std::istringstream lines(hostLog);
    for (std::string line; std::getline(lines, line);) {
        const auto methodAt = line.find("\"method\":\"") + 10;
        calls.push_back({std::stod(line.substr(line.find("\"t\":") + 4)),
                         line.substr(methodAt, line.find('"', methodAt) - methodAt)});
    }
    return calls;
}

std::string hostLogOfRun(const ScratchFolder& folder, const char* script) {
    const LauncherResult run =
        runLauncher({"--headless", "--draw", "shots", "--offline", "--data-dir", folder / "data",
                     "--script", std::string(PLUMCREST_SOURCE_DIR) + "/tests/e2e/" + script});
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    return readFile(folder / "data/host.jsonl");
}

TEST(PrivacyFirstStart, NothingIsSentUntilAcceptedAndThenAllThatWaitedInOrder) {
    ScratchFolder unanswered;
    const std::string neverAccepted = hostLogOfRun(unanswered, "privacy_unanswered.script");
    ASSERT_FALSE(neverAccepted.empty());
    for (const LoggedCall& call : loggedCalls(neverAccepted)) {
        EXPECT_TRUE(kSentBeforeAcceptance.count(call.method))
            << call.method << " reached the host at " << call.seconds << " s, unaccepted";
    }
    EXPECT_TRUE(analyticsCalls(neverAccepted, true).empty());

    ScratchFolder accepting;
    const std::string accepted = hostLogOfRun(accepting, "storage_accept.script");
    for (const LoggedCall& call : loggedCalls(accepted)) {
        if (call.seconds < kAcceptTapSeconds) {
            EXPECT_TRUE(kSentBeforeAcceptance.count(call.method))
                << call.method << " reached the host at " << call.seconds << " s, before accept";
        }
    }
    // The screens and the tap seen before acceptance, in the order they happened.
    const std::vector<std::string> expected = {"GASendScreenMeasure:Home Screen",
                                               "GASendScreenMeasure:CrossPromoX Scene",
                                               "GASendEvent:CrossPromoX|Scene>PlayNow|Clicked"};
    EXPECT_EQ(analyticsCalls(accepted), expected);

    // A later start holds nothing: the main menu's screen view goes at launch.
    const std::string laterStart = hostLogOfRun(accepting, "privacy_unanswered.script");
    const std::vector<LoggedCall> laterCalls = loggedCalls(laterStart.substr(accepted.size()));
    ASSERT_GE(laterCalls.size(), 2u);
    EXPECT_EQ(laterCalls[1].method, "GASendScreenMeasure");
    EXPECT_EQ(laterCalls[1].seconds, 0.0);
}

}  // namespace
}  // namespace e2e
