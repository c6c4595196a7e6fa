// The juice play-through script run by the built launcher, headless, with the desktop Java
// host: from the main menu through the kitchen and both juice scenes to the end scene, it
// must exit 0, save every shot and the end scene's photo in the gallery, and leave the
// host the analytics of each screen and choice in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "HostLog.h"
#include "LauncherProcess.h"
#include "ScriptedRun.h"

namespace e2e {
namespace {

const std::string kScript =
    std::string(PLUMCREST_SOURCE_DIR) + "/tests/e2e/juice_playthrough.script";

const char* const kShots[] = {
    "01_kitchen_decorated",    "02_dish_selection",  "03_juice_making",    "04_water_pouring",
    "05_ready_for_the_button", "06_machine_running", "07_juice_pouring",   "08_juice_filling",
    "09_glass_chosen",         "10_end_scene",       "11_end_scene_photo",
};

TEST(JuicePlaythrough, FromTheMenuToThePhotoOfTheServedJuice) {
    ScratchFolder folder;
    const LauncherResult run =
        runLauncher(scriptedRunArguments(folder, kScript, {"--ads", "fill"}));
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;

    EXPECT_TRUE(shotsSaved(folder, kShots));
    std::filesystem::path photo;
    ASSERT_TRUE(onePhotoInGallery(folder, photo));
    EXPECT_GT(std::filesystem::file_size(photo), 1000u);

    // Every analytics call of the run, in this exact order: nothing extra, nothing lost.
    const std::vector<std::string> expected = {
        "GASendScreenMeasure:Home Screen",
        "GASendScreenMeasure:CrossPromoX Scene",
        "GASendEvent:CrossPromoX|Scene>PlayNow|Clicked",
        "GASendEvent:Game_Play|Button|Play",
        "GASendScreenMeasure:Kitchen Decoration Scene",
        "GASendEvent:Engagement|Button|Cupboards",
        "GASendEvent:Engagement|Button|cupboard_3",
        "GASendEvent:Engagement|Button|Wallpapers",
        "GASendEvent:Engagement|Button|wallpaper_2",
        "GASendEvent:Engagement|Button|Windows",
        "GASendEvent:Engagement|Button|window_9",
        "GASendScreenMeasure:Min Game Selection",
        "GASendScreenMeasure:Juice Making",
        "GASendScreenMeasure:Juice Pouring",
        "GASendScreenMeasure:End Game",
        "GASendEvent:Engagement|Share|Picture",
    };
    EXPECT_EQ(analyticsCalls(readFile(folder / "data/host.jsonl")), expected);
}

}  // namespace
}  // namespace e2e
