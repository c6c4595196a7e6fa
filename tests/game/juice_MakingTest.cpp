// The juice making scene played by injected taps in simulated time: the water, strawberry,
// ice and button steps in order with their prompts, taps on the wrong object or during an
// animation ignored, the machine button refused before its step and while running, the
// pouring scene sliding in by itself 7 s after the press, and leaving mid-run by back.
#include <string>
#include <vector>

#include "FrameDifference.h"
#include "cooking/JuiceMaking.h"
#include "cooking/JuicePouringScene.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "juice_Fixture.h"
#include "screens/GamesSelection.h"

namespace {

constexpr const char* kLetsMakeJuice = "Sounds/juice/lets_make_juice.wav";
constexpr const char* kAddWater = "Sounds/juice/add_water.wav";
constexpr const char* kAddStrawberry = "Sounds/juice/add_straberry.wav";
constexpr const char* kAddIce = "Sounds/juice/add_ice.wav";
constexpr const char* kGrinder = "Sounds/cake_grinder.wav";
constexpr const char* kClick = "Sounds/btn_click.wav";
constexpr const char* kPouring = "Sounds/water_pouring.wav";

class JuiceMakingTest : public JuiceSceneTest {
protected:
    JuiceMaking* start() {
        scene_ = run<JuiceMaking>(&JuiceMaking::scene);
        return scene_;
    }

    engine::Node* machineButton() const { return scene_->machineButtonSprite->parent(); }

    // Takes each step as soon as it is armed, up to and including `lastStep`'s arming.
    void playUntilArmed(int lastStep) {
        const struct {
            int step;
            engine::Node* (*target)(JuiceMaking*);
        } steps[] = {
            {6, [](JuiceMaking* s) -> engine::Node* { return s->waterJug; }},
            {7, [](JuiceMaking* s) -> engine::Node* { return s->strawberries; }},
            {8, [](JuiceMaking* s) -> engine::Node* { return s->ice; }},
        };
        for (const auto& s : steps) {
            ASSERT_TRUE(harness().advanceUntil(
                [&] { return scene_->step == s.step && scene_->isTouchEnabled(); }, 10))
                << "step " << s.step << " never armed";
            if (s.step == lastStep) return;
            harness().tapNode(s.target(scene_));
        }
        ASSERT_TRUE(harness().advanceUntil(
            [&] { return scene_->step == 9 && scene_->isTouchEnabled(); }, 10));
    }

    JuiceMaking* scene_ = nullptr;
};

// The water jug shows empty once it has poured; in the jar, seen through its glass, both
// the strawberries and the ice on them show on a drawn frame once the button is armed.
TEST_F(JuiceMakingTest, TheJugEmptiesAndTheStrawberriesAndTheIceShowInTheJarOnADrawnFrame) {
    constexpr int kShownPixelsAtLeast = 300;
    start();
    auto jugPicture = [this] { return scene_->waterJug->texture()->sourcePath(); };
    EXPECT_NE(jugPicture().find("jug.png"), std::string::npos) << jugPicture();
    playUntilArmed(9);
    EXPECT_NE(jugPicture().find("jug_empty.png"), std::string::npos) << jugPicture();
    std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::createHeadless(harness().winSize());
    ASSERT_TRUE(renderer);
    engine::Node* root = engine::Director::shared().runningScene();
    for (engine::Sprite* ingredient : {scene_->strawberries, scene_->ice}) {
        EXPECT_GE(
            frame_difference::pixelsShownBy(*renderer, *root, *ingredient, *scene_->background,
                                            scene_->juiceMachine->boundingBox()),
            kShownPixelsAtLeast)
            << (ingredient == scene_->ice ? "ice" : "strawberries");
    }
}

TEST_F(JuiceMakingTest, LaysOutTheKitchenAndWaitsOneSecondBeforeTheFirstStep) {
    JuiceMaking* scene = start();
    EXPECT_EQ(screenViews(), (std::vector<std::string>{"Juice Making"}));
    EXPECT_EQ(GameManager::sharedGameManager()->currentScene, -1);
    ASSERT_TRUE(scene->backButton && scene->nextButton);
    EXPECT_FALSE(scene->nextButton->isVisible());
    EXPECT_TRUE(scene->backButton->isVisible());

    const engine::Size bg = scene->backgroundSize;
    engine::Node* buttonMenu = machineButton()->parent();
    const struct {
        const char* name;
        engine::Node* node;
        engine::Node* space;   // whose size the fractions are of
        engine::Node* parent;  // the node it is a child of
        double x, y;
        int zOrder;
    } layout[] = {
        {"jug", scene->waterJug, scene->background, scene->background, 0.25, 0.33, 2},
        {"arrow", scene->pointingArrow, scene->background, scene->background, 0.25, 0.55, 200},
        {"shadow", scene->jugShadow, scene->background, scene->background, 0.25, 0.2, 0},
        {"ice bowl", scene->iceBowl, scene->background, scene->background, 0.49, 0.3, 0},
        {"ice", scene->ice, scene->background, scene->background, 0.5, 0.37, 0},
        {"basket", scene->strawberryBasket, scene->background, scene->background, 0.36, 0.12, 0},
        {"strawberries", scene->strawberries, scene->background, scene->background, 0.35, 0.19, 0},
        {"machine", scene->juiceMachine, scene->background, scene->background, 0.7, 0.4, 1},
        {"lid", scene->machineCap, scene->juiceMachine, scene->juiceMachine, 0.7, 0.95, 0},
        {"juice", scene->juiceAnimation, scene->juiceMachine, scene->juiceMachine, 0.4, 0.58, 0},
        {"water", scene->waterFill, scene->juiceMachine, scene->juiceMachine, 0.4, 0.58, 0},
        {"button menu", buttonMenu, scene->juiceMachine, scene->juiceMachine, 0, 0, 1},
        {"button", machineButton(), scene->juiceMachine, buttonMenu, 0.4, 0.28, 0},
    };
    for (const auto& item : layout) {
        SCOPED_TRACE(item.name);
        ASSERT_TRUE(item.node);
        const engine::Size size = item.space == scene->background ? bg : item.space->contentSize();
        EXPECT_FLOAT_EQ(item.node->position().x, static_cast<float>(size.width * item.x));
        EXPECT_FLOAT_EQ(item.node->position().y, static_cast<float>(size.height * item.y));
        EXPECT_EQ(item.node->parent(), item.parent);
        EXPECT_EQ(item.node->zOrder(), item.zOrder);
    }
    EXPECT_EQ(scene->machineCap->anchorPoint(), engine::Point(1, 0));
    EXPECT_EQ(scene->juiceAnimation->opacity(), 0);
    EXPECT_FLOAT_EQ(scene->waterFill->percentage(), 0);
    EXPECT_EQ(pictureOf(scene->machineButtonSprite), "6_JuiceMaking/machine/button_off.png");
    EXPECT_EQ(scene->pointingArrow->numberOfRunningActions(), 1u);  // bobbing from the start
    EXPECT_TRUE(harness().isShown(scene->pointingArrow));
    EXPECT_EQ(pictureOf(scene->pointingArrow), "BaseScene/pointing_arrow.png");
    harness().advance(0.25);
    EXPECT_FLOAT_EQ(scene->pointingArrow->position().x, static_cast<float>(bg.width * 0.25));
    EXPECT_GT(scene->pointingArrow->position().y, static_cast<float>(bg.height * 0.55));

    // The first second: touch is off and a tap on the jug does nothing.
    harness().advance(0.25);
    harness().tapNode(scene->waterJug);
    EXPECT_EQ(scene->waterJug->position(), engine::Point(static_cast<float>(bg.width * 0.25),
                                                         static_cast<float>(bg.height * 0.33)));
    EXPECT_TRUE(effects().empty());
    harness().advance(0.5);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(scene->step, 6);
    EXPECT_EQ(prompts(), (std::vector<std::string>{kLetsMakeJuice}));
    harness().advance(1.0);
    EXPECT_EQ(prompts(), (std::vector<std::string>{kLetsMakeJuice, kAddWater}));
}

TEST_F(JuiceMakingTest, PlaysTheScriptToTheMachineAndGoesOnBySelf) {
    JuiceMaking* scene = start();
    const engine::Size bg = scene->backgroundSize;
    harness().advance(2.0);

    // Water: the jug pours while the lid is open; taps meanwhile do nothing.
    harness().tapNode(scene->waterJug);
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(scene->pointingArrow->isVisible());
    EXPECT_EQ(scene->step, 6);
    harness().advance(0.5);
    const engine::Point strawberriesHome = scene->strawberries->position();
    const engine::Point iceHome = scene->ice->position();
    harness().tapNode(scene->strawberries);
    harness().tapNode(scene->ice);
    EXPECT_EQ(scene->strawberries->position(), strawberriesHome);  // at most a wobble
    EXPECT_EQ(scene->ice->position(), iceHome);
    harness().advance(1.5);  // 2 s after the tap: tilted over the machine, pouring
    EXPECT_FLOAT_EQ(scene->waterJug->rotation(), 90);
    EXPECT_FLOAT_EQ(scene->machineCap->rotation(), 90);
    EXPECT_EQ(timesPlayed(kPouring), 1);
    auto particles = harness().findAll<engine::ParticleSystem>(scene->background);
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_FLOAT_EQ(particles[0]->duration(), 3);
    EXPECT_FLOAT_EQ(particles[0]->position().x, static_cast<float>(bg.width * 0.65));
    EXPECT_GT(scene->waterFill->percentage(), 0);
    EXPECT_LT(scene->waterFill->percentage(), 100);

    // The water rises over 4 s and stops at the brim; the jug is home meanwhile.
    harness().advance(4.5);
    EXPECT_FLOAT_EQ(scene->waterFill->percentage(), 100);
    EXPECT_FLOAT_EQ(scene->machineCap->rotation(), 0);
    EXPECT_FLOAT_EQ(scene->waterJug->rotation(), 0);
    EXPECT_EQ(prompts().back(), kAddStrawberry);

    // Strawberries: armed 1.5 s after the jug's return; the basket is not the target.
    ASSERT_TRUE(harness().advanceUntil([&] { return scene->step == 7; }, 2));
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->pointingArrow->isVisible());
    EXPECT_FLOAT_EQ(scene->pointingArrow->position().x, static_cast<float>(bg.width * 0.36));
    EXPECT_EQ(scene->strawberryBasket->numberOfRunningActions(), 1u);
    harness().tapNode(scene->strawberryBasket);
    harness().tapNode(scene->waterJug);
    EXPECT_EQ(scene->step, 7);
    EXPECT_EQ(scene->waterJug->numberOfRunningActions(), 0u);
    harness().tapNode(scene->strawberries);
    EXPECT_EQ(scene->step, 8);
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_EQ(scene->strawberryBasket->numberOfRunningActions(), 0u);
    harness().advance(1.0);
    harness().tapNode(scene->ice);  // touch is off during the drop
    EXPECT_EQ(scene->ice->position(), iceHome);

    // Ice: armed on the frame after the strawberries land, with its prompt.
    ASSERT_TRUE(harness().advanceUntil([&] { return scene->isTouchEnabled(); }, 2));
    EXPECT_EQ(scene->strawberries->position(), engine::Point(static_cast<float>(bg.width * 0.67),
                                                             static_cast<float>(bg.height * 0.47)));
    EXPECT_EQ(prompts().back(), kAddIce);
    EXPECT_EQ(scene->iceBowl->numberOfRunningActions(), 1u);
    harness().tapNode(scene->iceBowl);
    EXPECT_EQ(scene->step, 8);
    harness().tapNode(scene->ice);
    EXPECT_EQ(scene->step, 9);
    EXPECT_FALSE(scene->isTouchEnabled());

    // Button: the arrow points at it once the ice is in; no prompt.
    ASSERT_TRUE(harness().advanceUntil([&] { return scene->isTouchEnabled(); }, 3));
    EXPECT_TRUE(scene->pointingArrow->isVisible());
    EXPECT_FLOAT_EQ(scene->pointingArrow->position().x, static_cast<float>(bg.width * 0.74));
    EXPECT_EQ(prompts(),
              (std::vector<std::string>{kLetsMakeJuice, kAddWater, kAddStrawberry, kAddIce}));
    harness().tapNode(machineButton());
    EXPECT_TRUE(scene->isMachineRunning);
    EXPECT_EQ(timesPlayed(kGrinder), 1);
    EXPECT_FALSE(scene->pointingArrow->isVisible());
    EXPECT_EQ(pictureOf(scene->machineButtonSprite), "6_JuiceMaking/machine/button_on.png");

    // The whirl: the frames turn, the ingredients fade out, the juice fades in.
    harness().advance(1.05);
    EXPECT_EQ(scene->juiceAnimation->opacity(), 255);
    EXPECT_EQ(scene->ice->opacity(), 0);
    EXPECT_EQ(scene->strawberries->opacity(), 0);
    EXPECT_EQ(scene->waterFill->opacity(), 0);
    EXPECT_EQ(pictureOf(scene->juiceAnimation), "6_JuiceMaking/juice_animation/animate_1.png");
    harness().advance(0.1);
    EXPECT_EQ(pictureOf(scene->juiceAnimation), "6_JuiceMaking/juice_animation/animate_2.png");

    // Going on by itself 7 s after the press, click included, with no button pressed.
    harness().advance(4.75);  // 5.9 s after the press
    EXPECT_EQ(pictureOf(scene->machineButtonSprite), "6_JuiceMaking/machine/button_on.png");
    harness().advance(0.2);
    EXPECT_EQ(pictureOf(scene->machineButtonSprite), "6_JuiceMaking/machine/button_off.png");
    EXPECT_EQ(pictureOf(scene->juiceAnimation), "6_JuiceMaking/juice_animation/animate_1.png");
    harness().advance(0.8);  // 6.9 s
    EXPECT_EQ(transition(), nullptr);
    EXPECT_EQ(timesPlayed(kClick), 0);
    harness().advance(0.2);  // 7.1 s
    auto* moveIn = dynamic_cast<engine::TransitionMoveInR*>(transition());
    ASSERT_TRUE(moveIn);
    EXPECT_DOUBLE_EQ(moveIn->duration(), 0.5);
    EXPECT_TRUE(layerOf<JuicePouringScene>(moveIn));
    EXPECT_EQ(timesPlayed(kClick), 1);
}

TEST_F(JuiceMakingTest, TheMachineButtonWorksOnlyOnceAndOnlyAfterTheIce) {
    // A refused press is answered softly in the frame it lifts: the button took the touch.
    auto pressRefused = [this] {
        forgetPlayed();
        harness().tapNode(machineButton());
        EXPECT_EQ(answers(), std::vector<std::string>{"Sounds/soft_no.wav"});
    };
    // Before the ice is in, at every stage of the script, the press does nothing.
    for (int armedStep : {6, 7, 8}) {
        SCOPED_TRACE(armedStep);
        harness().director().reset();
        engine::AudioEngine::shared().clearRecordedEvents();
        JuiceMaking* scene = start();
        harness().advance(0.5);
        pressRefused();                                       // before the first step is armed
        harness().advance(BaseScene::kSoftAnswerGapSeconds);  // one soft answer a second
        playUntilArmed(armedStep);
        pressRefused();
        if (armedStep == 8) {
            harness().tapNode(scene->ice);
            harness().advance(1.0);
            pressRefused();  // the ice is still falling
        }
        EXPECT_FALSE(scene->isMachineRunning);
        EXPECT_EQ(timesPlayed(kGrinder), 0);
        EXPECT_EQ(pictureOf(scene->machineButtonSprite), "6_JuiceMaking/machine/button_off.png");
    }

    // Once armed it starts the machine; a second press while it runs changes nothing.
    harness().director().reset();
    engine::AudioEngine::shared().clearRecordedEvents();
    start();
    playUntilArmed(9);
    harness().tapNode(machineButton());
    EXPECT_EQ(timesPlayed(kGrinder), 1);
    harness().advance(3.0);
    pressRefused();  // the machine runs
    EXPECT_EQ(timesPlayed(kGrinder), 0) << "a second press started the machine again";
    harness().advance(3.95);  // 7 s after the first press, not after the second
    EXPECT_TRUE(dynamic_cast<engine::TransitionMoveInR*>(transition()));
    harness().advance(3.0);
    EXPECT_EQ(timesPlayed(kClick), 1);
}

TEST_F(JuiceMakingTest, ATapOnBothStrawberriesAndIceTakesBothSteps) {
    JuiceMaking* scene = start();
    playUntilArmed(7);
    // The shipped layout keeps them apart; stacked, one tap runs the two tests in turn.
    scene->ice->setPosition(scene->strawberries->position());
    harness().tapNode(scene->strawberries);
    EXPECT_EQ(scene->step, 9);
    EXPECT_EQ(scene->strawberries->numberOfRunningActions(), 1u);
    EXPECT_EQ(scene->ice->numberOfRunningActions(), 1u);
}

TEST_F(JuiceMakingTest, BackWhileTheMachineRunsLeavesNothingRunning) {
    JuiceMaking* scene = start();
    engine::RefPtr<JuiceMaking> abandoned(scene);
    playUntilArmed(9);
    harness().tapNode(machineButton());
    harness().advance(2.0);
    harness().tapNode(scene->backButton);
    auto* moveIn = dynamic_cast<engine::TransitionMoveInL*>(transition());
    ASSERT_TRUE(moveIn);
    EXPECT_TRUE(layerOf<GamesSelection>(moveIn));
    EXPECT_EQ(timesPlayed(kClick), 1);

    harness().advance(8.0);  // past the 7 s advance
    EXPECT_TRUE(layerOf<GamesSelection>(harness().runningScene()));
    EXPECT_EQ(timesPlayed(kClick), 1);
    EXPECT_FALSE(abandoned->isRunning());
    EXPECT_FALSE(abandoned->isScheduled(&JuiceMaking::onMachineActionEnd));
    EXPECT_FALSE(abandoned->isScheduled(&JuiceMaking::nextBtnPressed));
    EXPECT_EQ(abandoned->juiceAnimation->numberOfRunningActions(), 0u);
    EXPECT_EQ(pictureOf(abandoned->machineButtonSprite), "6_JuiceMaking/machine/button_on.png");
}

TEST_F(JuiceMakingTest, TheDeviceBackKeyMidPourLeavesAtOnce) {
    JuiceMaking* scene = start();
    engine::RefPtr<JuiceMaking> abandoned(scene);
    playUntilArmed(6);
    harness().tapNode(scene->waterJug);
    harness().advance(2.0);  // pouring, the water rising
    harness().pressBack();
    harness().step();
    EXPECT_TRUE(dynamic_cast<engine::TransitionMoveInL*>(transition()));
    harness().advance(6.0);
    EXPECT_FALSE(abandoned->isScheduled(&JuiceMaking::clippingWater));
    EXPECT_FALSE(abandoned->isScheduled(&JuiceMaking::enableStranrryMode));
    EXPECT_EQ(abandoned->waterJug->numberOfRunningActions(), 0u);
    EXPECT_EQ(prompts(), (std::vector<std::string>{kLetsMakeJuice, kAddWater}));
}

}  // namespace
