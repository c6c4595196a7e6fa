// House ads on the headless director: one banner that follows every scene change and is
// drawn in each new scene's first frame, and the interstitial whose backdrop swallows every
// tap underneath while its picture and close button work, with the market link opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads_AdServiceFixture.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/director/Transitions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/ParentalGateOff.h"

namespace {

using engine::Point;

// A scene with two buttons and a layer that counts every touch it receives, so that a tap
// that gets through to the scene is seen either way.
struct ButtonScene {
    static constexpr Point kButtonCentre{100, 100};  // clear of the interstitial's picture
    static constexpr Point kUnderPicture{512, 300};  // covered by the picture
    static constexpr Point kEmptySpot{950, 30};      // only the counting layer is here

    engine::Scene* scene = engine::Scene::create();
    int buttonPresses = 0;
    int layerTouches = 0;

    class CountingLayer : public engine::Layer {
    public:
        // Points at the counter of the owning ButtonScene, so that object must stay in place and
        // outlive any touch the layer receives. The button callbacks capture this and need the
        // same.
        int* touches = nullptr;
        void touchesBegan(const engine::TouchSet&) override { ++*touches; }
    };

    ButtonScene() {
        auto* layer = engine::createAutoreleased<CountingLayer>();
        layer->touches = &layerTouches;
        // Without this the layer would hear no touches, and the checks for a count of 0 would hold
        // whatever the interstitial did.
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        for (Point centre : {kButtonCentre, kUnderPicture}) {
            engine::MenuItem* button =
                engine::MenuItem::create([this](engine::MenuItem*) { ++buttonPresses; });
            // A plain item has no picture to take a size from; this gives it an area that a tap
            // can hit.
            button->setContentSize(engine::Size(60, 60));
            button->setPosition(centre);
            scene->addChild(engine::Menu::create({button}));
        }
    }
};

class HouseAdsTest : public adstest::AdServiceTest {
protected:
    // As a member it is built before SetUp and destroyed after TearDown, so it covers each test
    // from end to end.
    ParentalGateOff gateOff;
    // Needs a banner on show: the menu is dereferenced unchecked, and its first child is taken to
    // be the picture item.
    engine::MenuItemImage* bannerItem() const {
        return static_cast<engine::MenuItemImage*>(houseAds().bannerMenu->children().front());
    }
    // Usable only while the interstitial is up, because closing it empties interstitialMenu. A
    // test that taps the picture fetches what it needs from the item first.
    engine::MenuItemImage* pictureItem() const {
        return static_cast<engine::MenuItemImage*>(houseAds().interstitialMenu->children().front());
    }
    // The cross sits in a menu of its own nested under the picture item, so the search starts
    // there and not at the scene.
    engine::Menu* closeMenu() const { return harness->findFirst<engine::Menu>(pictureItem()); }
    // Whether the last frame drew the banner picture.
    bool bannerDrawn() const {
        const auto* sprite = static_cast<engine::Sprite*>(bannerItem()->normalImage());
        const auto& commands = harness->director().lastDrawList().commands();
        // Matches by texture, not by node. The null test keeps a command without a texture from
        // matching a sprite that has none.
        return std::any_of(commands.begin(), commands.end(), [sprite](const auto& command) {
            return command.texture && command.texture == sprite->texture();
        });
    }
    std::size_t houseBannersIn(engine::Scene* scene) const {
        std::size_t count = 0;
        harness->forEachNode(scene, [&count, this](engine::Node* node) {
            if (node == houseAds().bannerMenu.get()) ++count;
        });
        return count;
    }
    std::vector<jvmhost::RecordedCall> marketOpenings() const {
        std::vector<jvmhost::RecordedCall> openings;
        for (const jvmhost::RecordedCall& call : host().calls()) {
            if (call.method == "openURL") openings.push_back(call);
        }
        return openings;
    }
    // The dispatcher is asked about touch delegates, not nodes, so the backdrop is passed as that
    // base class.
    bool backdropRegistered(const PelkoHouseAdsBGX* backdrop) const {
        return harness->director().touchDispatcher().isRegistered(
            static_cast<const engine::TargetedTouchDelegate*>(backdrop));
    }
    // Const because marketOpenings, itself const, calls it; the name hides the fixture's own
    // host().
    jvmhost::JvmHost& host() const { return jvmhost::JvmHost::shared(); }
};

TEST_F(HouseAdsTest, OneBannerFollowsEverySceneChange) {
    engine::Scene* first = engine::Scene::create();
    harness->runScene(first);
    houseAds().PHA_showHouseBannerAd();
    engine::Menu* banner = houseAds().bannerMenu.get();
    houseAds().PHA_showHouseBannerAd();
    EXPECT_EQ(houseAds().bannerMenu.get(), banner) << "a second show keeps the one banner";
    harness->step();
    EXPECT_EQ(banner->parent(), first);
    EXPECT_TRUE(bannerDrawn());

    const engine::Size window = harness->winSize();
    const engine::Size picture = bannerItem()->contentSize();
    // Placed by its centre, the picture touches the top edge: in a window of 1024 by 768 a picture
    // 100 high would sit at (512, 718).
    EXPECT_EQ(bannerItem()->position(), Point(window.width / 2, window.height - picture.height / 2))
        << "spans the top edge";

    engine::RefPtr<engine::Scene> second = engine::Scene::create();  // looked into once gone
    harness->director().replaceScene(second.get());
    harness->step();
    EXPECT_EQ(banner->parent(), second.get());
    EXPECT_TRUE(bannerDrawn()) << "drawn in the new scene's first frame";

    engine::Scene* third = engine::Scene::create();
    // One step into the 0.5 s transition the banner must already hang in the incoming scene. The
    // 0.6 s further down outlasts the transition, after which the third scene itself is the
    // running one.
    harness->director().replaceScene(engine::TransitionMoveInR::create(0.5, third));
    harness->step();
    EXPECT_EQ(banner->parent(), third) << "joins the incoming scene as the transition starts";
    EXPECT_TRUE(bannerDrawn());
    harness->advance(0.6);
    EXPECT_EQ(harness->runningScene(), third);
    EXPECT_EQ(houseBannersIn(third), 1u);
    EXPECT_EQ(houseBannersIn(second.get()), 0u);
    EXPECT_TRUE(bannerDrawn());

    host().reset();
    harness->tapNode(bannerItem());
    EXPECT_EQ(marketOpenings(),
              (std::vector<jvmhost::RecordedCall>{adstest::openUrl(PelkoHouseAdsX::kMarketUrl)}));
    EXPECT_EQ(houseAds().bannerMenu.get(), banner) << "a tap leaves the banner up";

    houseAds().PHA_hideHouseBannerAd();
    harness->step();
    EXPECT_EQ(houseBannersIn(third), 0u);
    EXPECT_EQ(harness->director().notificationNode(), nullptr);
}

TEST_F(HouseAdsTest, InterstitialSwallowsTapsUntilItsCloseButton) {
    ButtonScene underneath;
    harness->runScene(underneath.scene);
    houseAds().PHA_showHouseInterstitialAd();
    // Kept as a raw pointer because the service lets go of its reference on closing, and the test
    // still has to ask the dispatcher about this very backdrop.
    PelkoHouseAdsBGX* backdrop = houseAds().interstitialBackground.get();
    houseAds().PHA_showHouseInterstitialAd();
    EXPECT_EQ(harness->findAll<PelkoHouseAdsBGX>().size(), 1u) << "a second show keeps one";
    // The buttons underneath are plain MenuItems, so the only picture items found belong to the
    // interstitial.
    EXPECT_EQ(harness->findAll<engine::MenuItemImage>().size(), 2u) << "one picture, one close";
    EXPECT_EQ(backdrop->displayedOpacity(), 140);
    EXPECT_EQ(houseAds().interstitialMenu->position(), Point(0, harness->winSize().height))
        << "starts one window above the screen";
    harness->advance(1.1);
    EXPECT_EQ(houseAds().interstitialMenu->position(), Point(0, 0)) << "slid into place";

    host().reset();
    harness->tapAt(ButtonScene::kButtonCentre);
    harness->tapAt(ButtonScene::kEmptySpot);
    // A drag takes another path than a tap, with moves between press and release; it must neither
    // reach the layer nor count as a tap on the picture.
    harness->dragAt(ButtonScene::kEmptySpot, Point(300, 150), 0.2);
    EXPECT_EQ(underneath.buttonPresses, 0);
    EXPECT_EQ(underneath.layerTouches, 0);
    EXPECT_TRUE(marketOpenings().empty());

    engine::MenuItemImage* close = harness->findFirst<engine::MenuItemImage>(closeMenu());
    ASSERT_NE(close, nullptr);
    const engine::Size pictureSize = pictureItem()->contentSize();
    const engine::Size closeSize = close->contentSize();
    // The cross's centre lies 0.6 of its own size in from the corner, which leaves a margin of a
    // tenth. With a picture of 800 by 600 and a cross of 50 by 50 that is (770, 570), 5 units
    // clear of both edges.
    EXPECT_EQ(close->position(), Point(pictureSize.width - 0.6f * closeSize.width,
                                       pictureSize.height - 0.6f * closeSize.height))
        << "near the picture's top-right corner";
    harness->tapNode(close);
    EXPECT_TRUE(marketOpenings().empty()) << "the cross only closes";
    EXPECT_FALSE(houseAds().interstitialMenu);
    EXPECT_FALSE(houseAds().interstitialBackground);
    // Checked before the next step: the handler has to go at once, while the nodes are looked for
    // only after a frame has passed.
    EXPECT_FALSE(backdropRegistered(backdrop)) << "no handler of the backdrop is left";
    harness->step();
    EXPECT_TRUE(harness->findAll<PelkoHouseAdsBGX>().empty());

    harness->tapAt(ButtonScene::kButtonCentre);
    harness->tapAt(ButtonScene::kEmptySpot);
    // Two taps give one press and one layer touch, so the tap on the button was taken by its menu
    // and did not also reach the layer.
    EXPECT_EQ(underneath.buttonPresses, 1) << "touches reach the scene again";
    EXPECT_EQ(underneath.layerTouches, 1);
}

TEST_F(HouseAdsTest, PictureTapOpensTheMarketAndRemovesTheInterstitial) {
    ButtonScene underneath;
    harness->runScene(underneath.scene);
    houseAds().PHA_showHouseInterstitialAd();
    PelkoHouseAdsBGX* backdrop = houseAds().interstitialBackground.get();
    harness->advance(1.1);

    // The picture covers the scene's second button: the picture takes the tap.
    engine::MenuItemImage* picture = pictureItem();
    const engine::Size pictureSize = picture->contentSize();
    EXPECT_EQ(picture->position(), Point(512, 384));
    EXPECT_FLOAT_EQ(picture->scaleY(), 0.8f);
    // The cast gives null if the last child is no sprite, for example when the menu of the cross
    // was added after the badge.
    auto* badge = dynamic_cast<engine::Sprite*>(picture->children().back());
    ASSERT_NE(badge, nullptr) << "the badge is the picture's last child";
    // Measured in the badge's own width and the picture's height: a badge 100 wide on a picture
    // 600 high would sit at (185, 192).
    EXPECT_EQ(badge->position(),
              Point(1.85f * badge->contentSize().width, 0.32f * pictureSize.height));
    host().reset();
    harness->tapAt(ButtonScene::kUnderPicture);
    EXPECT_EQ(marketOpenings(),
              (std::vector<jvmhost::RecordedCall>{adstest::openUrl(PelkoHouseAdsX::kMarketUrl)}));
    EXPECT_EQ(underneath.buttonPresses, 0);
    EXPECT_FALSE(houseAds().interstitialMenu);
    EXPECT_FALSE(backdropRegistered(backdrop));
    harness->step();
    EXPECT_TRUE(harness->findAll<PelkoHouseAdsBGX>().empty());
    EXPECT_TRUE(harness->findAll<engine::MenuItemImage>().empty());

    // The same point as before now reaches the button, which shows that it was the picture that
    // kept the first tap from it.
    harness->tapAt(ButtonScene::kUnderPicture);
    EXPECT_EQ(underneath.buttonPresses, 1);
}

TEST_F(HouseAdsTest, InterstitialStaysOverTheSceneThatReplacesItsOwn) {
    ButtonScene first;
    harness->runScene(first.scene);
    houseAds().PHA_showHouseInterstitialAd();
    PelkoHouseAdsBGX* backdrop = houseAds().interstitialBackground.get();
    // As the play button does: the interstitial is shown, then the next scene is asked for.
    ButtonScene second;
    harness->director().replaceScene(engine::TransitionMoveInR::create(0.5, second.scene));
    harness->advance(0.6);
    EXPECT_EQ(harness->runningScene(), second.scene);
    EXPECT_EQ(backdrop->parent(), second.scene);
    EXPECT_EQ(houseAds().interstitialMenu->parent(), second.scene);
    // Moving to another scene must leave the backdrop registered, or it would still be seen but
    // taps would fall through to the new scene.
    EXPECT_TRUE(backdropRegistered(backdrop));
    // With the 0.6 s above this makes 1.6 s, enough for the slide to finish in the new scene.
    harness->advance(1.0);
    EXPECT_EQ(houseAds().interstitialMenu->position(), Point(0, 0));

    harness->tapAt(ButtonScene::kButtonCentre);
    harness->tapAt(ButtonScene::kEmptySpot);
    EXPECT_EQ(second.buttonPresses, 0);
    EXPECT_EQ(second.layerTouches, 0);

    engine::MenuItemImage* close = harness->findFirst<engine::MenuItemImage>(closeMenu());
    ASSERT_NE(close, nullptr);
    harness->tapNode(close);
    EXPECT_FALSE(houseAds().interstitialMenu);
    EXPECT_FALSE(backdropRegistered(backdrop));
    harness->tapAt(ButtonScene::kButtonCentre);
    EXPECT_EQ(second.buttonPresses, 1);
}

TEST_F(HouseAdsTest, HidingWhatIsNotShownDoesNothing) {
    harness->runScene(engine::Scene::create());
    // Both hides run with no menu in place, so they have to cope with empty references and must
    // leave no node behind.
    houseAds().PHA_hideHouseInterstitialAd();
    houseAds().PHA_hideHouseBannerAd();
    harness->step();
    EXPECT_EQ(harness->runningScene()->childrenCount(), 0u);
    EXPECT_EQ(harness->director().notificationNode(), nullptr);
}

}  // namespace
