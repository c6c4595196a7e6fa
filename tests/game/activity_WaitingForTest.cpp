// What the seven activity scenes say they wait for: each chain played from the first scene
// to the end scene by touching only what waitingFor() names (a tap in its box, a drag from
// its box to its drop point, the next button), and nothing named while a step's animation
// or the scene's transition runs.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "activity_Fixture.h"
#include "cooking/BakingScene.h"
#include "cooking/CakeDecoration.h"
#include "cooking/CakeMaker.h"
#include "cooking/JuiceMaking.h"
#include "cooking/JuicePouringScene.h"
#include "cooking/NoodleMakerScene.h"
#include "cooking/NoodlesBowlScene.h"
#include "screens/EndGameScene.h"

namespace {

using Kind = TouchTarget::Kind;

class WaitingForTest : public ActivityTest {
protected:
    // The activity layer the director shows now, or null during a transition and on any
    // other screen.
    BaseScene* shownActivity() const {
        engine::Scene* running = harness().runningScene();
        if (!running || dynamic_cast<engine::TransitionScene*>(running)) return nullptr;
        for (engine::Node* child : running->children()) {
            if (auto* layer = dynamic_cast<BaseScene*>(child)) return layer;
        }
        return nullptr;
    }

    // Touches what the shown scene waits for, as soon as it names something, until the end
    // scene shows or `maxSeconds` pass; returns the screens met, in order.
    std::vector<std::string> playFromWhatScenesWaitFor(double maxSeconds) {
        std::vector<std::string> screens;
        const unsigned long long lastFrame =
            harness().framesStepped() + static_cast<unsigned long long>(maxSeconds * 60);
        while (harness().framesStepped() < lastFrame) {
            BaseScene* scene = shownActivity();
            const std::string name = scene ? typeid(*scene).name() : "";
            if (scene && (screens.empty() || screens.back() != name)) screens.push_back(name);
            if (dynamic_cast<EndGameScene*>(scene)) break;
            if (!scene || scene->waitingFor().kind == Kind::None) {
                harness().step();
                continue;
            }
            const TouchTarget target = scene->waitingFor();
            EXPECT_GT(target.box.size.width, 0) << name;
            EXPECT_GT(target.box.size.height, 0) << name;
            touchWhatItWaitsFor(scene);
            harness().step();
        }
        return screens;
    }
};

TEST_F(WaitingForTest, EachChainPlaysToTheEndFromWhatItsScenesWaitFor) {
    struct Chain {
        const char* name;
        engine::Scene* (*firstScene)();
        std::vector<std::string> screens;
    };
    const Chain chains[] = {
        {"cake",
         &CakeMaker::scene,
         {typeid(CakeMaker).name(), typeid(BakingScene).name(), typeid(CakeDecoration).name(),
          typeid(EndGameScene).name()}},
        {"juice",
         &JuiceMaking::scene,
         {typeid(JuiceMaking).name(), typeid(JuicePouringScene).name(),
          typeid(EndGameScene).name()}},
        {"noodles",
         &NoodleMakerScene::scene,
         {typeid(NoodleMakerScene).name(), typeid(NoodlesBowlScene).name(),
          typeid(EndGameScene).name()}},
    };
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.name);
        harness().director().reset();
        harness().runScene(chain.firstScene());
        EXPECT_EQ(playFromWhatScenesWaitFor(120), chain.screens);
    }
    // The selection scenes were answered with a choice before the next button.
    Player* player = GameManager::sharedGameManager()->player.get();
    EXPECT_NE(player->selectedGlass, nullptr);
    EXPECT_NE(player->selectedBowl, nullptr);
}

// The first step of each scene: what it names before it is armed, once armed (the item's
// box, as the touch tests see it), and right after the step is taken.
TEST_F(WaitingForTest, EachSceneNamesItsArmedItemAndNothingWhileAStepAnimates) {
    struct FirstStep {
        const char* name;
        engine::Scene* (*makeScene)();
        engine::Node* (*item)(BaseScene*);
        Kind armed;
        bool armedFromTheStart;  // touch and arrow from init, not from the start-up call-back
        Kind afterTheStep;
    };
    const FirstStep steps[] = {
        {"cake batter", &CakeMaker::scene,
         [](BaseScene* s) -> engine::Node* { return static_cast<CakeMaker*>(s)->milkBottle; },
         Kind::Tap, false, Kind::None},
        {"baking", &BakingScene::scene,
         [](BaseScene* s) -> engine::Node* { return static_cast<BakingScene*>(s)->cakeBowl; },
         Kind::Drag, false, Kind::None},
        {"cake decoration", &CakeDecoration::scene,
         [](BaseScene* s) -> engine::Node* {
             return static_cast<CakeDecoration*>(s)->chocolateBottle;
         },
         Kind::Tap, true, Kind::None},
        {"juice making", &JuiceMaking::scene,
         [](BaseScene* s) -> engine::Node* { return static_cast<JuiceMaking*>(s)->waterJug; },
         Kind::Tap, false, Kind::None},
        {"juice pouring", &JuicePouringScene::scene,
         [](BaseScene* s) -> engine::Node* { return static_cast<JuicePouringScene*>(s)->juiceJug; },
         Kind::Tap, false, Kind::None},
        {"noodle making", &NoodleMakerScene::scene,
         [](BaseScene* s) -> engine::Node* { return static_cast<NoodleMakerScene*>(s)->noodles; },
         Kind::Tap, false, Kind::None},
        {"noodle bowl", &NoodlesBowlScene::scene,
         [](BaseScene* s) -> engine::Node* {
             return static_cast<NoodlesBowlScene*>(s)->frontBowlButton;
         },
         Kind::Tap, false, Kind::NextButton},
    };
    for (const FirstStep& step : steps) {
        SCOPED_TRACE(step.name);
        BaseScene* scene = run<BaseScene>(step.makeScene);
        ASSERT_NE(scene, nullptr);
        harness().advance(0.5);
        EXPECT_EQ(scene->waitingFor().kind, step.armedFromTheStart ? step.armed : Kind::None);
        harness().advance(0.55);

        const TouchTarget target = scene->waitingFor();
        EXPECT_EQ(target.kind, step.armed);
        engine::Node* item = step.item(scene);
        const engine::Rect local = item->boundingBox();
        const engine::Point low = item->parent()->convertToWorldSpace(local.origin);
        EXPECT_NEAR(target.box.origin.x, low.x, 0.01);
        EXPECT_NEAR(target.box.origin.y, low.y, 0.01);
        EXPECT_NEAR(target.box.size.width, local.size.width, 0.01);
        EXPECT_NEAR(target.box.size.height, local.size.height, 0.01);

        touchWhatItWaitsFor(scene);
        harness().step();
        EXPECT_EQ(scene->waitingFor().kind, step.afterTheStep);
    }
}

// A scene that slides in names nothing until the slide is over, though its step is armed.
TEST_F(WaitingForTest, NothingIsNamedWhileTheSceneSlidesIn) {
    run<CakeMaker>(&CakeMaker::scene);
    engine::Scene* next = CakeDecoration::scene();
    auto* decoration = layerOf<CakeDecoration>(next);
    harness().director().replaceScene(engine::TransitionMoveInR::create(0.5, next));
    harness().advance(0.25);
    ASSERT_NE(dynamic_cast<engine::TransitionScene*>(harness().runningScene()), nullptr);
    EXPECT_EQ(decoration->waitingFor().kind, Kind::None);
    harness().advance(0.35);
    EXPECT_EQ(decoration->waitingFor().kind, Kind::Tap);
}

}  // namespace
