// The mediation self-test script, run against the built-in lists, against a "game_start"
// list of Leadbolt then iAd, and with ads off: the whole log it writes and every call that
// reaches the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_AdServiceFixture.h"

namespace {

using adstest::ads;
using adstest::bannerLine;
using adstest::chartboost;
using adstest::event;
using adstest::interstitialLine;
using adstest::kText;
using jvmhost::RecordedCall;

constexpr const char* kTwoFailures = "three placement, two placement failures";

// The log and the calls the script is expected to produce, written step by step.
struct Expected {
    std::vector<std::string> log;
    std::vector<RecordedCall> calls;

    void frame() {
        const std::string rule = [] {
            std::string text = "x";
            for (int letter = 1; letter < 57; ++letter) text += "-x";
            return text;
        }();
        ASSERT_EQ(rule.size(), 113u);
        log.insert(log.end(),
                   {"", rule, "                                          Pelko Ad Services Test",
                    rule + "\n", ""});
    }
    void header(int number, const char* kind, const char* scenario) {
        log.push_back("- - Test # " + std::to_string(number) + " | " + kind +
                      " | Happy Scenario (" + scenario + ") - - ");
    }
    void end() { log.push_back("- - Test End - - \n"); }

    void served(const char* category, const char* network) {
        calls.push_back(
            event(category, "Ad_Served", std::string("Interstitial_Served_") + network));
    }
    void showHeyzap() {
        served("Monetization", "Heyzap");
        log.push_back(interstitialLine("Show", "Heyzap", "game_start"));
        calls.push_back(ads("showHZInterstitial", kText, {"main_menu"}));
    }
    void showChartboostAtEnd() {
        served("CrossPromotion", "Chartboost");
        log.push_back(interstitialLine("Show", "Chartboost", "game_end"));
        calls.push_back(chartboost("showInterstitial", kText, {"cb_end_loop"}));
    }
    void ignoredFailure(const char* network, const char* placement) {
        log.push_back(interstitialLine("Failed to Load", network, placement));
    }
    // An accepted failure on game_start and the request of the next entry.
    void acceptedFailure(const char* network, const char* next) {
        log.push_back(interstitialLine("Failed to Load", network, "game_start"));
        calls.push_back(
            event("Monetization", "Ad_Failed", std::string("Interstitial_Failed_") + network));
        calls.push_back(
            event("Monetization", "Ad_Requested", std::string("Interstitial_Requested_") + next));
    }
    // Scenarios 1 to 3, no failures: `startShows` writes what the start placement shows;
    // with three placements Chartboost shows at the end as well.
    template <class StartShows>
    void noFailureScenarios(StartShows startShows) {
        header(1, "Interstitial", "one placement, no failures");
        startShows();
        end();
        header(2, "Interstitial", "two placement, no failures");
        startShows();
        end();
        header(3, "Interstitial", "three placement, no failures");
        startShows();
        showChartboostAtEnd();
        end();
    }
    // Scenarios 5 to 7, two failures each: `startShows` writes what the start placement
    // shows, then the mid placement's iAd failure is ignored and Chartboost shows at the end;
    // in 7 Leadbolt's failure at the end is ignored and Chartboost shows once more.
    template <class StartShows>
    void twoFailureScenarios(StartShows startShows) {
        for (int number : {5, 6, 7}) {
            header(number, "Interstitial", kTwoFailures);
            startShows();
            ignoredFailure("iAds", "game_mid");
            showChartboostAtEnd();
            if (number == 7) {
                ignoredFailure("Leadbolt", "game_end");
                showChartboostAtEnd();
            }
            end();
        }
    }
    // The banner scenario on the built-in list [AdMob]: one failure exhausts it, and the
    // house banner then keeps the slot.
    void bannerScenario() {
        header(8, "Banner", kTwoFailures);
        log.push_back(bannerLine("Show", "AdMob"));
        calls.push_back(ads("adMobInitializeBanner", kText, {BuildSettings::kAdMobBannerAdUnit}));
        log.push_back(bannerLine("Failed to Load", "iAds"));
        log.push_back(bannerLine("Show", "House Ads"));
        log.push_back(bannerLine("Show", "House Ads"));
        log.push_back(bannerLine("Failed to Load", "InMobi"));
        log.push_back(bannerLine("Show", "House Ads"));
        log.push_back(bannerLine("Loaded", "iAds"));
        log.push_back(bannerLine("Show", "House Ads"));
        end();
    }
};

class SelfTestTest : public adstest::AdServiceTest {
protected:
    void runScript() {
        forget();
        service().PAS_Tester();
    }
    void expect(const Expected& expected) {
        EXPECT_EQ(logged, expected.log);
        EXPECT_EQ(host().calls(), expected.calls)
            << "expected:" << adstest::describeCalls(expected.calls)
            << "\nactual:" << adstest::describeCalls(host().calls());
    }
};

TEST_F(SelfTestTest, BuiltInListsIgnoreTheLeadboltAndIAdReports) {
    Expected e;
    e.frame();
    e.noFailureScenarios([&e] { e.showHeyzap(); });
    e.header(4, "Interstitial", "three placement, first placement failures");
    e.showHeyzap();
    e.ignoredFailure("Leadbolt", "game_start");
    e.showHeyzap();
    e.ignoredFailure("iAds", "game_start");
    e.showChartboostAtEnd();
    e.end();
    e.twoFailureScenarios([&e] {
        e.showHeyzap();
        e.ignoredFailure("Leadbolt", "game_start");
        e.showHeyzap();
    });
    e.bannerScenario();

    runScript();
    expect(e);
    EXPECT_TRUE(houseAds().bannerMenu) << "the exhausted banner list leaves the house banner up";
}

TEST_F(SelfTestTest, LeadboltThenIAdWalkToTheEndOfTheStartList) {
    const auto leadboltThenIAd = [] {
        engine::Array* list = engine::Array::create();
        list->addObject(engine::Integer::create(PelkoAdServiceX::kLeadbolt));
        list->addObject(engine::Integer::create(PelkoAdServiceX::kIAd));
        return list;
    };
    service().placementPriorities->setObject(leadboltThenIAd(), "game_start");

    Expected e;
    e.frame();
    e.noFailureScenarios([&e] { e.served("Monetization", "Leadbolt"); });
    e.header(4, "Interstitial", "three placement, first placement failures");
    e.served("Monetization", "Leadbolt");
    e.acceptedFailure("Leadbolt", "iAds");
    e.served("Monetization", "iAds");
    e.acceptedFailure("iAds", "House Ads");
    e.log.push_back(interstitialLine("Init", "PelkoHouseAd", "game_start"));
    e.showChartboostAtEnd();
    e.end();
    e.twoFailureScenarios([&e] {
        e.served("Monetization", "Leadbolt");
        e.acceptedFailure("Leadbolt", "iAds");
        e.served("Monetization", "iAds");
    });
    e.bannerScenario();

    runScript();
    expect(e);
    const auto* startIndex =
        service().placementIndices->objectForKey<engine::Integer>("game_start");
    ASSERT_TRUE(startIndex);
    EXPECT_EQ(startIndex->value(), 1) << "the script leaves the indices where it ends";
}

TEST_F(SelfTestTest, WithAdsOffOnlyTheHeadersAreWritten) {
    service().setShowAds(false);
    Expected e;
    e.frame();
    e.header(1, "Interstitial", "one placement, no failures");
    e.end();
    e.header(2, "Interstitial", "two placement, no failures");
    e.end();
    e.header(3, "Interstitial", "three placement, no failures");
    e.end();
    e.header(4, "Interstitial", "three placement, first placement failures");
    e.end();
    for (int number : {5, 6, 7}) {
        e.header(number, "Interstitial", kTwoFailures);
        e.end();
    }
    e.header(8, "Banner", kTwoFailures);
    e.end();

    runScript();
    expect(e);
}

}  // namespace
