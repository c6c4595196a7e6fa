// Each dish played through by the built launcher with the default ads (every network fails,
// as on an offline phone, so house ads fill what they may), next to the same run without
// ads: the photo saved to the gallery shows the dish as it does without ads, with no house
// poster over it; the dish choice shows the icon strip and no house banner over it; and
// the house poster comes up only after the photo.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "AdPictures.h"
#include "LauncherProcess.h"
#include "ScriptedRun.h"

namespace e2e {
namespace {

struct Dish {
    const char* name;      // tests/e2e/<name>_playthrough.script
    PixelBox dish;         // the dish on the end scene's table
    const char* lastShot;  // drawn after the photo has been saved
};

// The boxes are those of the art direction's end scene, in pixels from the top-left.
const Dish kDishes[] = {
    {"cake", {443, 467, 240, 193}, "13_end_scene_photo"},
    {"juice", {458, 247, 210, 410}, "11_end_scene_photo"},
    {"noodles", {403, 380, 320, 295}, "11_end_scene_photo"},
};

// Where the chrome's camera and menu buttons stand (top right), and the same box two
// wallpaper stripes (160 px) to the left, where the photo shows bare wallpaper.
constexpr PixelBox kChromeBox = {786, 121, 135, 66};
constexpr int kWallpaperRepeatPixels = 160;
constexpr PixelBox kStripBox = {0, 0, 1024, 77};

struct MeanColour {
    double r = 0, g = 0, b = 0;
};

MeanColour meanIn(const engine::Image& image, PixelBox box) {
    MeanColour mean;
    for (int y = box.top; y < box.top + box.height; ++y) {
        for (int x = box.left; x < box.left + box.width; ++x) {
            const engine::Color4B pixel = image.pixelAt(x, y);
            mean.r += pixel.r, mean.g += pixel.g, mean.b += pixel.b;
        }
    }
    const double pixels = static_cast<double>(box.width) * box.height;
    return {mean.r / pixels, mean.g / pixels, mean.b / pixels};
}

double distance(MeanColour a, MeanColour b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Icons of the first four built-in games on the strip: left edges, top row of the shot.
constexpr int kStripIconLefts[] = {102, 327, 553, 778};
constexpr int kStripIconTop = 5;
const char* const kStripIcons[] = {
    "CrossPromoX/cpx_icon_pipkinpets.png", "CrossPromoX/cpx_icon_mossyfarm.png",
    "CrossPromoX/cpx_icon_bloopsea.png", "CrossPromoX/cpx_icon_trundletrain.png"};

class DishPhotos : public testing::TestWithParam<Dish> {};

TEST_P(DishPhotos, WithTheDefaultAdsThePhotoIsTheDishAndTheAdComesAfterIt) {
    const Dish& dish = GetParam();
    const std::string script =
        std::string(PLUMCREST_SOURCE_DIR) + "/tests/e2e/" + dish.name + "_playthrough.script";
    ScratchFolder withAds;
    ScratchFolder withoutAds;
    const LauncherResult adsRun = runLauncher(scriptedRunArguments(withAds, script, {"--offline"}));
    ASSERT_EQ(adsRun.exitStatus, 0) << adsRun.standardError;
    const LauncherResult plainRun =
        runLauncher(scriptedRunArguments(withoutAds, script, {"--offline", "--ads", "off"}));
    ASSERT_EQ(plainRun.exitStatus, 0) << plainRun.standardError;

    std::filesystem::path photo;
    std::filesystem::path reference;
    ASSERT_TRUE(onePhotoInGallery(withAds, photo));
    ASSERT_TRUE(onePhotoInGallery(withoutAds, reference));
    EXPECT_TRUE(sameInBox(photo, reference, dish.dish));
    EXPECT_FALSE(showsHouseInterstitial(photo));
    EXPECT_FALSE(showsHouseBanner(photo));
    // The photo is the dish in the kitchen: where the chrome and the strip are on screen it
    // shows the kitchen behind them, the wallpaper and the light band above it.
    const std::optional<engine::Image> pixels = decodedPng(photo);
    ASSERT_TRUE(pixels);
    PixelBox bareWall = kChromeBox;
    bareWall.left -= kWallpaperRepeatPixels;
    EXPECT_LT(distance(meanIn(*pixels, kChromeBox), meanIn(*pixels, bareWall)), 12.0)
        << "the camera and menu buttons are left out";
    const MeanColour band = meanIn(*pixels, kStripBox);
    EXPECT_GT(band.r + band.g + band.b, 3 * 200.0) << "the black icon strip is left out";
    for (std::size_t i = 0; i < std::size(kStripIcons); ++i) {
        EXPECT_FALSE(showsPicture(photo, kStripIcons[i], kStripIconLefts[i], kStripIconTop))
            << "icon " << i << " of the strip is left out of the photo";
    }
    // The end placement's list is exhausted, so the house poster fills it once the photo is
    // taken.
    EXPECT_TRUE(showsHouseInterstitial(withAds / (std::string("shots/") + dish.lastShot + ".png")));

    const std::string choice = withAds / "shots/02_dish_selection.png";
    EXPECT_FALSE(showsHouseBanner(choice)) << "the strip was at the top edge first";
    EXPECT_TRUE(showsPicture(choice, "PelkoHouseAds/ad_mark.png", 918, 18))
        << "the strip is marked as an ad";
    for (std::size_t i = 0; i < std::size(kStripIcons); ++i) {
        EXPECT_TRUE(showsPicture(choice, kStripIcons[i], kStripIconLefts[i], kStripIconTop))
            << "icon " << i << " of the strip is in sight";
    }
}

INSTANTIATE_TEST_SUITE_P(EachDish, DishPhotos, testing::ValuesIn(kDishes),
                         [](const testing::TestParamInfo<Dish>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace e2e
