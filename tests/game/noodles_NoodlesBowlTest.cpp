// The noodle bowl scene driven headless: the plain bowl on entry, each catalogue bowl served
// with its sparkles and written to the player record, the last pick counting, the prompt,
// and the end-of-game scene drawing the chosen bowl's back and front around the noodles.
#include <string>
#include <vector>

#include "catalogue/Bowl.h"
#include "cooking/NoodleMakerScene.h"
#include "cooking/NoodlesBowlScene.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "noodles_Fixture.h"
#include "screens/EndGameScene.h"

namespace {

const std::string kSelectBowlPrompt = "Sounds/noodles/select_ur_fav_ball.wav";
const std::string kClick = "Sounds/btn_click.wav";

}  // namespace

// Keeps the scene that start() ran last. bowlButtons() and at() read their nodes and sizes from
// it, so a test calls start() first; until then scene_ is null.
class NoodlesBowlTest : public NoodlesTest {
protected:
    NoodlesBowlScene* start() {
        scene_ = run<NoodlesBowlScene>(&NoodlesBowlScene::scene);
        return scene_;
    }

    // The three bowl buttons, in catalogue order (the front one is last by its z-order too).
    std::vector<engine::MenuItem*> bowlButtons() const {
        // The bowl menu is told apart from other menus under the background by its z-order within
        // it, and the first one at z-order 1 is taken.
        for (engine::Menu* menu : harness().findAll<engine::Menu>(scene_->background)) {
            if (menu->zOrder() == 1) return harness().findAll<engine::MenuItem>(menu);
        }
        // A method that returns a value cannot use the fatal ASSERT macros, so a missing menu is
        // recorded as a failure and the caller gets an empty list.
        ADD_FAILURE() << "no bowl menu at z-order 1";
        return {};
    }

    // Counts from 0 while the picture names count from 1, so catalogueBowl(0) goes with
    // bowl_1.png. Tests compare the returned pointer itself with the player record, which must
    // therefore hold the catalogue's own object and not an equal copy.
    Bowl* catalogueBowl(unsigned index) const {
        return GameManager::sharedGameManager()->bowlsData->at<Bowl>(index);
    }

    // Turns fractions of the background's size into a point, so the expected places follow the
    // size of the background in use. The product is taken in double and narrowed to float at the
    // end.
    engine::Point at(double xFraction, double yFraction) const {
        return {static_cast<float>(scene_->backgroundSize.width * xFraction),
                static_cast<float>(scene_->backgroundSize.height * yFraction)};
    }

    NoodlesBowlScene* scene_ = nullptr;
};

TEST_F(NoodlesBowlTest, OpensWithThePlainBowlAndClearsAnEarlierChoice) {
    // An earlier choice is planted before the scene starts. Without it the null check below would
    // also pass if entering the scene left the record alone.
    GameManager::sharedGameManager()->player->selectedBowl = catalogueBowl(1);
    NoodlesBowlScene* scene = start();
    EXPECT_EQ(GameManager::sharedGameManager()->player->selectedBowl, nullptr);
    EXPECT_EQ(screenViews(), std::vector<std::string>{"Noodle bowl Selection"});
    EXPECT_EQ(GameManager::sharedGameManager()->currentScene, -1);
    EXPECT_TRUE(scene->isKeypadEnabled());
    EXPECT_EQ(pictureOf(scene->servingBowlBack), "Images/9_NoodlesBowlScene/bowl_default_back.png");
    EXPECT_EQ(pictureOf(scene->servingBowlFront), "Images/9_NoodlesBowlScene/bowl_default.png");
    // Before a pick the back stands 0.008 of the background's height above the front (0.258
    // against 0.25). Serving a bowl changes that offset, which the later tests check.
    EXPECT_EQ(scene->servingBowlBack->position(), at(0.295, 0.258));
    EXPECT_EQ(scene->servingBowlFront->position(), at(0.295, 0.25));
    ASSERT_NE(scene->nextButton, nullptr);
    EXPECT_TRUE(scene->nextButton->isVisible()) << "next shows from the start";

    const std::vector<engine::MenuItem*> buttons = bowlButtons();
    const std::vector<engine::Point> places = {at(0.55, 0.28), at(0.78, 0.28), at(0.66, 0.12)};
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->position(), places[i]) << "bowl " << i + 1;
        EXPECT_FLOAT_EQ(buttons[i]->scaleX(), 0.7f);
        EXPECT_EQ(buttons[i]->zOrder(), i == 2 ? 1 : 0)
            << "the front bowl stands before the others";
        // The asserted cast guards the image reads below, which would otherwise go through a null
        // pointer if a button were another kind of menu item.
        auto* item = dynamic_cast<engine::MenuItemSprite*>(buttons[i]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(pictureOf(dynamic_cast<engine::Sprite*>(item->normalImage())),
                  "Images/9_NoodlesBowlScene/bowl_" + std::to_string(i + 1) + "_grid.png");
        // The same image object serves both states, so holding a bowl down does not change its
        // picture.
        EXPECT_EQ(item->selectedImage(), item->normalImage());
    }
}

TEST_F(NoodlesBowlTest, PromptsOneSecondIn) {
    start();
    // The two steps straddle the one-second mark: nothing at 0.9 s, the prompt at 1.0 s. Comparing
    // the whole effect list also shows that it sounded once and that no other effect came with it.
    harness().advance(0.9);
    EXPECT_EQ(timesPlayed(kSelectBowlPrompt), 0);
    harness().advance(0.1);
    EXPECT_EQ(effects(), std::vector<std::string>{kSelectBowlPrompt});
    EXPECT_TRUE(scene_->isTouchEnabled());
}

// Each bowl button serves the noodles in that bowl: pictures swapped at the same size, the back
// lowered, sparkles at the front, the record written, and no sound.
TEST_F(NoodlesBowlTest, EachBowlIsServedAndRecorded) {
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE("bowl " + std::to_string(i + 1));
        // Each bowl gets a fresh scene. The count of one particle system below relies on this,
        // since sparkles from an earlier bowl would add to it.
        harness().director().reset();
        NoodlesBowlScene* scene = start();
        // The prompt is due at one second, so it is let by before the audio record is cleared. In
        // the other order it could land in the list that must stay empty after the tap.
        harness().advance(1.0);
        engine::AudioEngine::shared().clearRecordedEvents();
        // Sizes are copied before the tap, because the same two sprites take new pictures and the
        // old sizes could not be read afterwards.
        const engine::Size backSize = scene->servingBowlBack->contentSize();
        const engine::Size frontSize = scene->servingBowlFront->contentSize();

        harness().tapNode(bowlButtons()[i]);
        Bowl* bowl = catalogueBowl(i);
        EXPECT_EQ(GameManager::sharedGameManager()->player->selectedBowl, bowl);
        EXPECT_EQ(pictureOf(scene->servingBowlBack),
                  "Images/" + bowl->getBowlBackImageName()->text());
        EXPECT_EQ(pictureOf(scene->servingBowlFront),
                  "Images/" + bowl->getBowlInGameImageName()->text());
        EXPECT_EQ(scene->servingBowlBack->contentSize(), backSize);
        EXPECT_EQ(scene->servingBowlFront->contentSize(), frontSize);
        // The back drops from 0.258 to 0.243 of the height while the front stays at 0.25, so it
        // goes from 0.008 above the front to 0.007 below it.
        EXPECT_EQ(scene->servingBowlBack->position(), at(0.295, 0.243));
        EXPECT_EQ(scene->servingBowlFront->position(), at(0.295, 0.25));

        const auto sparkles = harness().findAll<engine::ParticleSystem>(scene->background);
        ASSERT_EQ(sparkles.size(), 1u);
        EXPECT_FALSE(sparkles[0]->isEmpty());
        EXPECT_EQ(sparkles[0]->position(), scene->servingBowlFront->position());
        EXPECT_EQ(sparkles[0]->zOrder(), 50);
        EXPECT_FLOAT_EQ(sparkles[0]->duration(), 1.0f);
        EXPECT_TRUE(effects().empty()) << "a bowl tap is silent";
    }
}

TEST_F(NoodlesBowlTest, TheLastPickCountsAndEachTapSparkles) {
    NoodlesBowlScene* scene = start();
    const std::vector<engine::MenuItem*> buttons = bowlButtons();
    // Bowl 3 is picked, then bowl 1 twice, which covers both a change of mind and a repeated tap
    // on the bowl already served.
    harness().tapNode(buttons[2]);
    harness().tapNode(buttons[0]);
    harness().tapNode(buttons[0]);
    EXPECT_EQ(GameManager::sharedGameManager()->player->selectedBowl, catalogueBowl(0));
    EXPECT_EQ(pictureOf(scene->servingBowlFront), "Images/9_NoodlesBowlScene/bowl_1.png");
    // The back is set to a fixed height and not lowered again by each tap. Three steps of 0.015
    // down from 0.258 would have left it at 0.213.
    EXPECT_EQ(scene->servingBowlBack->position(), at(0.295, 0.243));
    // Three taps leave three systems, so the repeated pick sparkles too and a new burst does not
    // replace an earlier one.
    EXPECT_EQ(harness().findAll<engine::ParticleSystem>(scene->background).size(), 3u);
}

TEST_F(NoodlesBowlTest, NavigationLeavesTheRecordedChoice) {
    start();
    harness().tapNode(bowlButtons()[1]);
    harness().tapNode(scene_->nextButton);
    EXPECT_TRUE(dynamic_cast<engine::TransitionMoveInR*>(transition()));
    EXPECT_NE(layerOf<EndGameScene>(transition()), nullptr);
    EXPECT_EQ(GameManager::sharedGameManager()->player->selectedBowl, catalogueBowl(1));
    // Two buttons were tapped but one click is expected: it belongs to next, as picking a bowl
    // makes no sound.
    EXPECT_EQ(timesPlayed(kClick), 1);

    // The first half has already left for the end scene, so the way back is tried from a bowl
    // scene started anew.
    harness().director().reset();
    start();
    harness().tapNode(bowlButtons()[1]);
    harness().pressBack();
    EXPECT_TRUE(dynamic_cast<engine::TransitionMoveInL*>(transition()));
    EXPECT_NE(layerOf<NoodleMakerScene>(transition()), nullptr);
}

// The end scene draws the dish as the bowl scene left it: the chosen bowl's back, the noodles,
// and its front, in that order at one z-order, or the plain bowl when none was picked.
TEST_F(NoodlesBowlTest, TheEndSceneServesTheNoodlesInTheChosenBowl) {
    struct Case {
        int button;  // -1: next without a pick
        std::string back, front;
        // Height of the back as a fraction of the background: 0.258 for the plain bowl, 0.243 once
        // a bowl has been picked.
        double backY;
    };
    const std::vector<Case> cases = {
        {-1, "Images/9_NoodlesBowlScene/bowl_default_back.png",
         "Images/9_NoodlesBowlScene/bowl_default.png", 0.258},
        {2, "Images/9_NoodlesBowlScene/bowl_3_back.png", "Images/9_NoodlesBowlScene/bowl_3.png",
         0.243},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front);
        harness().director().reset();
        start();
        if (c.button >= 0) harness().tapNode(bowlButtons()[c.button]);
        harness().tapNode(scene_->nextButton);
        // Gives the move to the end scene time to finish, as the layer is looked up in the running
        // scene next.
        harness().advance(0.6);
        EndGameScene* end = layerOf<EndGameScene>(harness().runningScene());
        ASSERT_NE(end, nullptr);
        // Collects the dish in the order of the background's children, so indices 0, 1 and 2 can
        // stand for back, noodles and front. Sprites with other pictures are passed over, and the
        // count of three rules out a missing or doubled part.
        std::vector<engine::Sprite*> dish;
        for (engine::Node* child : end->background->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (!sprite) continue;
            const std::string picture = pictureOf(sprite);
            if (picture == c.back || picture == c.front ||
                picture == "Images/9_NoodlesBowlScene/bowl_noodles.png") {
                dish.push_back(sprite);
            }
        }
        ASSERT_EQ(dish.size(), 3u);
        EXPECT_EQ(pictureOf(dish[0]), c.back);
        EXPECT_EQ(pictureOf(dish[1]), "Images/9_NoodlesBowlScene/bowl_noodles.png");
        EXPECT_EQ(pictureOf(dish[2]), c.front);
        EXPECT_EQ(dish[0]->zOrder(), dish[2]->zOrder());
        // The fraction from the bowl scene is applied to the end scene's own background, so the
        // dish must keep its relative height across the two scenes.
        EXPECT_FLOAT_EQ(dish[0]->position().y,
                        static_cast<float>(end->backgroundSize.height * c.backY));
    }
}
