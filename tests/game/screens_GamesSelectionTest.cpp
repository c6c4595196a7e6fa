// The dish selection: each card records its dish and slides in the dish's first scene,
// entering forgets the last dish's glass, bowl and toppings, the noodle card alone changes
// its picture while pressed, and replay on this screen reloads it.
#include "catalogue/Fruit.h"
#include "cooking/CakeMaker.h"
#include "cooking/JuiceMaking.h"
#include "cooking/NoodleMakerScene.h"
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

}  // namespace
