// The full-screen ad cap through the real dispatch, the house poster and a network's
// interstitial alike, in simulated game time from the start of a session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads_AdServiceFixture.h"

namespace {

using adstest::AdServiceTest;
using adstest::interstitialLine;

class FullScreenCapTest : public AdServiceTest {
protected:
    void SetUp() override {
        AdServiceTest::SetUp();
        service().fullScreenAdCap.startSession(harness->director().totalSeconds());
    }
    // Steps to `seconds` of game time after the session began.
    void playUntil(double seconds) {
        harness->advance(seconds - harness->director().totalSeconds());
    }
    int linesOf(const std::string& line) const {
        const std::vector<std::string> lines = serviceLog();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    int hostShows(const char* method) {
        int shows = 0;
        for (const auto& call : host().calls()) shows += call.method == method;
        return shows;
    }
};

TEST_F(FullScreenCapTest, TheHousePosterComesAtMostOnceInThreeMinutesAndNotInTheFirstMinute) {
    service().PAS_InterstitialFailedToLoad(PelkoAdServiceX::kChartboost, "game_end");
    const std::string shown = interstitialLine("Show", "PelkoHouseAd", "game_end");
    const std::string skipped = interstitialLine("Skipped by the cap", "House Ads", "game_end");
    const struct {
        double atSeconds;
        bool shows;
    } steps[] = {
        {30, false},   // the session's first minute
        {61, true},    // the first ad of the session
        {120, false},  // within three minutes of it
        {240, false},  // 179 s after it
        {242, true},   // 181 s after it
    };
    int expectedShows = 0;
    int expectedSkips = 0;
    for (const auto& step : steps) {
        playUntil(step.atSeconds);
        forget();
        hideHouseAds();
        service().PAS_ShowInterstitial("game_end");
        expectedShows += step.shows;
        expectedSkips += !step.shows;
        EXPECT_EQ(static_cast<bool>(houseAds().interstitialMenu), step.shows)
            << "at " << step.atSeconds << " s";
        EXPECT_EQ(linesOf(shown), step.shows ? 1 : 0) << "at " << step.atSeconds << " s";
        EXPECT_EQ(linesOf(skipped), step.shows ? 0 : 1) << "logged once, at " << step.atSeconds;
        EXPECT_EQ(hostShows("GASendEvent"), step.shows ? 1 : 0)
            << "a skipped placement is not served, at " << step.atSeconds << " s";
    }
}

TEST_F(FullScreenCapTest, ANetworksInterstitialCountsTowardsTheCapAndTheSkipLeavesTheList) {
    playUntil(70);
    service().PAS_ShowInterstitial("game_end");  // Chartboost, the list's first network
    EXPECT_EQ(hostShows("showInterstitial"), 1);
    forget();
    playUntil(200);
    service().PAS_ShowInterstitial("game_start");
    service().PAS_ShowInterstitial("game_end");
    EXPECT_EQ(hostShows("showHZInterstitial") + hostShows("showInterstitial"), 0);
    EXPECT_EQ(linesOf(interstitialLine("Skipped by the cap", "Heyzap", "game_start")), 1);
    EXPECT_EQ(linesOf(interstitialLine("Skipped by the cap", "Chartboost", "game_end")), 1);
    // The skip moved no index: the same network is asked once the cap allows.
    forget();
    playUntil(251);
    service().PAS_ShowInterstitial("game_end");
    EXPECT_EQ(hostShows("showInterstitial"), 1);
}

}  // namespace
