// The launcher run headless with the desktop host's ads: with "--ads fail" each placement
// walks its built-in networks to the end and ends on House Ads, with "--ads fill" the
// networks are asked once and nothing fails; both read from the host log.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "AdPictures.h"
#include "LauncherProcess.h"
#include "app/BuildSettings.h"

namespace e2e {
namespace {

constexpr const char* kAdMobUnit = BuildSettings::kAdMobBannerAdUnit;
const std::string kScript = std::string(PLUMCREST_SOURCE_DIR) + "/tests/e2e/ads_play.script";

// The ad-related host calls of a host log, one short text each, in order:
// "event Monetization Ad_Failed Interstitial_Failed_Heyzap", "cacheInterstitial cb_rev_loop".
std::vector<std::string> adTrail(const std::string& hostLog) {
    std::vector<std::string> trail;
    std::istringstream lines(hostLog);
    for (std::string line; std::getline(lines, line);) {
        const auto field = [&line](const std::string& key) {
            const auto start = line.find("\"" + key + "\":");
            return start == std::string::npos ? std::string() : line.substr(start + key.size() + 3);
        };
        const std::string method = field("method").substr(1, field("method").find('"', 1) - 1);
        std::string args = field("args");
        args = args.substr(0, args.find(']') + 1);
        std::string words;
        bool inText = false;
        for (char c : args) {
            if (c == '"') {
                inText = !inText;
            } else if (inText || std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
                words += c;
            } else if (c == ',') {
                words += ' ';
            }
        }
        if (method == "GASendEvent") {
            if (words.find("Ad_") != std::string::npos) trail.push_back("event " + words);
        } else if (method != "GASendScreenMeasure" && method != "GAStartServices") {
            trail.push_back(method + (words.empty() ? "" : " " + words));
        }
    }
    return trail;
}

// Whether `expected` occurs in `trail` in this order (other entries may come between).
bool inOrder(const std::vector<std::string>& trail, const std::vector<std::string>& expected) {
    std::size_t next = 0;
    for (const std::string& entry : trail) {
        if (next < expected.size() && entry == expected[next]) ++next;
    }
    return next == expected.size();
}

std::string joined(const std::vector<std::string>& trail) {
    std::string text;
    for (const std::string& entry : trail) text += "\n  " + entry;
    return text;
}

std::size_t countOf(const std::vector<std::string>& trail, const std::string& needle) {
    std::size_t count = 0;
    for (const std::string& entry : trail) count += entry.find(needle) != std::string::npos;
    return count;
}

LauncherResult play(const ScratchFolder& folder, const char* adsMode) {
    return runLauncher({"--headless", "--ads", adsMode, "--data-dir", folder / "data", "--shots",
                        folder / "shots", "--script", kScript});
}

TEST(AdsRun, FailingNetworksWalkEachPlacementToHouseAds) {
    ScratchFolder folder;
    const LauncherResult run = play(folder, "fail");
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    const std::vector<std::string> trail = adTrail(readFile(folder / "data/host.jsonl"));
    EXPECT_TRUE(
        inOrder(trail, {"event Monetization Ad_Requested Interstitial_Requested_Heyzap",
                        "initHZInterstitial main_menu 100000005",
                        "event Monetization Ad_Failed Interstitial_Failed_Heyzap",
                        "event Monetization Ad_Requested Interstitial_Requested_Chartboost",
                        "cacheInterstitial cb_rev_loop",
                        "event Monetization Ad_Failed Interstitial_Failed_Chartboost",
                        "event Monetization Ad_Requested Interstitial_Requested_House Ads"}))
        << "game_start:" << joined(trail);
    EXPECT_TRUE(
        inOrder(trail, {"event CrossPromotion Ad_Requested Interstitial_Requested_Chartboost",
                        "cacheInterstitial cb_end_loop",
                        "event CrossPromotion Ad_Failed Interstitial_Failed_Chartboost",
                        "event CrossPromotion Ad_Requested Interstitial_Requested_House Ads"}))
        << "game_end:" << joined(trail);
    EXPECT_NE(run.standardError.find("Pelko Ad Services | Ad Type: Interstistial | Method: Init | "
                                     "Network: PelkoHouseAd | Placement: game_start"),
              std::string::npos);
    // The configuration answer asks for the AdMob banner; its failure leaves the slot to
    // the house banner, which is still up in the kitchen.
    EXPECT_TRUE(inOrder(trail, {"event Monetization Ad_Requested Banner_Requested_AdMob",
                                "adMobInitializeBanner " + std::string(kAdMobUnit)}))
        << joined(trail);
    EXPECT_NE(run.standardError.find("Pelko Ad Services | Ad Type: Banner | Method: Show | "
                                     "Network: House Ads"),
              std::string::npos);
    EXPECT_TRUE(showsHouseBanner(folder / "shots/kitchen_after_play.png"));
    // The start placement is exhausted, but the house interstitial never follows play: the
    // child who pressed it sees the kitchen, not a full-screen ad.
    EXPECT_FALSE(showsHouseInterstitial(folder / "shots/interstitial_after_play.png"));
    EXPECT_FALSE(showsHouseInterstitial(folder / "shots/kitchen_after_play.png"));
    EXPECT_EQ(
        run.standardError.find("Method: Show | Network: PelkoHouseAd | Placement: game_start"),
        std::string::npos);
}

TEST(AdsRun, FillingNetworksAreAskedOnceAndNothingFails) {
    ScratchFolder folder;
    const LauncherResult run = play(folder, "fill");
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    const std::vector<std::string> trail = adTrail(readFile(folder / "data/host.jsonl"));
    EXPECT_TRUE(
        inOrder(trail, {"event Monetization Ad_Requested Interstitial_Requested_Heyzap",
                        "initHZInterstitial main_menu 100000005",
                        "event CrossPromotion Ad_Requested Interstitial_Requested_Chartboost",
                        "cacheInterstitial cb_end_loop", "cacheMoreApps"}))
        << joined(trail);
    EXPECT_EQ(countOf(trail, "Ad_Failed"), 0u) << joined(trail);
    EXPECT_EQ(countOf(trail, "House Ads"), 0u) << joined(trail);
    EXPECT_EQ(countOf(trail, "cb_rev_loop"), 0u) << "Heyzap filled: Chartboost is not asked";
    EXPECT_TRUE(inOrder(trail, {"event Monetization Ad_Requested Banner_Requested_AdMob",
                                "adMobInitializeBanner " + std::string(kAdMobUnit)}))
        << joined(trail);
    EXPECT_FALSE(showsHouseBanner(folder / "shots/kitchen_after_play.png"));
    EXPECT_FALSE(showsHouseInterstitial(folder / "shots/interstitial_after_play.png"));
    // Play comes in the session's first minute, where the cap lets no full-screen ad in.
    EXPECT_EQ(countOf(trail, "Ad_Served"), 0u) << joined(trail);
    EXPECT_NE(run.standardError.find(
                  "Method: Skipped by the cap | Network: Heyzap | Placement: game_start"),
              std::string::npos);
}

}  // namespace
}  // namespace e2e
