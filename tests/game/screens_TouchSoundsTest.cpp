// Every touch of the screens around the cooking scenes gets a sound: a tap on nothing
// wanted (the bare wall, beside the cards or the buttons, a picker still dropping in) the
// soft answer when it lifts, and a button its click when it is pressed.
#include <functional>
#include <string>

#include "kitchen/DecorationScene.h"
#include "kitchen/PopupLayer.h"
#include "promo/PlayGameScene.h"
#include "safety/PelkoPrivacyPolicyX.h"
#include "screens/EndGameScene.h"
#include "screens/GamesSelection.h"
#include "screens/MainMenuScene.h"
#include "screens_Fixture.h"

namespace {

constexpr const char* kSoftNo = "Sounds/soft_no.wav";
constexpr const char* kClick = "Sounds/btn_click.wav";
const engine::Point kTopOfTheWall(300, 700);  // GL points: no button on any of these screens

class ScreenTouchSoundsTest : public ScreensTest {
public:
    // The table's cases show their screens through these.
    using ScreensTest::harness;
    using ScreensTest::run;
    // What a case's screen offers once shown: where a tap wants nothing (if anywhere)
    // and a button.
    struct Shown {
        bool hasStraySpot = false;
        engine::Point straySpot;
        const engine::Node* button = nullptr;
    };
    static int count(const std::vector<std::string>& heard, const std::string& path) {
        int n = 0;
        for (const std::string& p : heard) n += p == path ? 1 : 0;
        return n;
    }
};
using Shown = ScreenTouchSoundsTest::Shown;

struct TouchSoundCase {
    const char* name;
    std::function<Shown(ScreenTouchSoundsTest&)> show;
};

const TouchSoundCase kCases[] = {
    {"kitchen",
     [](ScreenTouchSoundsTest& t) {
         auto* kitchen = t.run<DecorationScene>([] { return DecorationScene::scene(); });
         t.harness().advance(0.5);
         return Shown{true, kTopOfTheWall, kitchen->nextButton};
     }},
    {"kitchen picker dropping in",
     [](ScreenTouchSoundsTest& t) {
         auto* kitchen = t.run<DecorationScene>([] { return DecorationScene::scene(); });
         t.harness().tapNode(kitchen->categoryButtons[0]);
         t.harness().advance(0.3);
         const engine::Size window = engine::Director::shared().winSize();
         return Shown{true, {window.width / 2, window.height / 2}, nullptr};
     }},
    {"dish selection",
     [](ScreenTouchSoundsTest& t) {
         auto* selection = t.run<GamesSelection>(&GamesSelection::scene);
         t.harness().advance(0.5);
         return Shown{true, kTopOfTheWall, selection->dishCards[0]};
     }},
    {"end scene",
     [](ScreenTouchSoundsTest& t) {
         auto* end = t.run<EndGameScene>(&EndGameScene::scene);
         t.harness().advance(3.3);  // the automatic photo is saved: next answers
         return Shown{true, kTopOfTheWall, end->nextButton};
     }},
    {"promotion play scene",
     [](ScreenTouchSoundsTest& t) {
         t.harness().director().reset();  // the scene the case before left
         engine::Scene* scene = engine::Scene::create();
         PlayGameScene* play = PlayGameScene::create(MainMenuScene::create(), nullptr);
         scene->addChild(play);
         t.harness().runScene(scene);
         return Shown{false, {}, play->playButton};
     }},
    {"privacy notice",
     [](ScreenTouchSoundsTest& t) {
         auto* menu = t.run<MainMenuScene>(&MainMenuScene::scene);
         t.harness().advance(3.1);  // settled
         EXPECT_TRUE(menu->privacyOverlay) << "a first start shows the notice";
         return Shown{
             false, {}, menu->privacyOverlay ? menu->privacyOverlay->acceptButton : nullptr};
     }},
};

TEST_F(ScreenTouchSoundsTest, EveryTapOfTheScreensAroundTheCookingIsAnswered) {
    for (const TouchSoundCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Shown shown = c.show(*this);
        if (shown.hasStraySpot) {
            forgetPlayed();
            harness().tapAt(shown.straySpot);
            EXPECT_EQ(answers(), std::vector<std::string>{kSoftNo}) << "answered on lift";
            harness().advance(BaseScene::kSoftAnswerGapSeconds);
        }
        if (!shown.button) continue;  // the picker dropping in offers no button
        forgetPlayed();
        const engine::Point centre = harness().worldCentreOf(shown.button);
        harness().touchDown(harness().toWindow(centre));
        harness().step();
        harness().touchUp(harness().toWindow(centre));
        EXPECT_EQ(count(played(), kClick), 1) << "the button clicks as it acts";
        EXPECT_EQ(count(played(), kSoftNo), 0);
    }
}

TEST_F(ScreenTouchSoundsTest, ATapOnTheKitchenPickerWhileItDropsInChoosesNothing) {
    auto* kitchen = run<DecorationScene>([] { return DecorationScene::scene(); });
    harness().tapNode(kitchen->categoryButtons[0]);
    harness().advance(0.3);
    ASSERT_TRUE(kitchen->pickerLayer && !kitchen->pickerLayer->isSettled());
    harness().tapNode(kitchen->pickerLayer->itemButtons->at<engine::MenuItem>(0));
    harness().advance(3.1);
    EXPECT_FALSE(GameManager::sharedGameManager()->player->selectedCupboard);
    EXPECT_TRUE(kitchen->pickerLayer->isSettled()) << "the picker still waits for a choice";
}

}  // namespace
