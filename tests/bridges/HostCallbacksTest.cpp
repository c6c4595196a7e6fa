// Every native callback, called from Java through the symbol the library exports: the
// sign-in, installed-app, message-box and cloud-data reports, the ad events and the
// Chartboost bridge's notifications.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LoggedJvmHostTest.h"
#include "ads/ChartboostBridge.h"
#include "ads/PelkoAdServiceX.h"
#include "ads/PelkoHouseAdsX.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "promo/CrossPromoX.h"
#include "support/jvm_host.h"

namespace {

using jvmhost::kAdsHandlerClass;
using jvmhost::kChartboostBridgeClass;
using jvmhost::kGameCenterClass;

// The braces zero the whole union, so the bytes that a jint does not cover are defined as well.
jvalue integer(jint value) {
    jvalue argument{};
    argument.i = value;
    return argument;
}

// Also used with a null pointer, which reaches Java as a null reference.
jvalue object(jobject value) {
    jvalue argument{};
    argument.l = value;
    return argument;
}

// Java code calls the exported natives here, so the direction is the reverse of the bridge tests:
// the effects are looked up in the log, the recorded message boxes and the shared ad and promotion
// objects.
class HostCallbacksTest : public LoggedJvmHostTest {
protected:
    void SetUp() override {
        LoggedJvmHostTest::SetUp();
        // The record of shown boxes belongs to the engine and not to the fixture, so it would
        // carry over from test to test.
        engine::clearShownMessageBoxes();
        CrossPromoX::sharedCrossPromoX()->isSignInAnswered = false;
    }
    // Calls the native from Java; fails the test if Java threw (an unbound native throws
    // UnsatisfiedLinkError).
    void callFromJava(const char* classPath, const char* method, const char* signature,
                      const std::vector<jvalue>& arguments = {}) {
        // The call returns a text that is empty when Java threw nothing; otherwise the failure
        // message shows it. The test goes on after a failure, so one unbound native does not hide
        // the next.
        EXPECT_EQ(host().callStaticVoid(classPath, method, signature, arguments), "")
            << method << signature;
    }
    jobject text(const std::optional<std::string>& utf8) { return host().javaString(utf8); }
};

// Only 0 and 1 settle the question. Status 2 is logged but leaves it open, and values outside the
// three known ones, such as 7 and -1, do nothing at all.
TEST_F(HostCallbacksTest, SignInStatusReachesTheCrossPromotionOnlyForConnectedOrFailed) {
    struct StatusCase {
        int status;
        std::vector<std::string> expectedLog;
        bool answered;
    };
    const StatusCase cases[] = {
        {0, {"GPS>> status connected"}, true},
        {1, {"GPS>> status failed"}, true},
        {2, {"GPS>> status suspended"}, false},
        {7, {}, false},
        {-1, {}, false},
    };
    for (const StatusCase& c : cases) {
        logged.clear();
        // Cleared for each case, or the answer given by status 0 would make the later cases look
        // answered too.
        CrossPromoX::sharedCrossPromoX()->isSignInAnswered = false;
        callFromJava(kAdsHandlerClass, "signInStatus", "(I)V", {integer(c.status)});
        EXPECT_EQ(logged, c.expectedLog) << "status " << c.status;
        EXPECT_EQ(CrossPromoX::sharedCrossPromoX()->isSignInAnswered, c.answered)
            << "status " << c.status;
    }
}

TEST_F(HostCallbacksTest, InstalledAppReportOnlyLogs) {
    // The number is taken as a truth value: 5 logs TRUE and 0 logs FALSE. The line with the result
    // comes before the one that notes the call, and neither call has any other effect in the log.
    callFromJava(kAdsHandlerClass, "checkApplicationInstalled", "(I)V", {integer(5)});
    callFromJava(kAdsHandlerClass, "checkApplicationInstalled", "(I)V", {integer(0)});
    const std::vector<std::string> expected = {"isAppInstalled TRUE!", "isAppInstalled called!",
                                               "isAppInstalled FALSE!", "isAppInstalled called!"};
    EXPECT_EQ(logged, expected);
}

TEST_F(HostCallbacksTest, MessageBoxNeedsBothTitleAndMessage) {
    const char* signature = "(Ljava/lang/String;Ljava/lang/String;)V";
    callFromJava(kAdsHandlerClass, "showNativeMessageBox", signature,
                 {object(text("Günther's title")), object(text("Nachricht \xF0\x9F\x8E\x82"))});
    callFromJava(kAdsHandlerClass, "showNativeMessageBox", signature,
                 {object(text("title")), object(nullptr)});
    callFromJava(kAdsHandlerClass, "showNativeMessageBox", signature,
                 {object(nullptr), object(text("message"))});
    // Three calls but one box. The check stops the test on another count, because the lines below
    // read box 0.
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u) << "a null title or message shows nothing";
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "Günther's title");
    EXPECT_EQ(engine::shownMessageBoxes()[0].message, "Nachricht \xF0\x9F\x8E\x82");
}

// No state remembers an earlier reward: two calls give two boxes and two log lines.
TEST_F(HostCallbacksTest, RewardShowsTheUnlockBoxEveryTime) {
    callFromJava(kAdsHandlerClass, "rewardUser", "()V");
    callFromJava(kAdsHandlerClass, "rewardUser", "()V");
    ASSERT_EQ(engine::shownMessageBoxes().size(), 2u);
    for (const engine::ShownMessageBox& box : engine::shownMessageBoxes()) {
        EXPECT_EQ(box.title, "Character Unlocked");
        EXPECT_EQ(box.message, "Success !!");
    }
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Reward Called!"), 2);
}

TEST_F(HostCallbacksTest, AdLoadReportsReachTheAdService) {
    // The service must have its lists before the reports arrive, as they decide which network is
    // tried after a failure.
    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_Initialize();
    // The numbers identify networks, as the expected lines show: 8 is AdMob, 2 Leadbolt, 5 Heyzap
    // and 6 Chartboost.
    callFromJava(kAdsHandlerClass, "bannerLoaded", "(I)V", {integer(8)});
    callFromJava(kAdsHandlerClass, "bannerFailedToLoad", "(I)V", {integer(2)});
    // A failure moves on to another network for the same placement, which is why Heyzap's report
    // for game_start is followed by an Init of Chartboost for game_start.
    callFromJava(kAdsHandlerClass, "interstitialFailedToLoad", "(ILjava/lang/String;)V",
                 {integer(5), object(text("game_start"))});
    // A null placement is accepted and becomes an empty text, so the last expected line ends right
    // after the colon and the space, and no further network is tried.
    callFromJava(kAdsHandlerClass, "interstitialFailedToLoad", "(ILjava/lang/String;)V",
                 {integer(6), object(nullptr)});
    // The log holds lines from other sources too, so only those that begin with the service's name
    // are compared, in their order.
    std::vector<std::string> serviceLines;
    for (const std::string& line : logged) {
        if (line.rfind("Pelko Ad Services", 0) == 0) serviceLines.push_back(line);
    }
    const std::vector<std::string> expected = {
        "Pelko Ad Services | Ad Type: Banner | Method: Loaded | Network: AdMob",
        "Pelko Ad Services | Ad Type: Banner | Method: Failed to Load | Network: Leadbolt",
        "Pelko Ad Services | Ad Type: Banner | Method: Show | Network: House Ads",
        "Pelko Ad Services | Ad Type: Interstistial | Method: Failed to Load | Network: Heyzap | "
        "Placement: game_start",
        "Pelko Ad Services | Ad Type: Interstistial | Method: Init | Network: Chartboost | "
        "Placement: game_start",
        "Pelko Ad Services | Ad Type: Interstistial | Method: Failed to Load | Network: Chartboost "
        "| Placement: ",
    };
    EXPECT_EQ(serviceLines, expected);
    // The failed Leadbolt banner brought up the house banner, which belongs to a shared object and
    // would otherwise still be showing in the next test.
    PelkoHouseAdsX::sharedPelkoHouseAdsX()->PHA_hideHouseBannerAd();
}

// The text and a null are both accepted, and neither leads to a log line or to a call back into
// the host.
TEST_F(HostCallbacksTest, CloudDataIsReadAndDropped) {
    callFromJava(kGameCenterClass, "cloudDataReceived", "(ILjava/lang/String;)V",
                 {integer(3), object(text("saved ✓"))});
    callFromJava(kGameCenterClass, "cloudDataReceived", "(ILjava/lang/String;)V",
                 {integer(0), object(nullptr)});
    EXPECT_TRUE(logged.empty());
    EXPECT_TRUE(host().calls().empty());
}

// Turns each notification into one short text, with the location where there is one, so that the
// kind, the order and the argument are all checked by comparing a single list.
class RecordingDelegate : public ChartboostBridgeDelegate {
public:
    void didCacheInterstitial(const std::string& location) override { add("cache " + location); }
    void didFailToLoadInterstitial(const std::string& location) override {
        add("fail " + location);
    }
    void didDismissInterstitial(const std::string& location) override {
        add("dismiss " + location);
    }
    void didCloseInterstitial(const std::string& location) override { add("close " + location); }
    void didClickInterstitial(const std::string& location) override { add("click " + location); }
    void didCacheMoreApps() override { add("cache more apps"); }
    void didFailToLoadMoreApps() override { add("fail more apps"); }
    void didDismissMoreApps() override { add("dismiss more apps"); }
    void didCloseMoreApps() override { add("close more apps"); }
    void didClickMoreApps() override { add("click more apps"); }
    std::vector<std::string> events;

private:
    void add(const std::string& event) { events.push_back(event); }
};

TEST_F(HostCallbacksTest, ChartboostNotificationsReachOnlyAnInstalledDelegate) {
    const char* locationNatives[] = {"didCacheInterstitial", "didFailToLoadInterstitial",
                                     "didDismissInterstitial", "didCloseInterstitial",
                                     "didClickInterstitial"};
    const char* moreAppsNatives[] = {"didCacheMoreApps", "didFailToLoadMoreApps",
                                     "didDismissMoreApps", "didCloseMoreApps", "didClickMoreApps"};
    // Sends the five notifications with a location and then the five without, always in array
    // order; the expected list further down depends on that order.
    const auto notifyAll = [&] {
        for (const char* name : locationNatives) {
            callFromJava(kChartboostBridgeClass, name, "(Ljava/lang/String;)V",
                         {object(text("cb_rev_loop"))});
        }
        for (const char* name : moreAppsNatives) callFromJava(kChartboostBridgeClass, name, "()V");
    };

    ChartboostBridge* bridge = ChartboostBridge::sharedChartboostBridge();
    // The bridge is shared by the process, so a delegate left installed by an earlier test would
    // be noticed here. Stopping at this point keeps the first round from calling into it.
    ASSERT_EQ(bridge->delegate(), nullptr) << "the bridge starts without a delegate";
    // This round has nobody to report to and has to pass without a Java exception. The expected
    // list holds one round only, so nothing may be kept back and delivered once a delegate is set.
    notifyAll();

    RecordingDelegate delegate;
    bridge->setDelegate(&delegate);
    notifyAll();
    // The delegate lives on this test's stack and the bridge outlives it, so the pointer must be
    // taken back before the function ends.
    bridge->setDelegate(nullptr);
    const std::vector<std::string> expected = {
        "cache cb_rev_loop", "fail cb_rev_loop", "dismiss cb_rev_loop", "close cb_rev_loop",
        "click cb_rev_loop", "cache more apps",  "fail more apps",      "dismiss more apps",
        "close more apps",   "click more apps"};
    EXPECT_EQ(delegate.events, expected);
}

}  // namespace
