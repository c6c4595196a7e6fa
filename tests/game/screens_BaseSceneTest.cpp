// The frame every screen shares, on real screens: the device back key per scene, the
// slide-out (and quick presses of it), the sound button's flag and pictures across
// scenes, home and replay, the photo flow away from the end scene, and the base
// navigation operations' assertion box.
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene/LayerColor.h"
#include "kitchen/DecorationScene.h"
#include "screens/BaseScene.h"
#include "screens/EndGameScene.h"
#include "screens/GamesSelection.h"
#include "screens/MainMenuScene.h"
#include "screens_Fixture.h"

namespace {

using engine::AudioEvent;

constexpr const char* kShutter = "Sounds/camera_shutter.wav";
constexpr const char* kCelebration = "Sounds/celebration.wav";
constexpr const char* kClick = "Sounds/btn_click.wav";

class BaseSceneTest : public ScreensTest {
protected:
    // Where the slide-out's three buttons stand when the menu is open: a column under the
    // menu button, each spaced by its own height.
    static std::array<std::pair<engine::MenuItem*, float>, 3> openColumn(BaseScene* scene) {
        // Each button is set below the full heights of those above it, plus a little more than its
        // own. With every height 100 and the menu button at 700, home stands at 585, sound at 480
        // and replay at 375.
        const float menuY = scene->menuButton->position().y;
        const float homeH = scene->homeButton->contentSize().height;
        const float soundH = scene->soundButton->contentSize().height;
        const float replayH = scene->refreshButton->contentSize().height;
        // The outermost braces are the std::array, the next the plain array it wraps, and the
        // innermost each pair.
        return {{{scene->homeButton, menuY - homeH * 1.15f},
                 {scene->soundButton, menuY - homeH - soundH * 1.2f},
                 {scene->refreshButton, menuY - homeH - soundH - replayH * 1.25f}}};
    }
};

TEST_F(BaseSceneTest, BackKeyQuitsOnTheMainMenuGoesBackOnTheSelectionAndIsIgnoredAtTheEnd) {
    {
        SCOPED_TRACE("main menu: no back button, so the game ends");
        MainMenuScene* menu = run<MainMenuScene>(&MainMenuScene::scene);
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->backButton, nullptr);
        harness().pressBack();
        EXPECT_TRUE(harness().director().hasEnded());
    }
    // Clears the ended state left by the main menu, without which the next block could not tell
    // whether the back key had ended the game again.
    harness().director().reset();
    {
        SCOPED_TRACE("dish selection: like its back button, to the kitchen from the left");
        GamesSelection* selection = run<GamesSelection>(&GamesSelection::scene);
        ASSERT_TRUE(selection && selection->backButton);
        harness().pressBack();
        EXPECT_FALSE(harness().director().hasEnded());
        auto* moveIn = dynamic_cast<engine::TransitionMoveInL*>(transition());
        ASSERT_TRUE(moveIn);
        // Should the move from the right be a kind of the move from the left, the cast above would
        // accept both. This check settles the direction.
        EXPECT_EQ(dynamic_cast<engine::TransitionMoveInR*>(moveIn), nullptr);
        EXPECT_DOUBLE_EQ(moveIn->duration(), 0.5);
        EXPECT_TRUE(layerOf<DecorationScene>(moveIn));
        EXPECT_EQ(timesPlayed(kClick), 1);
    }
    harness().director().reset();
    {
        SCOPED_TRACE("end scene: the back button is hidden and does nothing");
        EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);
        // Here the button exists but is hidden, unlike on the main menu where it is null. The back
        // key treats the two differently: null ends the game, hidden does nothing.
        ASSERT_TRUE(end && end->backButton);
        EXPECT_FALSE(end->backButton->isVisible());
        harness().pressBack();
        EXPECT_FALSE(harness().director().hasEnded());
        EXPECT_EQ(transition(), nullptr);
    }
}

TEST_F(BaseSceneTest, SlideOutFallsIntoAColumnAndSlidesBackAndHides) {
    BaseScene* scene = run<GamesSelection>(&GamesSelection::scene);
    ASSERT_TRUE(scene && scene->menuButton);
    // Copied while the menu is closed. All three buttons rest hidden at this very point, and must
    // return to it after closing.
    const engine::Point m = scene->menuButton->position();
    const float homeH = scene->homeButton->contentSize().height;
    const float soundH = scene->soundButton->contentSize().height;
    const float replayH = scene->refreshButton->contentSize().height;
    for (engine::MenuItem* item : {scene->homeButton, scene->soundButton, scene->refreshButton}) {
        EXPECT_FALSE(item->isVisible());
        EXPECT_EQ(item->position(), m);
    }

    harness().tapNode(scene->menuButton);
    EXPECT_TRUE(scene->isMenuOpen);
    // Long enough for the opening slide to come to rest, so the column is measured at its final
    // heights.
    harness().advance(0.35);
    EXPECT_NEAR(scene->homeButton->position().y, m.y - homeH * 1.15, 0.01);
    EXPECT_NEAR(scene->soundButton->position().y, m.y - homeH - soundH * 1.2, 0.01);
    EXPECT_NEAR(scene->refreshButton->position().y, m.y - homeH - soundH - replayH * 1.25, 0.01);
    for (engine::MenuItem* item : {scene->homeButton, scene->soundButton, scene->refreshButton}) {
        EXPECT_TRUE(item->isVisible());
        EXPECT_FLOAT_EQ(item->position().x, m.x);
    }

    harness().tapNode(scene->menuButton);
    EXPECT_FALSE(scene->isMenuOpen);
    harness().advance(0.4);
    // Closing has to hide the buttons as well as move them back, or they would lie over the menu
    // button.
    for (engine::MenuItem* item : {scene->homeButton, scene->soundButton, scene->refreshButton}) {
        EXPECT_FALSE(item->isVisible());
        EXPECT_EQ(item->position(), m);
    }

    // One click for opening and one for closing.
    EXPECT_EQ(timesPlayed(kClick), 2);
    EXPECT_TRUE(harness().isShown(scene->menuButton));
}

// Presses in quick succession, as an eager child makes them: whatever the order, the
// buttons end where the last press sends them. Open means all three shown in their column
// (and home works); closed means all three hidden under the menu button.
TEST_F(BaseSceneTest, QuickPressesEndWhereTheLastPressSendsTheButtons) {
    struct Case {
        const char* name;
        // The first press comes at once, so a case has one press more than it has entries, and an
        // odd number of presses ends open. {0.4, 0.25} means open at 0, close at 0.4 s, when the
        // first slide is over, and open again at 0.65 s.
        std::vector<double> secondsBeforePress;  // before each press after the first
        bool endsOpen;
    };
    const Case cases[] = {
        {"open, close and open within tenths", {0.1, 0.1}, true},
        {"reopened as the closing slide ends", {0.4, 0.25}, true},
        {"closed while still opening", {0.05}, false},
        {"open, close, open, close", {0.05, 0.05, 0.05}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts every case from a new scene with its menu closed, since the end state is worked
        // out from the number of presses.
        BaseScene* scene = run<GamesSelection>(&GamesSelection::scene);
        ASSERT_TRUE(scene && scene->menuButton);
        const engine::Point m = scene->menuButton->position();

        harness().tapNode(scene->menuButton);
        for (double seconds : c.secondsBeforePress) {
            harness().advance(seconds);
            harness().tapNode(scene->menuButton);
        }
        // Lets slides still under way finish. A leftover step of an earlier press, such as a late
        // hide, would show up in the checks below.
        harness().advance(0.5);

        EXPECT_EQ(scene->isMenuOpen, c.endsOpen);
        // The column is computed from the menu button's place and the heights, not from where the
        // buttons are now, so it gives the open target in the closed cases too. There only the
        // menu button's own height is expected.
        for (const auto& [item, openY] : openColumn(scene)) {
            EXPECT_EQ(item->isVisible(), c.endsOpen);
            EXPECT_NEAR(item->position().y, c.endsOpen ? openY : m.y, 0.01);
        }
        if (c.endsOpen) {
            // Being visible in the right place does not prove that a button can be pressed, so
            // home is really tapped.
            harness().tapNode(scene->homeButton);
            EXPECT_TRUE(layerOf<MainMenuScene>(transition()));
        }
    }
}

TEST_F(BaseSceneTest, SoundButtonPausesTheMusicAndEveryNewSceneStartsWithTheOnPicture) {
    GamesSelection* selection = run<GamesSelection>(&GamesSelection::scene);
    ASSERT_TRUE(selection);
    GameManager* game = GameManager::sharedGameManager();
    EXPECT_EQ(pictureOf(selection->soundSprite), "Images/BaseScene/button_sound.png");

    // The handler is called directly, as the slide-out is just the means here. The wait that
    // follows brings the sound button into place before it is tapped.
    selection->onMenuButtonClicked();
    harness().advance(0.35);
    harness().tapNode(selection->soundButton);
    // The flag lives in the shared GameManager and so outlasts the scene, while the picture
    // belongs to the scene's own sprite. That is how the two can disagree in the next scene.
    EXPECT_TRUE(game->isSoundMuted);
    EXPECT_EQ(pictureOf(selection->soundSprite), "Images/BaseScene/sound_off.png");
    EXPECT_EQ(musicEvents(AudioEvent::Kind::PauseMusic), 1);

    // A new scene shows "on" although the music is paused; its first press clears the flag.
    EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);
    ASSERT_TRUE(end);
    EXPECT_TRUE(game->isSoundMuted);
    EXPECT_EQ(pictureOf(end->soundSprite), "Images/BaseScene/button_sound.png");
    end->onMenuButtonClicked();
    harness().advance(0.35);
    // The press flips the shared flag from muted to not muted, whatever the picture showed. The
    // sprite therefore has the "on" picture both before and after it.
    harness().tapNode(end->soundButton);
    EXPECT_FALSE(game->isSoundMuted);
    EXPECT_EQ(pictureOf(end->soundSprite), "Images/BaseScene/button_sound.png");
    EXPECT_EQ(musicEvents(AudioEvent::Kind::ResumeMusic), 1);
}

TEST_F(BaseSceneTest, HomeAndReplayFadeThroughWhiteToTheirScenes) {
    const struct {
        const char* name;
        // Serves to choose which button is tapped and is not called itself, so the press goes
        // through the menu as a player's would.
        void (BaseScene::*press)();
        bool leadsToMainMenu;
        std::vector<Event> events;
    } cases[] = {
        {"home", &BaseScene::onHomeButtonClicked, true, {{"Engagement", "Button", "Home"}}},
        {"replay", &BaseScene::onRefreshButtonClicked, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the recorded host calls, so the events compared below come from this case alone.
        // Replay expects none, and the event from home would otherwise still be listed.
        host().reset();
        GamesSelection* selection = run<GamesSelection>(&GamesSelection::scene);
        selection->onMenuButtonClicked();
        harness().advance(0.35);
        harness().tapNode(c.press == &BaseScene::onHomeButtonClicked ? selection->homeButton
                                                                     : selection->refreshButton);
        auto* fade = dynamic_cast<engine::TransitionFade*>(transition());
        ASSERT_TRUE(fade);
        EXPECT_DOUBLE_EQ(fade->duration(), 0.5);
        EXPECT_EQ(fade->color(), engine::colors::white);
        // The two checks use opposite conditions, so each case must lead to one of the scenes and
        // not to the other. Replay goes to a new scene of the same type as the one it leaves.
        EXPECT_EQ(layerOf<MainMenuScene>(fade) != nullptr, c.leadsToMainMenu);
        EXPECT_EQ(layerOf<GamesSelection>(fade) != nullptr, !c.leadsToMainMenu);
        EXPECT_EQ(analyticsEvents(), c.events);
        // Drops the fade still in progress before the next case runs its own scene.
        harness().director().reset();
    }
}

TEST_F(BaseSceneTest, CameraAwayFromTheEndSceneFlashesAndSavesWithoutFrameOrCelebration) {
    GamesSelection* selection = run<GamesSelection>(&GamesSelection::scene);
    harness().tapNode(selection->cameraButton);
    engine::LayerColor* flash = harness().findFirst<engine::LayerColor>(selection);
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->zOrder(), 99);
    EXPECT_EQ(flash->contentSize(), harness().winSize());
    // Away from the end scene no frame is made, and the celebration sound that is checked below
    // stays out as well.
    EXPECT_EQ(selection->photoFrame, nullptr);
    EXPECT_EQ(timesPlayed(kShutter), 1);
    EXPECT_EQ(timesPlayed(kCelebration), 0);

    // No save yet at 2.1 s and exactly one by 2.3 s, which pins the capture to the short span
    // between them.
    harness().advance(2.1);
    EXPECT_TRUE(callsOf("saveScreenshotToGallery").empty());
    harness().advance(0.2);
    const auto saves = callsOf("saveScreenshotToGallery");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].arguments.at(0), "plumcrest");
    EXPECT_EQ(analyticsEvents(), (std::vector<Event>{{"Engagement", "Share", "Picture"}}));
    // The flash has faded but stays; the chrome stayed on screen for the capture.
    EXPECT_EQ(flash->opacity(), 0);
    // The faded layer is still a child of the scene, which also keeps the pointer found at the
    // start valid for these reads.
    EXPECT_TRUE(flash->parent());
    EXPECT_TRUE(selection->cameraButton->isVisible());
}

TEST_F(BaseSceneTest, NavigationLeftToTheBaseShowsTheAssertionBoxAndNothingElse) {
    // Runs the base class itself, so the navigation operations are its own and not those of a
    // screen that overrides them.
    BaseScene* scene = run<BaseScene>(&BaseScene::scene);
    ASSERT_TRUE(scene);
    scene->setBackground("Images/2_GameSelection/bg_selection.png");
    scene->setNavButtons(true);
    harness().tapNode(scene->nextButton);
    // The back key takes the same path as the back button, so the second box names prevBtnPressed.
    harness().pressBack();
    const auto& boxes = engine::shownMessageBoxes();
    // Stops the test unless there is one box per press; the reads by index below rely on it. The
    // boxes stand in the order of the presses.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Assert error");
    // rfind with start 0 looks for the text at the very beginning, so a result of 0 means "starts
    // with". What follows "line:" is left open and may change as the code moves.
    EXPECT_EQ(boxes[0].message.rfind("jni/Classes/BaseScene function:nextBtnPressed line:", 0), 0u)
        << boxes[0].message;
    EXPECT_EQ(boxes[1].message.rfind("jni/Classes/BaseScene function:prevBtnPressed line:", 0), 0u)
        << boxes[1].message;
    EXPECT_EQ(transition(), nullptr);
    EXPECT_FALSE(harness().director().hasEnded());
}

}  // namespace
