// The hold in front of the host while a new player's privacy notice is unanswered: every
// bridge operation of the table through the hold's host over the JNI backend and the
// recording host, armed, then released.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BridgeCases.h"
#include "LoggedJvmHostTest.h"
#include "safety/ConsentHold.h"

namespace {

using bridgecases::BridgeCase;
using bridgecases::bridgeCases;
using jvmhost::RecordedCall;

// What may reach the host before acceptance: set-up, the host's answers to queries, and
// what stays on the device or is asked for by a grown-up behind the gate.
const std::set<std::string> kSentBeforeAcceptance = {
    "GAStartServices",
    "flurryStartSession",
    "PN_setupLocalNotifications",
    "setAppId",
    "setAppSignature",
    "startSession",
    "rateApp",
    "autoRateApp",
    "saveScreenshotToGallery",
    "getSavedScreenshots",
    "viralShare",
    "viralNewsletter",
    "postFBStory",
    "NetworkIsPresent",
    "isApplicationInstalled",
};

std::string describeAll(const std::vector<RecordedCall>& calls) {
    std::string text;
    for (const RecordedCall& call : calls) text += "\n  " + call.describe();
    return text.empty() ? "\n  (no call)" : text;
}

class ConsentHoldTest : public LoggedJvmHostTest {
protected:
    void TearDown() override {
        ConsentHold::release();
        Host::install(nullptr);
        LoggedJvmHostTest::TearDown();
    }
};

TEST_F(ConsentHoldTest, AnalyticsAndAdRequestsWaitAndAcceptanceSendsThemInOrder) {
    ConsentHold::holdUntilAccepted();
    std::vector<RecordedCall> sentAtOnce;
    std::vector<RecordedCall> heldInOrder;
    for (const BridgeCase& c : bridgeCases()) {
        host().reset();
        c.call();
        const std::vector<RecordedCall> calls = host().calls();
        const bool adService = c.expected.className == "AdsHandler" ||
                               c.expected.className == "ChartboostBridge" ||
                               c.expected.method == "requestTapjoy";
        const bool passes = !adService || kSentBeforeAcceptance.count(c.expected.method) > 0;
        if (passes) {
            EXPECT_TRUE(calls.size() == 1 && calls[0] == c.expected)
                << c.operation << " should reach the host at once:" << describeAll(calls);
        } else {
            EXPECT_TRUE(calls.empty())
                << c.operation << " should wait for acceptance:" << describeAll(calls);
            heldInOrder.push_back(c.expected);
        }
    }
    ASSERT_FALSE(heldInOrder.empty());
    EXPECT_EQ(ConsentHold::heldCount(), heldInOrder.size());

    host().reset();
    ConsentHold::release();
    EXPECT_EQ(host().calls(), heldInOrder) << "sent:" << describeAll(host().calls());
    EXPECT_EQ(ConsentHold::heldCount(), 0u);

    // Once accepted, nothing waits any more.
    host().reset();
    GoogleAnalyticsX::GA_sendEvent("Engagement", "Button", "Home");
    EXPECT_EQ(host().calls().size(), 1u);
}

TEST_F(ConsentHoldTest, WithoutArmingNothingWaits) {
    GoogleAnalyticsX::GA_sendScreenMeasurement("Home Screen");
    ChartboostBridge::sharedChartboostBridge()->cacheInterstitial("cb_end_loop");
    EXPECT_EQ(host().calls().size(), 2u);
    EXPECT_EQ(ConsentHold::heldCount(), 0u);
}

}  // namespace
