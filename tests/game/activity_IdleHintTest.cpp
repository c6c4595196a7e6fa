// Idle hints of the activity scenes: a step left untouched for six seconds gets its cue
// again (its item pulses, the arrow points at it, its prompt is spoken), and again six
// seconds later; a stray touch does not put it off, doing the step does, and nothing is
// cued while a step's animation runs.
#include <gtest/gtest.h>

#include <string>

#include "activity_Fixture.h"
#include "cooking/BakingScene.h"
#include "cooking/CakeDecoration.h"
#include "cooking/CakeMaker.h"
#include "cooking/JuiceMaking.h"
#include "cooking/JuicePouringScene.h"
#include "cooking/NoodleMakerScene.h"
#include "cooking/NoodlesBowlScene.h"
#include "screens/IdleHint.h"

namespace {

using Kind = TouchTarget::Kind;
constexpr double kWait = IdleHint::kWaitSeconds;

class IdleHintTest : public ActivityTest {
protected:
    // Takes the step the scene waits for, as the autoplayer would.
    void takeStep(BaseScene* scene) { touchWhatItWaitsFor(scene); }
    bool arrowPoints(BaseScene* scene) const {
        engine::Sprite* arrow = scene->pointingArrow;
        return arrow && harness().isShown(arrow) && arrow->opacity() == 255 &&
               arrow->numberOfRunningActions() > 0;
    }
};

struct HintCase {
    const char* name;
    engine::Scene* (*makeScene)();
    int stepsBefore;                       // steps taken before the one that waits
    engine::Node* (*pulsing)(BaseScene*);  // what pulses as its cue
    const char* prompt;                    // spoken again, or null
};

template <class S, engine::Sprite* S::*field>
engine::Node* spriteOf(BaseScene* scene) {
    return static_cast<S*>(scene)->*field;
}
template <class S, engine::MenuItem* S::*field>
engine::Node* itemOf(BaseScene* scene) {
    return static_cast<S*>(scene)->*field;
}
engine::Node* nextButtonOf(BaseScene* scene) {
    return scene->nextButton;
}

const HintCase kHintCases[] = {
    {"cake batter: milk", &CakeMaker::scene, 0, &spriteOf<CakeMaker, &CakeMaker::milkBottle>,
     "Sounds/cake/add_milk.wav"},
    {"cake batter: butter, its dish pulsing", &CakeMaker::scene, 5,
     &spriteOf<CakeMaker, &CakeMaker::butterBowl>, "Sounds/cake/add_butter.wav"},
    {"baking: the bowl", &BakingScene::scene, 0, &spriteOf<BakingScene, &BakingScene::cakeBowl>,
     "Sounds/cake/put_in_oven.wav"},
    {"cake decoration: the bottle", &CakeDecoration::scene, 0,
     &spriteOf<CakeDecoration, &CakeDecoration::chocolateBottle>, "Sounds/cake/decorate_cake.wav"},
    {"cake decoration: only the next button left", &CakeDecoration::scene, 1, &nextButtonOf,
     nullptr},
    {"juice making: the strawberries, spoken before they were armed", &JuiceMaking::scene, 1,
     &spriteOf<JuiceMaking, &JuiceMaking::strawberryBasket>, "Sounds/juice/add_straberry.wav"},
    {"juice making: the machine button", &JuiceMaking::scene, 3,
     &itemOf<JuiceMaking, &JuiceMaking::machineButton>, nullptr},
    {"juice pouring: a glass", &JuicePouringScene::scene, 1,
     &itemOf<JuicePouringScene, &JuicePouringScene::frontGlassButton>,
     "Sounds/juice/select_ur_fav_Glass.wav"},
    {"noodle making: the salt", &NoodleMakerScene::scene, 3,
     &spriteOf<NoodleMakerScene, &NoodleMakerScene::saltShaker>, "Sounds/noodles/add_salt.wav"},
    {"noodle making: the fork", &NoodleMakerScene::scene, 4,
     &spriteOf<NoodleMakerScene, &NoodleMakerScene::fork>, nullptr},
    {"noodle bowl: a bowl", &NoodlesBowlScene::scene, 0,
     &itemOf<NoodlesBowlScene, &NoodlesBowlScene::frontBowlButton>,
     "Sounds/noodles/select_ur_fav_ball.wav"},
    {"noodle bowl: only the next button left", &NoodlesBowlScene::scene, 1, &nextButtonOf, nullptr},
};

// The cue is made to die down as soon as the step is armed (its pulse stopped, the arrow
// hidden), so that what comes back is the hint's.
TEST_F(IdleHintTest, AnUntouchedStepGetsItsCueAgainEverySixSeconds) {
    for (const HintCase& c : kHintCases) {
        SCOPED_TRACE(c.name);
        BaseScene* scene = run<BaseScene>(c.makeScene);
        ASSERT_TRUE(untilArmed(scene));
        for (int i = 0; i < c.stepsBefore; ++i) {
            takeStep(scene);
            harness().step();
            ASSERT_TRUE(untilArmed(scene)) << "step " << i;
        }
        harness().advance(1.1);  // past a prompt that follows its step's arming
        engine::Node* pulsing = c.pulsing(scene);
        pulsing->stopAllActions();
        if (scene->pointingArrow) {
            scene->pointingArrow->stopAllActions();
            scene->pointingArrow->setVisible(false);
        }
        forgetPlayed();
        harness().advance(kWait - 1.1 - 0.1);
        EXPECT_EQ(pulsing->numberOfRunningActions(), 0u) << "cued too early";
        EXPECT_FALSE(arrowPoints(scene)) << "cued too early";
        if (c.prompt) {
            EXPECT_EQ(timesPlayed(c.prompt), 0);
        }

        harness().advance(0.2);
        EXPECT_GT(pulsing->numberOfRunningActions(), 0u) << "the pulse comes back";
        EXPECT_TRUE(arrowPoints(scene)) << "the arrow comes back";
        if (c.prompt) {
            EXPECT_EQ(timesPlayed(c.prompt), 1);
        }
        if (scene->pointingArrow) {
            // It points down at the item: its tip (40 below it) no higher than the item's
            // top plus its bob, and above the item's middle.
            const engine::Rect box = pulsing->boundingBox();
            const engine::Point tip =
                pulsing->parent()->convertToNodeSpace(scene->background->convertToWorldSpace(
                    scene->pointingArrow->position() - engine::Point(0, 40)));
            EXPECT_GT(tip.y, box.midY() - box.size.height);
            EXPECT_LT(std::abs(tip.x - box.midX()), box.size.width);
        }

        harness().advance(kWait);
        if (c.prompt) {
            EXPECT_EQ(timesPlayed(c.prompt), 2) << "and again six seconds later";
        }
        EXPECT_EQ(scene->waitingFor().kind == Kind::None, false) << "the step still waits";
    }
}

// Once a topping has been dragged the arrow turns transparent for the visit. Dragging
// toppings is not the bottle's step, so six seconds after the bottle was armed (with the
// scene) the arrow points at the bottle again, and the bottle pulses.
TEST_F(IdleHintTest, AfterAToppingIsDraggedTheHintPointsAtTheBottleAgain) {
    auto* scene = run<CakeDecoration>(&CakeDecoration::scene);
    const unsigned long long shown = harness().framesStepped();
    auto secondsShown = [&] { return (harness().framesStepped() - shown) / 60.0; };
    harness().advance(1.1);
    engine::Sprite* fruit =
        scene->fruitSprites->at<engine::Sprite>(scene->fruitSprites->count() - 1);
    const engine::Point from = scene->decorTray->convertToWorldSpace(fruit->position());
    harness().dragAt(from, from + engine::Point(-250, 250), 0.5);
    harness().step();
    ASSERT_EQ(scene->pointingArrow->opacity(), 0) << "the arrow turns transparent";
    harness().advance(kWait - 0.1 - secondsShown());
    EXPECT_EQ(scene->pointingArrow->opacity(), 0);
    harness().advance(0.2);
    EXPECT_TRUE(arrowPoints(scene));
    EXPECT_GT(scene->chocolateBottle->numberOfRunningActions(), 0u);
    EXPECT_NEAR(scene->pointingArrow->position().x, scene->chocolateBottle->position().x, 0.5);

    // Tapped, the bottle pours; the hint's pulse ends with its step.
    takeStep(scene);
    harness().step();
    harness().advance(2.0);
    EXPECT_FLOAT_EQ(scene->chocolateBottle->scaleX(), 1.0f);
}

// Doing the step puts the hint off: holding the bowl, moving it, stirring.
TEST_F(IdleHintTest, AGrabbedBowlIsNotCuedWhileTheChildMovesIt) {
    auto* scene = run<BakingScene>(&BakingScene::scene);
    harness().advance(1.05);
    const engine::Point at = scene->background->convertToWorldSpace(scene->cakeBowl->position());
    harness().touchDown(harness().toWindow(at));
    harness().step();
    for (int frame = 1; frame <= static_cast<int>((kWait + 1) * 60); ++frame) {
        const float dx = static_cast<float>(frame % 60 < 30 ? frame % 30 : 30 - frame % 30);
        harness().touchMove(harness().toWindow(at + engine::Point(-dx, 40)));
        harness().step();
    }
    ASSERT_FALSE(scene->isInOven) << "the wiggle stays clear of the oven";
    EXPECT_EQ(scene->cakeBowl->numberOfRunningActions(), 0u) << "no pulse under the finger";
    harness().touchUp(harness().toWindow(at + engine::Point(0, 40)));
    harness().advance(kWait - 0.2);
    EXPECT_EQ(scene->cakeBowl->numberOfRunningActions(), 0u) << "floated home, not yet cued";
    harness().advance(0.3);
    EXPECT_GT(scene->cakeBowl->numberOfRunningActions(), 0u) << "pulsing again at home";
}

// No cue while a step's animation runs, however long: the bake, the whirling machine.
TEST_F(IdleHintTest, NothingIsCuedWhileAStepsAnimationRuns) {
    struct LongStep {
        const char* name;
        engine::Scene* (*makeScene)();
        int stepsBefore;
        double animationSeconds;  // from the step's touch to the scene leaving
    };
    const LongStep steps[] = {
        {"the cake rising", &BakingScene::scene, 0, 6.4},
        {"the juice machine whirling", &JuiceMaking::scene, 3, 6.9},
    };
    for (const LongStep& step : steps) {
        SCOPED_TRACE(step.name);
        BaseScene* scene = run<BaseScene>(step.makeScene);
        ASSERT_TRUE(untilArmed(scene));
        for (int i = 0; i < step.stepsBefore; ++i) {
            takeStep(scene);
            harness().step();
            ASSERT_TRUE(untilArmed(scene));
        }
        takeStep(scene);
        harness().step();
        forgetPlayed();
        harness().advance(step.animationSeconds - 0.6);
        EXPECT_FALSE(arrowPoints(scene));
        EXPECT_EQ(scene->waitingFor().kind, Kind::None);
        for (const std::string& effect : effects()) {
            EXPECT_EQ(effect.find("Sounds/juice/"), std::string::npos) << effect;
        }
    }
}

}  // namespace
