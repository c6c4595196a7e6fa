// The cake batter scene played as a child would: the six taps in their order with the wrong
// objects and taps during each animation ignored, the spoken prompts in order, the mixing
// and the baking scene sliding in 9.5 s after the butter; back during mixing stays back.
#include "FrameDifference.h"
#include "cake_Fixture.h"
#include "cooking/BakingScene.h"
#include "cooking/CakeMaker.h"
#include "screens/GamesSelection.h"

namespace {

using SpriteField = engine::Sprite* CakeMaker::*;

class CakeMakerTest : public CakeChainTest {
protected:
    CakeMaker* start() {
        CakeMaker* scene = run<CakeMaker>(&CakeMaker::scene);
        harness().advance(1.05);
        return scene;
    }

    // A point of `wrong`'s box that lies outside `right`'s, so the tap misses the active
    // object however the two overlap; in the background's space.
    static bool pointOnlyOn(engine::Sprite* wrong, engine::Sprite* right, engine::Point* found) {
        const engine::Rect box = wrong->boundingBox();
        for (int i = 1; i < 10; ++i) {
            for (int j = 1; j < 10; ++j) {
                const engine::Point p(box.minX() + box.size.width * i / 10,
                                      box.minY() + box.size.height * j / 10);
                if (!right->boundingBox().containsPoint(p)) {
                    *found = p;
                    return true;
                }
            }
        }
        return false;
    }

    void tapInBackground(CakeMaker* scene, engine::Point p) {
        harness().tapAt(scene->background->convertToWorldSpace(p));
    }
};

TEST_F(CakeMakerTest, SixTapsInOrderWithPromptsWrongTapsAndTapsDuringAnimationsIgnored) {
    CakeMaker* scene = run<CakeMaker>(&CakeMaker::scene);
    ASSERT_TRUE(scene);
    EXPECT_EQ(screenViews(), std::vector<std::string>{"Cake Making "});

    // Touch is off for the first second: the milk does not start yet.
    harness().advance(0.5);
    tapOn(scene->milkBottle);
    EXPECT_EQ(scene->step, 0);
    harness().advance(0.55);
    ASSERT_EQ(scene->step, CakeMaker::kMilkStep);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/cake/lets_make_cake.wav"});
    harness().advance(1.0);
    EXPECT_EQ(effects().back(), "Sounds/cake/add_milk.wav");

    struct Row {
        const char* name;
        SpriteField tapped;
        std::vector<SpriteField> ignored;  // objects that must not start the step
        int nextStep;
        double animationSeconds;  // from the tap until the next step is armed
        const char* prompt;       // spoken when the next step is armed, or null
    };
    const Row script[] = {
        {"milk",
         &CakeMaker::milkBottle,
         {&CakeMaker::flourPacket, &CakeMaker::honeyJar},
         CakeMaker::kFlourStep,
         4.7,
         "Sounds/cake/add_flour.wav"},
        {"flour",
         &CakeMaker::flourPacket,
         {&CakeMaker::flourSpoon, &CakeMaker::milkBottle},
         CakeMaker::kHoneyStep,
         2.7,
         "Sounds/cake/add_honey.wav"},
        {"honey",
         &CakeMaker::honeyJar,
         {&CakeMaker::egg1, &CakeMaker::flourPacket},
         CakeMaker::kEgg1Step,
         4.4,
         "Sounds/cake/add_eggs.wav"},
        {"first egg",
         &CakeMaker::egg1,
         {&CakeMaker::egg2, &CakeMaker::butter},
         CakeMaker::kEgg2Step,
         3.0,
         nullptr},
        {"second egg",
         &CakeMaker::egg2,
         {&CakeMaker::butter, &CakeMaker::honeyJar},
         CakeMaker::kButterStep,
         3.0,
         "Sounds/cake/add_butter.wav"},
        {"butter",
         &CakeMaker::butter,
         {&CakeMaker::butterBowl, &CakeMaker::milkBottle},
         CakeMaker::kDoneStep,
         2.0,
         nullptr},
    };
    for (const Row& row : script) {
        SCOPED_TRACE(row.name);
        engine::Sprite* right = scene->*row.tapped;
        const int armedStep = scene->step;
        for (SpriteField wrongField : row.ignored) {
            engine::Point p;
            ASSERT_TRUE(pointOnlyOn(scene->*wrongField, right, &p));
            tapInBackground(scene, p);
            EXPECT_EQ(scene->step, armedStep);
            EXPECT_TRUE(scene->isTouchEnabled());
        }
        const std::size_t effectsBefore = effects().size();
        tapOn(right);
        EXPECT_EQ(scene->step, row.nextStep);
        EXPECT_FALSE(scene->isTouchEnabled());
        EXPECT_FALSE(scene->pointingArrow->isVisible());
        // A second tap while it moves starts nothing.
        tapOn(right);
        EXPECT_EQ(scene->step, row.nextStep);
        harness().advance(row.animationSeconds - 0.15);
        EXPECT_FALSE(scene->isTouchEnabled());
        harness().advance(0.2);
        EXPECT_TRUE(scene->isTouchEnabled());
        harness().advance(BaseScene::kPraiseSeconds);  // the step's praise, then its prompt
        if (row.prompt) {
            EXPECT_EQ(effects().back(), row.prompt);
        } else {
            for (std::size_t i = effectsBefore; i < effects().size(); ++i) {
                EXPECT_EQ(effects()[i].rfind("Sounds/cake/", 0), std::string::npos) << effects()[i];
            }
        }
        if (row.nextStep != CakeMaker::kDoneStep) {
            EXPECT_TRUE(scene->pointingArrow->isVisible());
        }
    }
    EXPECT_TRUE(scene->mixer->isVisible());
    EXPECT_FALSE(scene->pointingArrow->isVisible());
}

TEST_F(CakeMakerTest, TheMilkLayerFadesInASecondTimeFromClearWithTheHoney) {
    CakeMaker* scene = start();
    for (SpriteField field : {&CakeMaker::milkBottle, &CakeMaker::flourPacket}) {
        tapOn(scene->*field);
        harness().advance(5);
    }
    EXPECT_EQ(scene->bowlMilk->opacity(), 255);
    tapOn(scene->honeyJar);
    harness().advance(1.45);  // the jar has moved and tilted: the honey pours
    EXPECT_LT(scene->bowlMilk->opacity(), 40);
    harness().advance(4.0);
    EXPECT_EQ(scene->bowlMilk->opacity(), 255);
    EXPECT_EQ(scene->bowlHoney->opacity(), 255);
}

// Each layer poured shows in the bowl over the ones before, on a drawn frame: hiding it
// changes the picture inside the bowl's opening.
TEST_F(CakeMakerTest, EachLayerPouredShowsInTheBowlOnADrawnFrame) {
    constexpr int kChangedPixelsAtLeast = 300;
    CakeMaker* scene = start();
    std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::createHeadless(harness().winSize());
    ASSERT_TRUE(renderer);
    const struct {
        const char* name;
        SpriteField tapped;
        SpriteField layer;
    } steps[] = {
        {"milk", &CakeMaker::milkBottle, &CakeMaker::bowlMilk},
        {"flour", &CakeMaker::flourPacket, &CakeMaker::bowlFlour},
        {"honey", &CakeMaker::honeyJar, &CakeMaker::bowlHoney},
        {"first yolk", &CakeMaker::egg1, &CakeMaker::bowlYolk1},
        {"second yolk", &CakeMaker::egg2, &CakeMaker::bowlYolk2},
    };
    engine::Node* root = engine::Director::shared().runningScene();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        tapOn(scene->*step.tapped);
        harness().advance(5);
        EXPECT_GE(
            frame_difference::pixelsShownBy(*renderer, *root, *(scene->*step.layer),
                                            *scene->background, scene->bowlBack->boundingBox()),
            kChangedPixelsAtLeast);
    }
}

class CakeMakerMixingTest : public CakeMakerTest {
protected:
    // Plays the five first steps; the butter step is armed when it returns.
    CakeMaker* readyForButter() {
        CakeMaker* scene = start();
        for (SpriteField field : {&CakeMaker::milkBottle, &CakeMaker::flourPacket,
                                  &CakeMaker::honeyJar, &CakeMaker::egg1, &CakeMaker::egg2}) {
            tapOn(scene->*field);
            harness().advance(5);
        }
        EXPECT_EQ(scene->step, CakeMaker::kButterStep);
        return scene;
    }
};

TEST_F(CakeMakerMixingTest, TheBakingSceneSlidesIn9Point5SecondsAfterTheButterWithTheClick) {
    CakeMaker* scene = readyForButter();
    tapOn(scene->butter);
    harness().advance(4.0);
    // Mixing: taps do nothing.
    tapOn(scene->mixer);
    tapOn(scene->butterBowl);
    EXPECT_EQ(scene->step, CakeMaker::kDoneStep);
    EXPECT_EQ(timesPlayed("Sounds/cake_grinder.wav"), 1);
    const int clicksBefore = timesPlayed("Sounds/btn_click.wav");
    harness().advance(5.3);
    EXPECT_EQ(shownLayer<BakingScene>(), nullptr);
    EXPECT_EQ(scene->batter3->opacity(), 255);
    harness().advance(0.3);
    EXPECT_NE(shownLayer<BakingScene>(), nullptr);
    EXPECT_EQ(timesPlayed("Sounds/btn_click.wav"), clicksBefore + 1);
}

TEST_F(CakeMakerMixingTest, BackDuringMixingLeavesAtOnceAndCancelsTheAutomaticAdvance) {
    CakeMaker* scene = readyForButter();
    tapOn(scene->butter);
    harness().advance(5.0);
    harness().pressBack();
    harness().advance(1.0);
    ASSERT_NE(shownLayer<GamesSelection>(), nullptr);
    // The dish selection asks its own question again when it waits; nothing else plays.
    auto effectsOfTheCake = [this] {
        std::size_t count = 0;
        for (const std::string& path : effects()) count += path != "Sounds/select_dish.wav";
        return count;
    };
    const std::size_t effectsAfterLeaving = effectsOfTheCake();
    harness().advance(10.0);
    EXPECT_NE(shownLayer<GamesSelection>(), nullptr);
    EXPECT_EQ(shownLayer<BakingScene>(), nullptr);
    EXPECT_EQ(effectsOfTheCake(), effectsAfterLeaving);
}

}  // namespace
