// The promotional play scene against the JVM host: the panel, the row of games that are
// not installed with their names, the scrolling width, what an icon tap sends and opens,
// the row left out when nothing is offered, the backdrop per brand, and the play button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/promo_Support.h"
#include "engine/director/Transitions.h"
#include "engine/scene/Label.h"
#include "engine/scene/ScrollView.h"
#include "promo/HouseIconsBannerLayer.h"
#include "promo/PlayGameScene.h"

namespace {

using promo_test::PromoTest;

// Runs a PlayGameScene in front of a main menu layer and checks its row of icons, its backdrop and
// the way out through the play button. The show helper builds the scene from a list and makes it
// current, and icons exposes its buttons for measuring and tapping. What the host answers about
// installed games, and the brand and orientation on the shared GameManager, are set before show is
// called, since they shape what is built. The menu layer stays reachable in the fixture, so a test
// can tell where it ended up after the fade.
class PlaySceneTest : public PromoTest {
protected:
    // Each call makes a new menu layer and replaces the previous one, so the cases of a loop do
    // not share it. The single step lets the new scene take over before anything is measured.
    PlayGameScene* show(engine::Array* list) {
        menu_ = engine::Layer::create();
        PlayGameScene* play = PlayGameScene::create(menu_.get(), list);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(play);
        harness().runScene(scene);
        harness().step();
        return play;
    }
    // Entries that are not menu items come back as null, keeping the size equal to that of
    // itemButtons.
    static std::vector<engine::MenuItem*> icons(PlayGameScene* play) {
        std::vector<engine::MenuItem*> found;
        for (const auto& object : *play->itemButtons) {
            found.push_back(dynamic_cast<engine::MenuItem*>(object.get()));
        }
        return found;
    }
    // Owns a reference because the layer has no parent until the fade to the menu; the play scene
    // is handed only the plain pointer.
    engine::RefPtr<engine::Layer> menu_;
};

TEST_F(PlaySceneTest, RowOfGamesNotInstalledScrollsAtLeastFiveSlotsWide) {
    const struct {
        const char* name;
        std::size_t offered;
        const char* installed;  // package, or null
        std::vector<int> tags;
        // The scrolling width counted in icon slots: the number of icons shown, but at least 5.
        // Three icons, or the two left after skipping g0, still give 5, and seven give 7.
        float slots;
    } cases[] = {
        {"three, none installed", 3, nullptr, {0, 1, 2}, 5},
        {"seven", 7, nullptr, {0, 1, 2, 3, 4, 5, 6}, 7},
        {"first installed", 3, "pkg.g0", {1, 2}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host().reset();
        if (c.installed) host().setBooleanResultFor("isApplicationInstalled", c.installed, true);
        PlayGameScene* play = show(games(c.offered));

        std::vector<engine::MenuItem*> shown = icons(play);
        ASSERT_EQ(shown.size(), c.tags.size());
        const float w = shown[0]->contentSize().width;
        // The row is 18% of the background's height and the icons start 35% up in it, so they
        // stand at 0.063 of that height within the row.
        const float rh = 0.18f * play->backgroundSize.height;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shown[i]->tag(), c.tags[i]);
            // A slot is 1.4 icon widths, which leaves a gap of 0.4. Icons 100 wide start 0, 140
            // and 280 after the left margin.
            EXPECT_NEAR(shown[i]->position().x, 0.0125f * play->backgroundSize.width + 1.4f * w * i,
                        0.01f);
            EXPECT_NEAR(shown[i]->position().y, 0.35f * rh, 0.01f);
            auto* name = harness().findFirst<engine::Label>(shown[i]);
            ASSERT_TRUE(name);
            EXPECT_EQ(name->string(), gameName(static_cast<std::size_t>(c.tags[i])));
            EXPECT_EQ(name->color(), (engine::Color3B{255, 255, 255}));
            // The label is a child of the icon, so a negative y lies below it: -205 for an icon
            // 100 high. With top alignment, further lines of a long name grow downwards.
            EXPECT_NEAR(name->position().y, -2.05f * shown[i]->contentSize().height, 0.01f);
            EXPECT_EQ(name->verticalAlignment(), engine::VerticalTextAlignment::Top);
        }
        auto* scroll = harness().findFirst<engine::ScrollView>(play);
        ASSERT_TRUE(scroll);
        // For icons 100 wide the content is 700 wide with three games and 980 with seven.
        EXPECT_NEAR(scroll->contentSize().width, 1.4f * w * c.slots, 0.01f);
        EXPECT_NEAR(scroll->viewSize().width, 0.6f * play->backgroundSize.width, 0.01f);

        if (shown.size() >= 2) {
            host().reset();
            // Taps the second icon shown, which is not always the second record: with g0 installed
            // it is g2, and the package sent has to follow the tag.
            harness().tapNode(shown[1]);
            const std::string second = gameName(static_cast<std::size_t>(c.tags[1]));
            EXPECT_EQ(argumentsOf("GASendEvent"),
                      std::vector<std::string>{"CrossPromoX|Scene>MarketAppURL|pkg." + second});
            EXPECT_EQ(argumentsOf("openURL"),
                      std::vector<std::string>{"market://details?id=pkg." + second});
            EXPECT_EQ(harness().runningScene()->children().front(), play) << "the scene stays";
        }
    }
}

TEST_F(PlaySceneTest, NothingToOfferLeavesTheRowOutAndPlayStillLeadsToTheMenu) {
    host().setBooleanResult("isApplicationInstalled", true);
    PlayGameScene* play = show(games(3));
    EXPECT_EQ(harness().findFirst<engine::ScrollView>(play), nullptr);
    // The screen is reported even when there is no row to show.
    EXPECT_EQ(argumentsOf("GASendScreenMeasure"), std::vector<std::string>{"CrossPromoX Scene"});

    host().reset();
    harness().pressBack();
    harness().advance(0.1);
    // The back key must not start the fade; just the play button does.
    EXPECT_FALSE(dynamic_cast<engine::TransitionFade*>(harness().runningScene()));

    auto* title = harness().findFirst<engine::Label>(play);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->string(), "Plumcrest");
    engine::MenuItem* playButton = nullptr;
    harness().forEachNode(play, [&playButton](engine::Node* node) {
        // Keeps the first menu item met. With the row left out there are no game icons that could
        // be mistaken for the play button.
        if (!playButton) playButton = dynamic_cast<engine::MenuItem*>(node);
    });
    ASSERT_TRUE(playButton);
    harness().tapNode(playButton);
    harness().tapNode(playButton);  // a second press during the fade
    // The exact comparison holds the two taps to a single event, so the second one must have no
    // effect.
    EXPECT_EQ(argumentsOf("GASendEvent"),
              std::vector<std::string>{"CrossPromoX|Scene>PlayNow|Clicked"});
    auto* fade = dynamic_cast<engine::TransitionFade*>(harness().runningScene());
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->color(), (engine::Color3B{255, 255, 255}));
    // Long enough for the fade to finish. Until then the running scene is the transition itself,
    // and the menu's parent could not be compared with it.
    harness().advance(0.6);
    EXPECT_EQ(menu_->parent(), harness().runningScene()) << "the main menu is shown";
}

TEST_F(PlaySceneTest, BackdropFollowsBrandAndOrientationAndNoBannerIsShown) {
    const struct {
        int brand;
        int orientation;
        const char* picture;
    } cases[] = {
        {1, 2, "CrossPromoX/cpx_scene_pelko_landscape.png"},
        {1, 1, "CrossPromoX/cpx_scene_pelko_portrait.png"},
        {2, 2, "CrossPromoX/cpx_scene_kokomalu_landscape.png"},
        {2, 1, "CrossPromoX/cpx_scene_kokomalu_portrait.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        GameManager::sharedGameManager()->publisherBrand = c.brand;
        GameManager::sharedGameManager()->orientation = c.orientation;
        PlayGameScene* play = show(games(1));
        ASSERT_TRUE(play->background && play->background->texture());
        EXPECT_NE(play->background->texture()->sourcePath().find(c.picture), std::string::npos);
        EXPECT_EQ(harness().findFirst<HouseIconsBannerLayer>(play), nullptr);
    }
    // The last case set portrait on the shared GameManager, so landscape is restored for later
    // tests.
    GameManager::sharedGameManager()->orientation = 2;
}

}  // namespace
