// The main menu and its privacy overlay: the overlay on a first run and never again once
// accepted (the acceptance is on disk at once), the privacy button pressed twice, the
// policy link, the title and play icon leading to the kitchen, feedback and more games,
// and the music, analytics and spoken title of each visit.
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ScrollView.h"
#include "kitchen/DecorationScene.h"
#include "safety/PelkoPrivacyPolicyX.h"
#include "screens/MainMenuScene.h"
#include "screens_Fixture.h"
#include "support/ParentalGateOff.h"

namespace {

using engine::AudioEvent;

constexpr const char* kTitleVoice = "Sounds/main_title.wav";
constexpr const char* kMenuMusic = "Sounds/bgm_main_menu.wav";

class MainMenuTest : public ScreensTest {
protected:
    // As a member it is created with the fixture object and destroyed with it, so it covers each
    // test from before SetUp until after the last check.
    ParentalGateOff gateOff;
    std::vector<PelkoPrivacyPolicyX*> overlaysOf(MainMenuScene* menu) {
        // This lists what is really attached to the menu, while the privacyOverlay field can name
        // only one. An old overlay left behind would therefore show up as a second entry.
        std::vector<PelkoPrivacyPolicyX*> overlays;
        for (engine::Node* child : menu->children()) {
            if (auto* overlay = dynamic_cast<PelkoPrivacyPolicyX*>(child)) {
                overlays.push_back(overlay);
            }
        }
        return overlays;
    }
    // The menu items in the order the scene built them: title, feedback, more, play, privacy.
    static engine::MenuItem* item(std::size_t index) {
        // The shared currentMenu is null after the fixture's reset, so a menu scene has to be run
        // before an item is asked for.
        const auto& items = GameManager::sharedGameManager()->currentMenu->children();
        return dynamic_cast<engine::MenuItem*>(items.at(index));
    }
};

TEST_F(MainMenuTest, FirstRunOpensTheOverlayUntilAcceptedAndTheAcceptanceIsOnDiskAtOnce) {
    MainMenuScene* menu = run<MainMenuScene>(&MainMenuScene::scene);
    ASSERT_TRUE(menu);
    ASSERT_EQ(overlaysOf(menu).size(), 1u);
    PelkoPrivacyPolicyX* overlay = menu->privacyOverlay;
    ASSERT_EQ(overlay, overlaysOf(menu)[0]);
    EXPECT_EQ(overlay->zOrder(), 80);
    EXPECT_EQ(timesPlayed(kTitleVoice), 0);  // the overlay comes before the spoken title

    harness().advance(3.1);  // dropped in
    EXPECT_NEAR(overlay->position().y, 0, 1);
    // The accept button's centre lies on the more-games button: the press is the overlay's.
    harness().tapNode(overlay->acceptButton);
    EXPECT_TRUE(callsOf("showMoreApps").empty());
    // This first answer comes from the store already open; the same question after reopening the
    // file shows that the value was written without waiting for a later save.
    EXPECT_TRUE(engine::SettingsStore::shared().boolForKey("PelkoPrivacyPolicy"));
    engine::SettingsStore::shared().open(settingsPath_);  // what a new run reads from disk
    EXPECT_TRUE(engine::SettingsStore::shared().boolForKey("PelkoPrivacyPolicy"));

    // It flies up out of view and stays a child of the menu.
    harness().advance(1.6);
    // The overlay ends one and a half panel heights up: a panel 600 high leaves it at y = 900.
    EXPECT_NEAR(overlay->position().y, 1.5 * overlay->policyBackground->contentSize().height, 1);
    const engine::Rect panel = overlay->policyBackground->boundingBox();
    // The panel's lower edge, shifted by the overlay's own position, has to be at or above the top
    // of the window. With the overlay at 900 and the panel's origin at -100, the edge is at 800,
    // clear of a window 720 high.
    EXPECT_GE(overlay->position().y + panel.origin.y, harness().winSize().height);
    EXPECT_EQ(overlaysOf(menu).size(), 1u);
    EXPECT_FALSE(overlay->isVisible()) << "a window resized taller shows what is above the frame";

    MainMenuScene* later = run<MainMenuScene>(&MainMenuScene::scene);
    EXPECT_TRUE(overlaysOf(later).empty());
    EXPECT_EQ(later->privacyOverlay, nullptr);
}

TEST_F(MainMenuTest, PrivacyButtonTwiceLeavesOneOverlayAndFeedbackRemovesIt) {
    // With the acceptance stored beforehand no overlay opens by itself, so those counted below
    // come from the privacy button.
    engine::SettingsStore::shared().setBoolForKey("PelkoPrivacyPolicy", true);
    MainMenuScene* menu = run<MainMenuScene>(&MainMenuScene::scene);
    ASSERT_TRUE(overlaysOf(menu).empty());
    engine::MenuItem* privacy = item(4);
    harness().tapNode(privacy);
    harness().advance(1);
    harness().tapNode(privacy);
    ASSERT_EQ(overlaysOf(menu).size(), 1u);
    // The first overlay has been dropping for a second by now, so one still in the top tenth of
    // the window has to be freshly made. In a window 1000 high that means above 900.
    EXPECT_GT(menu->privacyOverlay->position().y, harness().winSize().height * 0.9);  // new
    EXPECT_EQ(overlaysOf(menu)[0], menu->privacyOverlay);

    // Clearing the record here leaves only the calls caused by the feedback button.
    host().reset();
    harness().tapNode(item(1));  // feedback, beside the overlay
    EXPECT_TRUE(overlaysOf(menu).empty());
    EXPECT_EQ(menu->privacyOverlay, nullptr);
    const auto rates = callsOf("rateApp");
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_EQ(rates[0].arguments.at(0), "");
    EXPECT_EQ(analyticsEvents(), (std::vector<Event>{{"Networking", "Share", "Rate"}}));
}

TEST_F(MainMenuTest, PolicyLinkOpensThePageAndNeitherClosesNorAccepts) {
    MainMenuScene* menu = run<MainMenuScene>(&MainMenuScene::scene);
    harness().advance(3.1);
    PelkoPrivacyPolicyX* overlay = menu->privacyOverlay;
    ASSERT_TRUE(overlay);
    engine::MenuItemLabel* link = harness().findFirst<engine::MenuItemLabel>(overlay);
    ASSERT_TRUE(link);
    harness().tapNode(link);
    // The second press shows that the first one left the overlay in place and the link still
    // working.
    harness().tapNode(link);
    const auto opened = callsOf("openURL");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].className, "EngineActivity");
    EXPECT_EQ(opened[0].arguments.at(0), "https://www.plumcrest.invalid/privacy");
    harness().advance(2);
    // An accepted overlay is out of view after 1.6 s, so one still at 0 after 2 s is not closing.
    EXPECT_NEAR(overlay->position().y, 0, 1);
    EXPECT_FALSE(engine::SettingsStore::shared().boolForKey("PelkoPrivacyPolicy"));

    // The notice starts at its top, where the first heading is.
    engine::ScrollView* view = harness().findFirst<engine::ScrollView>(overlay);
    ASSERT_TRUE(view);
    // Y grows upwards, so the smallest offset shows the top of the text: content 1000 high in a
    // view of 400 starts at -600, whereas 0 would show its end.
    EXPECT_EQ(view->contentOffset().y, view->minContainerOffset().y);
    engine::Label* notice = harness().findFirst<engine::Label>(view);
    ASSERT_TRUE(notice);
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // text begins.
    EXPECT_EQ(notice->string().rfind("PRIVACY POLICY:\n", 0), 0u);
    EXPECT_NE(notice->string().find("www.plumcrest.invalid/privacy."), std::string::npos);
    EXPECT_NE(notice->string().find("support@plumcrest.invalid"), std::string::npos);
}

TEST_F(MainMenuTest, TitleAndPlayIconBothSlideInTheKitchen) {
    engine::SettingsStore::shared().setBoolForKey("PelkoPrivacyPolicy", true);
    for (std::size_t index : {std::size_t{0}, std::size_t{3}}) {
        SCOPED_TRACE(index == 0 ? "title" : "play icon");
        // Clearing the record in each pass lets both expect exactly one Play event.
        host().reset();
        run<MainMenuScene>(&MainMenuScene::scene);
        harness().tapNode(item(index));
        auto* moveIn = dynamic_cast<engine::TransitionMoveInR*>(transition());
        ASSERT_TRUE(moveIn);
        EXPECT_DOUBLE_EQ(moveIn->duration(), 0.5);
        EXPECT_TRUE(layerOf<DecorationScene>(moveIn));
        EXPECT_EQ(analyticsEvents(), (std::vector<Event>{{"Game_Play", "Button", "Play"}}));
    }
}

TEST_F(MainMenuTest, MoreGamesShowsTheWall) {
    engine::SettingsStore::shared().setBoolForKey("PelkoPrivacyPolicy", true);
    run<MainMenuScene>(&MainMenuScene::scene);
    harness().tapNode(item(2));
    EXPECT_EQ(analyticsEvents(), (std::vector<Event>{{"Game_Play", "Button", "More Fun"}}));
    EXPECT_EQ(timesPlayed("Sounds/btn_click.wav"), 1);
    EXPECT_EQ(callsOf("showMoreApps").size(), 1u);
    // The wall opens over the menu, so no change of scene may have started.
    EXPECT_EQ(transition(), nullptr);
}

TEST_F(MainMenuTest, EveryVisitStartsTheMenuMusicSendsTheScreenAndSpeaksTheTitleASecondLater) {
    engine::SettingsStore::shared().setBoolForKey("PelkoPrivacyPolicy", true);
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        MainMenuScene* menu = run<MainMenuScene>(&MainMenuScene::scene);
        EXPECT_FALSE(GameManager::sharedGameManager()->showIconsBanner);
        EXPECT_EQ(menu->cameraButton, nullptr);  // no chrome here
        harness().advance(0.95);
        // The audio record is not cleared between visits, so the count carries over: on the second
        // visit it is still 1 at 0.95 s and becomes 2 by 1.05 s.
        EXPECT_EQ(timesPlayed(kTitleVoice), visit - 1);
        harness().advance(0.1);
        EXPECT_EQ(timesPlayed(kTitleVoice), visit);
    }
    int musicStarts = 0;
    for (const auto& event : engine::AudioEngine::shared().recordedEvents()) {
        // Both the kind and the path have to match, so sound effects and other music do not count.
        // Two starts mean the second visit starts the music again instead of relying on the first.
        if (event.kind == AudioEvent::Kind::PlayMusic && event.path == kMenuMusic) ++musicStarts;
    }
    EXPECT_EQ(musicStarts, 2);
    EXPECT_EQ(screenViews(), (std::vector<std::string>{"Home Screen", "Home Screen"}));
}

}  // namespace
