// The ad service's self-test: a fixed script of shows and simulated failure and load reports
// that lets a developer follow in the log how the mediation walks its lists. It checks
// nothing itself; the log, the analytics events and the network calls are its result.
#include <string>
#include <vector>

#include "ads/PelkoAdServiceX.h"
#include "engine/base/Log.h"

namespace {

constexpr int kRuleLetters = 57;  // "x-x-…-x": 57 letters joined by hyphens
constexpr const char* kTitle = "                                          Pelko Ad Services Test";
constexpr const char* kScenarioEnd = "- - Test End - - \n";

// The failure reports name Leadbolt and iAd, so they only count where those are current.
constexpr int kLeadbolt = PelkoAdServiceX::kLeadbolt;
constexpr int kIAd = PelkoAdServiceX::kIAd;

struct Step {
    enum class Kind { Show, Fail } kind;
    int network;  // for Fail
    const char* placement;
};

Step show(const char* placement) {
    return {Step::Kind::Show, 0, placement};
}
Step fail(int network, const char* placement) {
    return {Step::Kind::Fail, network, placement};
}

std::vector<Step> twoPlacementFailures() {
    return {show("game_start"), fail(kLeadbolt, "game_start"), show("game_start"),
            show("game_mid"),   fail(kIAd, "game_mid"),        show("game_mid"),
            show("game_end")};
}

struct Scenario {
    const char* header;
    std::vector<Step> steps;
};

std::vector<Scenario> interstitialScenarios() {
    std::vector<Step> seventh = twoPlacementFailures();
    seventh.push_back(fail(kLeadbolt, "game_end"));
    seventh.push_back(show("game_end"));
    return {
        {"- - Test # 1 | Interstitial | Happy Scenario (one placement, no failures) - - ",
         {show("game_start")}},
        {"- - Test # 2 | Interstitial | Happy Scenario (two placement, no failures) - - ",
         {show("game_start"), show("game_mid")}},
        {"- - Test # 3 | Interstitial | Happy Scenario (three placement, no failures) - - ",
         {show("game_start"), show("game_mid"), show("game_end")}},
        {"- - Test # 4 | Interstitial | Happy Scenario (three placement, first placement "
         "failures) - - ",
         {show("game_start"), fail(kLeadbolt, "game_start"), show("game_start"), show("game_mid"),
          fail(kIAd, "game_start"), show("game_end")}},
        {"- - Test # 5 | Interstitial | Happy Scenario (three placement, two placement "
         "failures) - - ",
         twoPlacementFailures()},
        {"- - Test # 6 | Interstitial | Happy Scenario (three placement, two placement "
         "failures) - - ",
         twoPlacementFailures()},
        {"- - Test # 7 | Interstitial | Happy Scenario (three placement, two placement "
         "failures) - - ",
         seventh},
    };
}

constexpr const char* kBannerHeader =
    "- - Test # 8 | Banner | Happy Scenario (three placement, two placement failures) - - ";

std::string rule() {
    std::string text = "x";
    for (int letter = 1; letter < kRuleLetters; ++letter) text += "-x";
    return text;
}

}  // namespace

void PelkoAdServiceX::PAS_Tester() {
    engine::log("%s", "");
    engine::log("%s", rule().c_str());
    engine::log("%s", kTitle);
    engine::log("%s\n", rule().c_str());
    engine::log("%s", "");

    for (const Scenario& scenario : interstitialScenarios()) {
        engine::log("%s", scenario.header);
        // Only the indices start over; the lists stay as configured.
        if (placementIndices) {
            for (const char* placement : {"game_start", "game_mid", "game_end"}) {
                placementIndices->setObject(engine::Integer::create(0), placement);
            }
        }
        for (const Step& step : scenario.steps) {
            if (step.kind == Step::Kind::Show) {
                PAS_ShowInterstitial(step.placement);
            } else {
                PAS_InterstitialFailedToLoad(step.network, step.placement);
            }
        }
        engine::log("%s", kScenarioEnd);
    }

    engine::log("%s", kBannerHeader);
    bannerIndex = 0;
    PAS_ShowBanner();
    PAS_BannerFailedToLoad(kIAd);
    PAS_ShowBanner();
    PAS_BannerFailedToLoad(PelkoAdServiceX::kInMobi);
    PAS_ShowBanner();
    PAS_BannerLoaded(kIAd);
    PAS_ShowBanner();
    engine::log("%s", kScenarioEnd);
}
