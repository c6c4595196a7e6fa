// The kitchen tour script run by the built launcher, headless, with the desktop Java host:
// it must finish with exit 0, save a shot of every screen it visits, record the accepted
// privacy notice, and leave the host the analytics of each step in order (one choice of
// every category, two utensils, and no tap falling through to another button).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "HostLog.h"
#include "LauncherProcess.h"
#include "ScriptedRun.h"

namespace e2e {
namespace {

const std::string kScript = std::string(PLUMCREST_SOURCE_DIR) + "/tests/e2e/kitchen_tour.script";

const char* const kShots[] = {
    "01_main_menu_privacy", "02_main_menu",       "03_kitchen",
    "04_picker_cupboards",  "05_picker_utensils", "06_kitchen_bursts",
    "07_kitchen_decorated", "08_dish_selection",  "09_kitchen_again",
};

// Whether `wanted` appears in `calls` in this order (other calls may come between).
testing::AssertionResult inOrder(const std::vector<std::string>& calls,
                                 const std::vector<std::string>& wanted) {
    std::size_t next = 0;
    for (const std::string& call : calls) {
        if (next < wanted.size() && call == wanted[next]) ++next;
    }
    if (next == wanted.size()) return testing::AssertionSuccess();
    std::string sent;
    for (const std::string& call : calls) sent += "\n  " + call;
    return testing::AssertionFailure()
           << "missing, in order from: " << wanted[next] << "\nsent:" << sent;
}

TEST(KitchenTour, TheScriptVisitsEveryScreenAndTheHostSeesEachChoice) {
    ScratchFolder folder;
    const LauncherResult run =
        runLauncher(scriptedRunArguments(folder, kScript, {"--ads", "fill"}, false));
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;

    EXPECT_TRUE(shotsSaved(folder, kShots));

    // The notice was accepted by its button, not dismissed some other way.
    EXPECT_NE(readFile(folder / "data/settings.xml")
                  .find("<entry key=\"PelkoPrivacyPolicy\">true</entry>"),
              std::string::npos);

    const std::vector<std::string> calls = analyticsCalls(readFile(folder / "data/host.jsonl"));
    EXPECT_TRUE(inOrder(calls, {
                                   "GASendScreenMeasure:Home Screen",
                                   "GASendEvent:Game_Play|Button|Play",
                                   "GASendScreenMeasure:Kitchen Decoration Scene",
                                   "GASendEvent:Engagement|Button|Cupboards",
                                   "GASendEvent:Engagement|Button|cupboard_3",
                                   "GASendEvent:Engagement|Button|Frames",
                                   "GASendEvent:Engagement|Button|frame_5",
                                   "GASendEvent:Engagement|Button|Ovens",
                                   "GASendEvent:Engagement|Button|oven_7",
                                   "GASendEvent:Engagement|Button|Utencils",
                                   "GASendEvent:Engagement|Button|utencil_1",
                                   "GASendEvent:Engagement|Button|Utencils",
                                   "GASendEvent:Engagement|Button|utencil_5",
                                   "GASendEvent:Engagement|Button|Wallpapers",
                                   "GASendEvent:Engagement|Button|wallpaper_2",
                                   "GASendEvent:Engagement|Button|Windows",
                                   "GASendEvent:Engagement|Button|window_9",
                                   "GASendScreenMeasure:Min Game Selection",
                                   "GASendScreenMeasure:Kitchen Decoration Scene",
                               }));
    for (const std::string& call : calls) {
        EXPECT_NE(call, "GASendEvent:Game_Play|Button|More Fun") << "a tap fell through";
    }
}

}  // namespace
}  // namespace e2e
