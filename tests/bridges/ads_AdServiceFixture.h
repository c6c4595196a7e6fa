// What the ad mediation and house-ad tests share: a headless director with the game's
// pictures, the recording JVM host, the service's log lines, the built-in lists at the
// start of every test and no house ad left over after it; and builders of expected calls.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/PelkoAdServiceX.h"
#include "ads/PelkoHouseAdsX.h"
#include "app/BuildSettings.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "support/HeadlessHarness.h"
#include "support/jvm_host.h"

namespace adstest {

using jvmhost::RecordedCall;

// These signatures are part of a recorded call and are compared with it, so they must match the
// Java methods letter for letter; J is Java's long.
constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kNone = "()V";
constexpr const char* kTextAndLong = "(Ljava/lang/String;J)V";
// The common start of the lines that serviceLog keeps. The two line builders below spell out the
// same words, so a change here has to be made there too.
constexpr const char* kServicePrefix = "Pelko Ad Services";

// Arguments are given as texts whatever their Java type, so a number is written in its decimal
// form; an empty optional stands for null.
inline RecordedCall ads(const char* method, const char* signature,
                        std::vector<std::optional<std::string>> arguments = {}) {
    return {"AdsHandler", method, signature, std::move(arguments)};
}

inline RecordedCall chartboost(const char* method, const char* signature,
                               std::vector<std::optional<std::string>> arguments = {}) {
    return {"ChartboostBridge", method, signature, std::move(arguments)};
}

inline RecordedCall event(const char* category, const char* action, const std::string& label) {
    return ads("GASendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               {category, action, label});
}

inline RecordedCall openUrl(const char* url) {
    return {"EngineActivity", "openURL", kText, {url}};
}

// The four Chartboost calls of one interstitial request at `location`.
inline std::vector<RecordedCall> chartboostRequest(const char* location) {
    // The order is part of the expectation: the app id and signature come before the session
    // starts, and the ad is requested last.
    return {chartboost("setAppId", kText, {BuildSettings::kChartboostAppId}),
            chartboost("setAppSignature", kText, {BuildSettings::kChartboostAppSignature}),
            chartboost("startSession", kNone), chartboost("cacheInterstitial", kText, {location})};
}

// Repeats the service's own spelling of the ad type, since the lines are compared whole.
inline std::string interstitialLine(const char* method, const char* network,
                                    const char* placement) {
    return std::string("Pelko Ad Services | Ad Type: Interstistial | Method: ") + method +
           " | Network: " + network + " | Placement: " + placement;
}

// Banner lines end with the network; unlike interstitials they name no placement.
inline std::string bannerLine(const char* method, const char* network) {
    return std::string("Pelko Ad Services | Ad Type: Banner | Method: ") + method +
           " | Network: " + network;
}

// Each call starts on a new line, so the text can be appended directly to a failure message. An
// empty list is said in words and not left blank.
inline std::string describeCalls(const std::vector<RecordedCall>& calls) {
    std::string text;
    for (const RecordedCall& call : calls) text += "\n  " + call.describe();
    return text.empty() ? "\n  (no call)" : text;
}

// The ad service, the house ads and the file system are shared by the whole process, so SetUp puts
// them into a known state and TearDown gives back what it changed. The log already holds whatever
// SetUp caused; a test that wants only its own lines calls forget() first.
class AdServiceTest : public jvmhost::JvmHostTest {
protected:
    void SetUp() override {
        JvmHostTest::SetUp();
        harness = std::make_unique<plumcrest::headless::HeadlessHarness>();
        engine::FileSystem& files = engine::FileSystem::shared();
        // Both values are read before they are replaced below, so that TearDown can restore what
        // the test found.
        savedRoot = files.resourceRoot();
        savedDirectory = files.resourceDirectory();
        files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
        files.setResourceDirectory("Images");
        engine::setLogToStandardError(false);
        // The sink holds a pointer to this fixture, so TearDown must remove it before the object
        // goes away.
        engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
        // Done before the lists are rebuilt, so a house ad left showing by other code does not
        // count in this test.
        hideHouseAds();
        service().PAS_Initialize();
        // The cap on full-screen ads goes back to its default values, so ads counted in one test
        // cannot hold back those of the next.
        service().fullScreenAdCap = FullScreenAdCap{};
    }
    void TearDown() override {
        // House ads are taken down while the director, the log sink and the JVM host are all still
        // there.
        hideHouseAds();
        // Ends the headless director explicitly at this point; left to the member's destructor, it
        // would outlive the base class's TearDown.
        harness.reset();
        engine::setLogSink({});
        engine::setLogToStandardError(true);
        engine::FileSystem::shared().setResourceRoot(savedRoot);
        engine::FileSystem::shared().setResourceDirectory(savedDirectory);
        JvmHostTest::TearDown();
    }

    static PelkoAdServiceX& service() { return *PelkoAdServiceX::sharedPelkoAdServiceX(); }
    static PelkoHouseAdsX& houseAds() { return *PelkoHouseAdsX::sharedPelkoHouseAdsX(); }
    static void hideHouseAds() {
        houseAds().PHA_hideHouseInterstitialAd();
        houseAds().PHA_hideHouseBannerAd();
    }

    // Drops what was recorded so far: the host's calls and the log.
    void forget() {
        host().reset();
        logged.clear();
    }
    // The service's own log lines, without the sorting and list-building chatter.
    std::vector<std::string> serviceLog() const {
        std::vector<std::string> lines;
        for (const std::string& line : logged) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for the prefix that does not scan the line.
            if (line.rfind(kServicePrefix, 0) == 0) lines.push_back(line);
        }
        return lines;
    }

    std::unique_ptr<plumcrest::headless::HeadlessHarness> harness;
    std::vector<std::string> logged;

private:
    std::string savedRoot;
    std::string savedDirectory;
};

}  // namespace adstest
