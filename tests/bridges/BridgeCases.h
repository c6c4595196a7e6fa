// Every bridge operation of the game with the one host call it makes: the table the bridge
// tests run against each host backend (bridgeBackends) and the desktop host alike. A case
// calls what the game calls (the wrapper); the expected call is named as the Java host
// names it (class, method, JNI signature, arguments), which a backend's recorder matches.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ads/ChartboostBridge.h"
#include "ads/PelkoAdServiceX.h"
#include "ads/networks/AdColonyX.h"
#include "ads/networks/AdMobX.h"
#include "ads/networks/Airpush.h"
#include "ads/networks/AppNextX.h"
#include "ads/networks/FlurryX.h"
#include "ads/networks/HeyZapX.h"
#include "ads/networks/InMobiX.h"
#include "ads/networks/LeadboltX.h"
#include "ads/networks/MobileCoreX.h"
#include "ads/networks/NativeXX.h"
#include "ads/networks/PlayHavenX.h"
#include "ads/networks/StartAppX.h"
#include "ads/networks/TapjoyX.h"
#include "ads/networks/VungleX.h"
#include "host/FacebookX.h"
#include "host/GameCenter.h"
#include "host/GoogleAnalyticsX.h"
#include "host/Host.h"
#include "host/JniHost.h"
#include "host/PelkoNotificationsX.h"
#include "host/PelkoReachabilityX.h"
#include "host/RateX.h"
#include "host/ScreenshotX.h"
#include "host/ViralX.h"
#include "support/jvm_host.h"

namespace bridgecases {

using jvmhost::RecordedCall;

// A JNI signature lists the parameter types in parentheses and then the result type. A class is
// written as L, its path with slashes, and a semicolon; V means no result. This one is for a
// method that takes one string and returns nothing. The signature is part of the expected call, so
// a case with the right method and arguments still fails if it differs.
inline constexpr const char* kText = "(Ljava/lang/String;)V";
// No parameters and no result. A query without parameters has its own signature in the table, such
// as "()Z" for a boolean, "()I" for an int or "()Ljava/lang/String;" for a string.
inline constexpr const char* kNone = "()V";
// Three strings in a row need no separator, since the semicolon ends each class name. Analytics
// events and the viral share use it.
inline constexpr const char* kThreeTexts =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// A backend of the host interface the table runs against; make() gives the object to
// install before the cases.
struct BridgeBackend {
    // Serves both as the printed form of the parameter and as the end of each test's name, so it
    // must be unique in the list and made of letters, digits and underscores, as GoogleTest
    // requires. The pointer is not owned; a string literal lives long enough.
    const char* name;
    // A function rather than a finished object, because GoogleTest copies its parameters and a
    // unique_ptr cannot be copied. It also gives each test a backend of its own. The caller owns
    // the result and hands it on to Host::install.
    std::function<std::unique_ptr<Host>()> make;
};

// Names the backend in test output.
inline void PrintTo(const BridgeBackend& backend, std::ostream* out) {
    *out << backend.name;
}

// The list that BridgeCallsTest is instantiated over. Each entry added here makes the whole suite
// run once more with that backend, and the table of cases needs no change, provided that the
// backend's calls reach the same recorder in the form the table expects.
inline std::vector<BridgeBackend> bridgeBackends() {
    // The lambda returns a unique_ptr to JniHost, which the std::function converts to a unique_ptr
    // to Host.
    return {{"Jni", [] { return std::make_unique<JniHost>(); }}};
}

// One row of the table: what to call and the single call that must reach the host. Rows are
// independent of each other, since the tests clear the recorder between rows or look only at the
// total, so a new row may go anywhere.
struct BridgeCase {
    // Used only in failure messages. When a wrapper has several rows, or a row is there for a
    // special point such as a dropped argument or a negative slot, the text says so, since the
    // wrapper's name alone would not tell which row failed.
    const char* operation;
    // Runs the wrapper with fixed arguments and drops any result; the results are checked by
    // separate tests. It has to work when repeated, because several tests run the whole table in
    // one process, and also on a host that has none of the methods. It must lead to exactly one
    // host call, or the comparison fails.
    std::function<void()> call;
    // Compared as a whole: class, method, signature and arguments in order. Arguments are held as
    // text whatever their Java type, so an int or a long is written in decimal. postScore("best",
    // 42) is expected as {"best", "42"}, and a notification delay of -3 as "-3"; the signature is
    // what tells the number from a string.
    RecordedCall expected;
};

// Builds an expected call on the Java class AdsHandler, which takes the general services such as
// analytics, rating, sharing and network status as well as the ad networks. With no arguments
// given the list is empty, which is what a method without parameters must record.
inline RecordedCall ads(const char* method, const char* signature,
                        std::vector<std::optional<std::string>> arguments = {}) {
    // The braces fill the record in the order class, method, signature, arguments. The list was
    // taken by value, so it can be moved into the record.
    return {"AdsHandler", method, signature, std::move(arguments)};
}

// The same for the Java class GameCenter. The class matters where two have a method of the same
// name: isGameInstalled must reach isApplicationInstalled here, while PAS_isApplicationInstalled
// must reach the one on AdsHandler.
inline RecordedCall games(const char* method, const char* signature,
                          std::vector<std::optional<std::string>> arguments = {}) {
    return {"GameCenter", method, signature, std::move(arguments)};
}

// The same for the Java class ChartboostBridge. Two rows get here through PelkoAdServiceX: its
// PAS_CB_InitMoreApps must end in the same cacheMoreApps call as the bridge's own method, and
// PAS_CB_ShowMoreApps in the same showMoreApps call.
inline RecordedCall chartboost(const char* method, const char* signature,
                               std::vector<std::optional<std::string>> arguments = {}) {
    return {"ChartboostBridge", method, signature, std::move(arguments)};
}

// Gives the whole table, which is built once, on the first call, and then shared by every test in
// the program. Some wrappers take more than they pass on, and their rows expect only what arrives:
// saveScreenshotToGallery("plumcrest", 1024, 768) sends just the name, AdColonyX::initialize only
// its first argument and PH_Initalize only its third. Rows for EngineActivity spell out the full
// record, as they have no helper.
inline const std::vector<BridgeCase>& bridgeCases() {
    // Some rows guard a conversion. InMobi slots are ints that travel as a Java long (J), so -5
    // must arrive as "-5"; widened without its sign it would be 4294967291. The largest and lowest
    // int check both ends, the lowest written as -2147483647 - 1 because 2147483648 does not fit
    // an int literal. The non-ASCII event holds a character of four UTF-8 bytes, a form that JNI's
    // own modified UTF-8 does not have, so passing the bytes straight through JNI's string
    // functions would not do.
    static const std::vector<BridgeCase> cases = {
        // Services of the host.
        {"GA_initServices", [] { GoogleAnalyticsX::GA_initServices("UA-12345678-01"); },
         ads("GAStartServices", kText, {"UA-12345678-01"})},
        {"GA_sendScreenMeasurement",
         [] { GoogleAnalyticsX::GA_sendScreenMeasurement("Main Menu"); },
         ads("GASendScreenMeasure", kText, {"Main Menu"})},
        {"GA_sendEvent", [] { GoogleAnalyticsX::GA_sendEvent("Engagement", "Button", "Home"); },
         ads("GASendEvent", kThreeTexts, {"Engagement", "Button", "Home"})},
        {"GA_sendEvent non-ASCII",
         [] { GoogleAnalyticsX::GA_sendEvent("Küche", "ボタン", "cake \xF0\x9F\x8E\x82"); },
         ads("GASendEvent", kThreeTexts, {"Küche", "ボタン", "cake \xF0\x9F\x8E\x82"})},
        {"rateApp", [] { RateX::rateApp(""); }, ads("rateApp", kText, {""})},
        {"autoRateApp", [] { RateX::autoRateApp("later"); }, ads("autoRateApp", kText, {"later"})},
        {"saveScreenshotToGallery passes the name only",
         [] { ScreenshotX::saveScreenshotToGallery("plumcrest", 1024, 768); },
         ads("saveScreenshotToGallery", kText, {"plumcrest"})},
        {"savedScreenshots asks for the name's photos",
         [] { Host::current().savedScreenshots("plumcrest"); },
         ads("getSavedScreenshots", "(Ljava/lang/String;)Ljava/lang/String;", {"plumcrest"})},
        {"viralShare", [] { ViralX::viralShare("one", "two", "three"); },
         ads("viralShare", kThreeTexts, {"one", "two", "three"})},
        {"viralNewsletter", [] { ViralX::viralNewsletter(); }, ads("viralNewsletter", kNone)},
        {"FB_postWithLatestImage", [] { FacebookX::FB_postWithLatestImage("my cake"); },
         ads("postFBStory", kText, {"my cake"})},
        {"PN_setupLocalNotifications",
         [] { PelkoNotificationsX::PN_setupLocalNotifications("title", "body", -3); },
         ads("PN_setupLocalNotifications", "(Ljava/lang/String;Ljava/lang/String;I)V",
             {"title", "body", "-3"})},
        {"ReturnNetworkStatus", [] { PelkoReachabilityX::ReturnNetworkStatus(); },
         ads("NetworkIsPresent", "()I")},
        {"PAS_isApplicationInstalled",
         [] { PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_isApplicationInstalled("com.a.b"); },
         ads("isApplicationInstalled", "(Ljava/lang/String;)Z", {"com.a.b"})},
        // Google Play Games.
        {"login", [] { GameCenter::login(); }, games("login", kNone)},
        {"signIn", [] { GameCenter::signIn(); }, games("signIn", kNone)},
        {"signOut", [] { GameCenter::signOut(); }, games("signOut", kNone)},
        {"isSignedIn", [] { GameCenter::isSignedIn(); }, games("isSignedIn", "()Z")},
        {"getUserEmailAddress", [] { GameCenter::getUserEmailAddress(); },
         games("getUserEmailAddress", "()Ljava/lang/String;")},
        {"getUserGPAuthToken", [] { GameCenter::getUserGPAuthToken(); },
         games("getUserGPAuthToken", "()Ljava/lang/String;")},
        {"showAchievements", [] { GameCenter::showAchievements(); },
         games("showAchievements", "()Z")},
        {"postAchievement", [] { GameCenter::postAchievement("first_cake", 100); },
         games("postAchievement", "(Ljava/lang/String;I)V", {"first_cake", "100"})},
        {"clearAllAchievements", [] { GameCenter::clearAllAchievements(); },
         games("clearAllAchievements", kNone)},
        {"showScores", [] { GameCenter::showScores(); }, games("showScores", "()Z")},
        {"postScore", [] { GameCenter::postScore("best", 42); },
         games("postScore", "(Ljava/lang/String;I)V", {"best", "42"})},
        {"clearAllScores", [] { GameCenter::clearAllScores(); }, games("clearAllScores", kNone)},
        {"isGameInstalled", [] { GameCenter::isGameInstalled("com.x.y"); },
         games("isApplicationInstalled", "(Ljava/lang/String;)Z", {"com.x.y"})},
        // Ad networks.
        {"AdColonyX::initialize passes the app id only",
         [] { AdColonyX::initialize("app123456789012", "end_loop"); },
         ads("adcolonyInitialize", kText, {"app123456789012"})},
        {"AdColonyX::playVideoAd", [] { AdColonyX::playVideoAd("zone"); },
         ads("adcolonyPlayVideo", kText, {"zone"})},
        {"AM_initInterstial", [] { AdMobX::AM_initInterstial("unit"); },
         ads("adMobInitializeInterstaial", kText, {"unit"})},
        {"AM_presentInterstial", [] { AdMobX::AM_presentInterstial(); },
         ads("adMobPresentInterstaial", kNone)},
        {"AM_initBanner passes the unit only", [] { AdMobX::AM_initBanner("a1b2c3d4e5f6a7b", 0); },
         ads("adMobInitializeBanner", kText, {"a1b2c3d4e5f6a7b"})},
        {"AM_hideBanner", [] { AdMobX::AM_hideBanner(); }, ads("adMobHideBanner", kNone)},
        {"startAirpushSmartAds", [] { Airpush::startAirpushSmartAds(); },
         ads("startAirPushSmartAds", kNone)},
        {"startAirpushAllAds", [] { Airpush::startAirpushAllAds(); },
         ads("startAirPushAllAds", kNone)},
        {"AN_initInterstial", [] { AppNextX::AN_initInterstial(); },
         ads("initAppNextInterstitial", kNone)},
        {"AN_presentInterstial", [] { AppNextX::AN_presentInterstial(); },
         ads("showAppNextInterstitial", kNone)},
        {"FlurryX::startSession", [] { FlurryX::startSession("key"); },
         ads("flurryStartSession", kText, {"key"})},
        {"FlurryX::logEvent", [] { FlurryX::logEvent("event"); },
         ads("flurryLogEvent", kText, {"event"})},
        {"FlurryX::initializeAds", [] { FlurryX::initializeAds(); },
         ads("flurryAdsInitializeAds", kNone)},
        {"FlurryX::fetchAdsForSpace", [] { FlurryX::fetchAdsForSpace("VIDEO_AD_SPACE"); },
         ads("flurryAdsFetchAdsForSpace", kText, {"VIDEO_AD_SPACE"})},
        {"FlurryX::displayAdsForSpace", [] { FlurryX::displayAdsForSpace("VIDEO_AD_SPACE"); },
         ads("flurryAdsDisplayAdsForSpace", kText, {"VIDEO_AD_SPACE"})},
        {"FlurryX::removeAdsForSapce", [] { FlurryX::removeAdsForSapce("VIDEO_AD_SPACE"); },
         ads("flurryAdsForSpaceJNI", kText, {"VIDEO_AD_SPACE"})},
        {"HZ_InitInterstitial", [] { HeyZapX::HZ_InitInterstitial("main_menu", 123456789); },
         ads("initHZInterstitial", "(Ljava/lang/String;I)V", {"main_menu", "123456789"})},
        {"HZ_ShowInterstitial", [] { HeyZapX::HZ_ShowInterstitial("main_menu"); },
         ads("showHZInterstitial", kText, {"main_menu"})},
        {"HZ_InitIncentiveAd", [] { HeyZapX::HZ_InitIncentiveAd(); },
         ads("initHZIncentivizedAd", kNone)},
        {"HZ_ShowIncentiveAd", [] { HeyZapX::HZ_ShowIncentiveAd(); },
         ads("showHZIncentivizedAd", kNone)},
        {"IM_initInterstitial slot as a long", [] { InMobiX::IM_initInterstitial("prop", 5); },
         ads("IM_InitInterstitial", "(Ljava/lang/String;J)V", {"prop", "5"})},
        {"IM_initInterstitial negative slot sign-extended",
         [] { InMobiX::IM_initInterstitial("prop", -5); },
         ads("IM_InitInterstitial", "(Ljava/lang/String;J)V", {"prop", "-5"})},
        {"IM_showInterstitial", [] { InMobiX::IM_showInterstitial(); },
         ads("IM_ShowInterstitial", kNone)},
        {"IM_refreshInterstitial", [] { InMobiX::IM_refreshInterstitial(); },
         ads("IM_RefreshInterstitial", kNone)},
        {"IM_initBanenr largest slot", [] { InMobiX::IM_initBanenr("prop", 2147483647); },
         ads("IM_InitBanner", "(Ljava/lang/String;J)V", {"prop", "2147483647"})},
        {"IM_initBanenr lowest slot", [] { InMobiX::IM_initBanenr("prop", -2147483647 - 1); },
         ads("IM_InitBanner", "(Ljava/lang/String;J)V", {"prop", "-2147483648"})},
        {"LeadboltX::startAds", [] { LeadboltX::startAds("111111111"); },
         ads("startLeadBoltServices", kText, {"111111111"})},
        {"LeadboltX::hideBannerAds", [] { LeadboltX::hideBannerAds(); },
         ads("hideLeadBoltBannerAd", kNone)},
        {"LeadboltX::startNotificationAds", [] { LeadboltX::startNotificationAds("222222222"); },
         ads("startLeadBoltPushServices", kText, {"222222222"})},
        {"LeadboltX::pauseNotificationAds", [] { LeadboltX::pauseNotificationAds("222222222"); },
         ads("pauseLeadBoltPushServices", kText, {"222222222"})},
        {"LeadboltX::resumeNotificationAds", [] { LeadboltX::resumeNotificationAds("222222222"); },
         ads("resumeLeadBoltPushServices", kText, {"222222222"})},
        {"LeadboltX::startAppWallAds", [] { LeadboltX::startAppWallAds("333333333"); },
         ads("startLeadBoltAppWallServices", kText, {"333333333"})},
        {"MC_showStickeez", [] { MobileCoreX::MC_showStickeez(); },
         ads("showMobileCoreStickeez", kNone)},
        {"MC_presentInterstial", [] { MobileCoreX::MC_presentInterstial(); },
         ads("showMobileCoreInterstitial", kNone)},
        {"NX_fetchNativeXAd", [] { NativeXX::NX_fetchNativeXAd("main_menu"); },
         ads("fetchNativeXAd", kText, {"main_menu"})},
        {"NX_showNativeXAd", [] { NativeXX::NX_showNativeXAd("main_menu"); },
         ads("showNativeXAd", kText, {"main_menu"})},
        {"PH_Initalize passes the placement only",
         [] { PlayHavenX::PH_Initalize("token", "secret", "main_menu"); },
         ads("initializePHInterstial", kText, {"main_menu"})},
        {"PM_ShowInterstial", [] { PlayHavenX::PM_ShowInterstial("main_menu"); },
         ads("showPMInterstial", kText, {"main_menu"})},
        {"SA_initInterstial", [] { StartAppX::SA_initInterstial(); },
         ads("initStartAppInterstitial", kNone)},
        {"SA_presentInterstial", [] { StartAppX::SA_presentInterstial(); },
         ads("showStartAppInterstitial", kNone)},
        {"VungleX::initialize", [] { VungleX::initialize("vungle0123456789"); },
         ads("initializeVungle", kText, {"vungle0123456789"})},
        {"VungleX::stop", [] { VungleX::stop(); }, ads("stopVungleAd", kNone)},
        {"VungleX::playVideoAd", [] { VungleX::playVideoAd(); }, ads("playVungleAd", kNone)},
        {"VungleX::playIncentivizedVungleAd", [] { VungleX::playIncentivizedVungleAd(); },
         ads("playIncentivizedVungleAd", kNone)},
        {"TapjoyX::requestTapjoyConnect",
         [] { TapjoyX::requestTapjoyConnect("id", "key"); },
         {"EngineActivity",
          "requestTapjoy",
          "(Ljava/lang/String;Ljava/lang/String;)V",
          {"id", "key"}}},
        {"openURL on the engine activity",
         [] { Host::current().openURL("market://search?q=pub:Pelko Apps"); },
         {"EngineActivity",
          "openURL",
          "(Ljava/lang/String;)V",
          {"market://search?q=pub:Pelko Apps"}}},
        // The Chartboost bridge.
        {"setAppId", [] { ChartboostBridge::sharedChartboostBridge()->setAppId("cb-app"); },
         chartboost("setAppId", kText, {"cb-app"})},
        {"setAppSignature",
         [] { ChartboostBridge::sharedChartboostBridge()->setAppSignature("cb-signature"); },
         chartboost("setAppSignature", kText, {"cb-signature"})},
        {"startSession", [] { ChartboostBridge::sharedChartboostBridge()->startSession(); },
         chartboost("startSession", kNone)},
        {"cacheInterstitial",
         [] { ChartboostBridge::sharedChartboostBridge()->cacheInterstitial("cb_rev_loop"); },
         chartboost("cacheInterstitial", kText, {"cb_rev_loop"})},
        {"showInterstitial",
         [] { ChartboostBridge::sharedChartboostBridge()->showInterstitial("cb_end_loop"); },
         chartboost("showInterstitial", kText, {"cb_end_loop"})},
        {"cacheMoreApps", [] { ChartboostBridge::sharedChartboostBridge()->cacheMoreApps(); },
         chartboost("cacheMoreApps", kNone)},
        {"showMoreApps", [] { ChartboostBridge::sharedChartboostBridge()->showMoreApps(); },
         chartboost("showMoreApps", kNone)},
        {"PAS_CB_InitMoreApps",
         [] { PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_CB_InitMoreApps(); },
         chartboost("cacheMoreApps", kNone)},
        {"PAS_CB_ShowMoreApps",
         [] { PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_CB_ShowMoreApps(); },
         chartboost("showMoreApps", kNone)},
    };
    // The reference stays valid until the program ends, so callers can loop over it without a
    // copy. It is const because a change made by one test would be seen by all later ones.
    return cases;
}

}  // namespace bridgecases
