// The launcher run headless with the desktop host's ads: with "--ads fail" each placement
// walks its built-in networks to the end and ends on House Ads, with "--ads fill" the
// networks are asked once and nothing fails; both read from the host log.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "LauncherProcess.h"
#include "engine/platform/ImageCodec.h"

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

std::optional<engine::Image> decodedPng(const std::string& path) {
    const std::string bytes = readFile(path);
    return engine::decodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())
        .image;
}

// How many of a row of sample points of `picture`, placed with its top-left corner at
// (left, top) of `shot`, match the shot within a small tolerance.
int matchingSamples(const engine::Image& shot, const engine::Image& picture, int left, int top) {
    constexpr int kSamples = 16;
    constexpr int kTolerance = 6;
    int matching = 0;
    for (int i = 0; i < kSamples; ++i) {
        const int x = picture.width * (2 * i + 1) / (2 * kSamples);
        const int y = picture.height / 2;
        const engine::Color4B expected = picture.pixelAt(x, y);
        const engine::Color4B actual = shot.pixelAt(left + x, top + y);
        const auto near = [](int a, int b) { return a - b <= kTolerance && b - a <= kTolerance; };
        if (near(expected.r, actual.r) && near(expected.g, actual.g) &&
            near(expected.b, actual.b)) {
            ++matching;
        }
    }
    return matching;
}

// Whether the shot shows the house banner across the top edge of the 1024-wide window.
bool showsHouseBanner(const std::string& shotPath) {
    const auto shot = decodedPng(shotPath);
    const auto banner = decodedPng(std::string(PLUMCREST_RESOURCE_DIR) +
                                   "/Images/PelkoHouseAds/Pelko_House_Banner_Portrait.png");
    if (!shot || !banner) return false;
    return matchingSamples(*shot, *banner, (shot->width - banner->width) / 2, 0) >= 14;
}

// Whether the shot shows the house interstitial over the middle of the window: most of a
// row across it takes the backdrop colour of its picture (the colour at its
// centre), which no scene of the game uses.
bool showsHouseInterstitial(const std::string& shotPath) {
    const auto shot = decodedPng(shotPath);
    const auto picture = decodedPng(std::string(PLUMCREST_RESOURCE_DIR) +
                                    "/Images/PelkoHouseAds/Pelko_House_Interstitial_Portrait.png");
    if (!shot || !picture) return false;
    constexpr int kRowFromTop = 57;  // percent: between the icons and the store badge
    const engine::Color4B backdrop = picture->pixelAt(picture->width / 2, picture->height / 2);
    const auto near = [](int a, int b) { return a - b <= 6 && b - a <= 6; };
    int matching = 0, samples = 0;
    for (int x = shot->width / 4; x < shot->width * 3 / 4; x += 8, ++samples) {
        const engine::Color4B actual = shot->pixelAt(x, shot->height * kRowFromTop / 100);
        if (near(actual.r, backdrop.r) && near(actual.g, backdrop.g) && near(actual.b, backdrop.b))
            ++matching;
    }
    return matching * 2 > samples;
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
    EXPECT_TRUE(inOrder(trail, {"event Monetization Ad_Served Interstitial_Served_Heyzap"}))
        << "the filled start interstitial is shown by its network: " << joined(trail);
}

}  // namespace
}  // namespace e2e
