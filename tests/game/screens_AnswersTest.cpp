// What the screens outside the cooking scenes say they wait for, checked by playing from
// the answers alone: tapping the middle of each answered box takes the screen's step, and
// while something moves in (a notice, a picker, the photo) nothing is answered.
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "kitchen/DecorationScene.h"
#include "kitchen/PopupLayer.h"
#include "promo/PlayGameScene.h"
#include "safety/PelkoPrivacyPolicyX.h"
#include "screens/EndGameScene.h"
#include "screens/GamesSelection.h"
#include "screens/MainMenuScene.h"
#include "screens/TouchTarget.h"
#include "screens_Fixture.h"

namespace {

using Kind = TouchTarget::Kind;

class ScreenAnswersTest : public ScreensTest {
protected:
    // Taps the middle of the answered box and lets the press land.
    void tapAnswer(const TouchTarget& target) {
        ASSERT_NE(target.kind, Kind::None);
        harness().tapAt({target.box.midX(), target.box.midY()});
    }
    static void expectAnswerIs(const TouchTarget& target, Kind kind, const engine::Node* node) {
        ASSERT_TRUE(node);
        EXPECT_EQ(target.kind, kind);
        const engine::Rect expected = TouchTarget::on(*node).box;
        EXPECT_NEAR(target.box.midX(), expected.midX(), 0.5);
        EXPECT_NEAR(target.box.midY(), expected.midY(), 0.5);
        EXPECT_GT(target.box.size.width, 0);
    }
};

TEST_F(ScreenAnswersTest, MainMenuWaitsForTheNoticeToBeAcceptedThenForPlay) {
    MainMenuScene* menu = run<MainMenuScene>(&MainMenuScene::scene);
    ASSERT_TRUE(menu && menu->privacyOverlay);
    harness().advance(1.0);  // the notice is still dropping in
    EXPECT_EQ(menu->waitingFor().kind, Kind::None);
    harness().advance(2.1);
    expectAnswerIs(menu->waitingFor(), Kind::Tap, menu->privacyOverlay->acceptButton);
    tapAnswer(menu->waitingFor());
    EXPECT_TRUE(engine::SettingsStore::shared().boolForKey(PelkoPrivacyPolicyX::kAcceptedKey));

    // Accepted: PLAY at once, even while the notice flies out.
    expectAnswerIs(menu->waitingFor(), Kind::Tap, menu->playButton);
    tapAnswer(menu->waitingFor());
    EXPECT_TRUE(shownLayer<DecorationScene>());
}

TEST_F(ScreenAnswersTest, PlaySceneWaitsForItsPlayButtonUntilPressed) {
    engine::Scene* scene = engine::Scene::create();
    PlayGameScene* play = PlayGameScene::create(MainMenuScene::create(), nullptr);
    scene->addChild(play);
    harness().runScene(scene);
    expectAnswerIs(play->waitingFor(), Kind::Tap, play->playButton);
    tapAnswer(play->waitingFor());
    EXPECT_TRUE(shownLayer<MainMenuScene>());
    EXPECT_EQ(play->waitingFor().kind, Kind::None);
}

TEST_F(ScreenAnswersTest, DishSelectionAnswersTheDishAfterTheOneChosenLast) {
    const struct {
        int lastGame;
        std::size_t card;  // juice, noodles, cake
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastGame);
        GameManager::sharedGameManager()->selectedGame = c.lastGame;
        GamesSelection* selection = run<GamesSelection>(&GamesSelection::scene);
        harness().advance(0.3);  // mid-bob: the answer follows the card
        expectAnswerIs(selection->waitingFor(), Kind::Tap, selection->dishCards[c.card]);
        tapAnswer(selection->waitingFor());
        EXPECT_EQ(GameManager::sharedGameManager()->selectedGame, static_cast<int>(c.card) + 1);
    }
}

TEST_F(ScreenAnswersTest, KitchenAsksForEveryPieceInTurnThroughItsPickerThenForNext) {
    DecorationScene* kitchen = run<DecorationScene>([] { return DecorationScene::scene(); });
    ASSERT_TRUE(kitchen);
    const Player* player = GameManager::sharedGameManager()->player.get();
    for (std::size_t slot = 0; slot < kitchen->categoryButtons.size(); ++slot) {
        SCOPED_TRACE(slot);
        expectAnswerIs(kitchen->waitingFor(), Kind::Tap, kitchen->categoryButtons[slot]);
        tapAnswer(kitchen->waitingFor());
        ASSERT_TRUE(kitchen->pickerLayer);
        EXPECT_EQ(kitchen->waitingFor().kind, Kind::None);  // the picker drops in
        harness().advance(3.1);
        expectAnswerIs(kitchen->waitingFor(), Kind::Tap,
                       kitchen->pickerLayer->itemButtons->at<engine::MenuItem>(0));
        tapAnswer(kitchen->waitingFor());
        harness().advance(0.2);
    }
    EXPECT_TRUE(player->selectedCupboard && player->selectedFrame && player->selectedOven &&
                player->selectedUtencil1 && player->selectedWallpaper && player->selectedWindow);
    expectAnswerIs(kitchen->waitingFor(), Kind::NextButton, kitchen->nextButton);
    tapAnswer(kitchen->waitingFor());
    EXPECT_TRUE(shownLayer<GamesSelection>());
}

TEST_F(ScreenAnswersTest, KitchenPickerClosedByItsCrossAsksForTheSamePieceAgain) {
    DecorationScene* kitchen = run<DecorationScene>([] { return DecorationScene::scene(); });
    tapAnswer(kitchen->waitingFor());
    harness().advance(3.1);
    harness().tapNode(kitchen->pickerLayer->closeButton);
    harness().advance(0.5);
    expectAnswerIs(kitchen->waitingFor(), Kind::Tap, kitchen->categoryButtons[0]);
}

TEST_F(ScreenAnswersTest, EndSceneWaitsForThePhotoInItsFrameThenForNext) {
    EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);
    ASSERT_TRUE(end);
    harness().advance(0.5);  // before the automatic photo
    EXPECT_EQ(end->waitingFor().kind, Kind::None);
    harness().advance(1.0);  // the frame shrinks and fades in
    EXPECT_EQ(end->waitingFor().kind, Kind::None);
    harness().advance(1.8);  // the photo is saved 3.2 s in, framed by then
    expectAnswerIs(end->waitingFor(), Kind::NextButton, end->nextButton);
    tapAnswer(end->waitingFor());
    EXPECT_TRUE(shownLayer<GamesSelection>());
}

}  // namespace
