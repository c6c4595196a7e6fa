// The noodle play-through script run by the built launcher, headless and offline, with the
// desktop Java host: from the launch through the kitchen and both noodle scenes to the end scene,
// it must exit 0, save every shot and the end scene's photo of the noodles in the chosen bowl, and
// leave the host the analytics of each screen and choice in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "HostLog.h"
#include "LauncherProcess.h"
#include "ScriptedRun.h"
#include "engine/platform/ImageCodec.h"

namespace e2e {
namespace {

const std::string kScript =
    std::string(PLUMCREST_SOURCE_DIR) + "/tests/e2e/noodles_playthrough.script";

const char* const kShots[] = {
    "00_promotion",      "01_kitchen_decorated", "02_dish_selection", "03_noodle_making",
    "04_noodles_flying", "05_pepper_seasoning",  "06_fork_ready",     "07_stirring",
    "08_bowl_selection", "09_bowl_chosen",       "10_end_scene",      "11_end_scene_photo",
};

// A row across the served bowl's body in the photo (pixels from the top-left of 1024 x 768),
// below its rim and clear of the noodles; rising stars may cover a few of its points.
constexpr int kBowlRowY = 605, kBowlRowFromX = 480, kBowlRowToX = 640, kBowlRowStepX = 10;
constexpr double kBowlRowShare = 0.8;  // of the points that must show the bowl's colour

// Turquoise: green and blue well above red and close to each other (the plain bowl is white
// with a blue band, whose green is far below its blue).
bool isTurquoise(engine::Color4B pixel) {
    return pixel.g > pixel.r + 60 && pixel.b > pixel.r + 60 && pixel.g * 10 > pixel.b * 8;
}

TEST(NoodlesPlaythrough, FromTheMenuToThePhotoOfTheNoodlesInTheChosenBowl) {
    ScratchFolder folder;
    const LauncherResult run =
        runLauncher(scriptedRunArguments(folder, kScript, {"--offline", "--ads", "fill"}));
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;

    EXPECT_TRUE(shotsSaved(folder, kShots));
    std::filesystem::path photoPath;
    ASSERT_TRUE(onePhotoInGallery(folder, photoPath));

    // The noodles are served in the second, turquoise bowl, not the plain white one.
    const std::string bytes = readFile(photoPath.string());
    const engine::DecodeResult photo =
        engine::decodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ASSERT_TRUE(photo.image) << photo.error;
    ASSERT_EQ(photo.image->width, 1024);
    int points = 0, turquoise = 0;
    std::ostringstream seen;
    for (int x = kBowlRowFromX; x <= kBowlRowToX; x += kBowlRowStepX, ++points) {
        const engine::Color4B pixel = photo.image->pixelAt(x, kBowlRowY);
        turquoise += isTurquoise(pixel);
        seen << " (" << x << ": " << int(pixel.r) << " " << int(pixel.g) << " " << int(pixel.b)
             << ")";
    }
    EXPECT_GE(turquoise, points * kBowlRowShare) << seen.str();

    // Every screen and choice of the run, in this exact order: nothing extra, nothing lost.
    const std::vector<std::string> expected = {
        "GASendScreenMeasure:Home Screen",
        "GASendScreenMeasure:CrossPromoX Scene",
        "GASendEvent:CrossPromoX|Scene>PlayNow|Clicked",
        "GASendEvent:Game_Play|Button|Play",
        "GASendScreenMeasure:Kitchen Decoration Scene",
        "GASendEvent:Engagement|Button|Frames",
        "GASendEvent:Engagement|Button|frame_5",
        "GASendEvent:Engagement|Button|Ovens",
        "GASendEvent:Engagement|Button|oven_7",
        "GASendEvent:Engagement|Button|Utencils",
        "GASendEvent:Engagement|Button|utencil_1",
        "GASendEvent:Engagement|Button|Wallpapers",
        "GASendEvent:Engagement|Button|wallpaper_2",
        "GASendScreenMeasure:Min Game Selection",
        "GASendScreenMeasure:Noodle Making",
        "GASendScreenMeasure:Noodle bowl Selection",
        "GASendScreenMeasure:End Game",
        "GASendEvent:Engagement|Share|Picture",
    };
    EXPECT_EQ(analyticsCalls(readFile(folder / "data/host.jsonl")), expected);
}

}  // namespace
}  // namespace e2e
