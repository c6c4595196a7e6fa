// The dish selection: each card records its dish and slides in the dish's first scene,
// entering forgets the last dish's glass, bowl and toppings, the noodle card alone changes
// its picture while pressed, replay on this screen reloads it, and the prompt is spoken once
// the screen has slid in and after every 6 s without a touch.
#include "catalogue/Fruit.h"
#include "cooking/CakeMaker.h"
#include "cooking/JuiceMaking.h"
#include "cooking/NoodleMakerScene.h"
#include "engine/director/Transitions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "screens/GamesSelection.h"
#include "screens_Fixture.h"

namespace {

class GamesSelectionTest : public ScreensTest {
protected:
    // The cards in the order the scene built them: juice, noodles, cake.
    static engine::MenuItemSprite* card(std::size_t index) {
        const auto& items = GameManager::sharedGameManager()->currentMenu->children();
        return dynamic_cast<engine::MenuItemSprite*>(items.at(index));
    }
};

TEST_F(GamesSelectionTest, EachCardRecordsItsDishAndSlidesInItsFirstScene) {
    const struct {
        const char* name;
        std::size_t card;
        int selectedGame;
        bool (*isFirstScene)(engine::Scene*);
    } cases[] = {
        {"juice", 0, 1, [](engine::Scene* s) { return layerOf<JuiceMaking>(s) != nullptr; }},
        {"noodles", 1, 2, [](engine::Scene* s) { return layerOf<NoodleMakerScene>(s) != nullptr; }},
        {"cake", 2, 3, [](engine::Scene* s) { return layerOf<CakeMaker>(s) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host().reset();
        resetGame();
        engine::AudioEngine::shared().clearRecordedEvents();
        run<GamesSelection>(&GamesSelection::scene);
        harness().advance(0.3);  // mid-bob: taps follow the card
        harness().tapNode(card(c.card));
        EXPECT_EQ(GameManager::sharedGameManager()->selectedGame, c.selectedGame);
        auto* moveIn = dynamic_cast<engine::TransitionMoveInR*>(transition());
        ASSERT_TRUE(moveIn);
        EXPECT_DOUBLE_EQ(moveIn->duration(), 0.5);
        EXPECT_TRUE(c.isFirstScene(moveIn));
        EXPECT_EQ(timesPlayed("Sounds/btn_click.wav"), 1);
        EXPECT_TRUE(analyticsEvents().empty());
    }
}

TEST_F(GamesSelectionTest, EnteringForgetsTheLastDishAndMarksAnOrdinaryScene) {
    GameManager* game = GameManager::sharedGameManager();
    Player* player = game->player.get();
    player->selectedGlass = game->glassesData->at<Glass>(0);
    player->selectedBowl = game->bowlsData->at<Bowl>(0);
    player->placedFruits->addObject(game->fruitsData->at<Fruit>(0));
    player->placedCandies->addObject(game->candiesData->objectAtIndex(0));
    Cupboard* cupboard = game->cupboardData->at<Cupboard>(1);
    player->selectedCupboard = cupboard;
    game->currentScene = 4;

    run<GamesSelection>(&GamesSelection::scene);
    EXPECT_EQ(player->selectedGlass, nullptr);
    EXPECT_EQ(player->selectedBowl, nullptr);
    EXPECT_EQ(player->placedFruits->count(), 0u);
    EXPECT_EQ(player->placedCandies->count(), 0u);
    EXPECT_EQ(player->selectedCupboard, cupboard);  // the kitchen stays decorated
    EXPECT_EQ(game->currentScene, -1);
    EXPECT_TRUE(game->showIconsBanner);
    EXPECT_EQ(screenViews(), (std::vector<std::string>{"Min Game Selection"}));
}

TEST_F(GamesSelectionTest, OnlyTheNoodleCardShowsAnotherPictureWhilePressed) {
    GamesSelection* selection = run<GamesSelection>(&GamesSelection::scene);
    ASSERT_TRUE(selection->backButton && selection->nextButton);
    EXPECT_TRUE(selection->backButton->isVisible());
    EXPECT_FALSE(selection->nextButton->isVisible());
    for (std::size_t index : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
        SCOPED_TRACE(index);
        engine::MenuItemSprite* item = card(index);
        ASSERT_TRUE(item);
        const auto* normal = dynamic_cast<engine::Sprite*>(item->normalImage());
        const auto* pressed = dynamic_cast<engine::Sprite*>(item->selectedImage());
        const bool differs = pressed && pictureOf(pressed) != pictureOf(normal);
        EXPECT_EQ(differs, index == 1);
    }
    EXPECT_EQ(pictureOf(dynamic_cast<engine::Sprite*>(card(1)->selectedImage())),
              "Images/2_GameSelection/button_frame.png");
}

TEST_F(GamesSelectionTest, ReplayHereReloadsTheSelection) {
    GamesSelection* selection = run<GamesSelection>(&GamesSelection::scene);
    selection->onMenuButtonClicked();
    harness().advance(0.35);
    harness().tapNode(selection->refreshButton);
    auto* fade = dynamic_cast<engine::TransitionFade*>(transition());
    ASSERT_TRUE(fade);
    EXPECT_TRUE(layerOf<GamesSelection>(fade));
    harness().advance(0.6);
    EXPECT_TRUE(layerOf<GamesSelection>(harness().runningScene()));
}

// The question is asked once the slide-in is over, and again after every 6 s in which no
// finger touched the screen; a child touching the screen (holding a finger down, or tapping
// every few seconds) is choosing, and is not asked again until 6 s after the last touch.
TEST_F(GamesSelectionTest, ThePromptIsSpokenAfterTheSlideInAndAfterEverySixQuietSeconds) {
    const std::string prompt = "Sounds/select_dish.wav";
    run<GamesSelection>(&GamesSelection::scene);
    harness().director().replaceScene(
        engine::TransitionMoveInR::create(0.5, GamesSelection::scene()));
    forgetPlayed();
    harness().advance(0.45);
    EXPECT_EQ(timesPlayed(prompt), 0) << "spoken during the slide-in";
    harness().advance(0.1);
    EXPECT_EQ(timesPlayed(prompt), 1);
    harness().advance(5.9);
    EXPECT_EQ(timesPlayed(prompt), 1);
    harness().advance(0.2);
    EXPECT_EQ(timesPlayed(prompt), 2) << "no idle hint after 6 s";

    const engine::Point beside = harness().toWindow({20, 300});  // no card, no button
    harness().touchDown(beside);
    harness().advance(8.0);
    harness().touchUp(beside);
    for (int tap = 0; tap < 4; ++tap) {
        harness().advance(4.0);
        harness().tapAt({20, 300});
    }
    EXPECT_EQ(timesPlayed(prompt), 2) << "asked again while the child was touching";
    harness().advance(6.1);
    EXPECT_EQ(timesPlayed(prompt), 3);
}

}  // namespace
