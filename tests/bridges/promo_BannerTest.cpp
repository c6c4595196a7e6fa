// The icon banner against the JVM host: which records get icons and where, the publisher
// picture when none is left, what a tap sends and opens, the slide-in to either edge, and
// the controller's choice between the server list and the built-in one.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "app/BuildSettings.h"
#include "bridges/promo_Support.h"
#include "config/FileOperation.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "promo/HouseIconsBannerLayer.h"
#include "services/ServiceTestSupport.h"

namespace {

using promo_test::PromoTest;

// Builds banners from generated records, puts them on a running scene and reads back their menu
// items, positions and running actions together with the calls recorded by the JVM host. The first
// tests create the layer directly, while the later ones go through the CrossPromoX controller,
// whose stored server list decides between that list and the built-in games. Host answers and the
// settings on the shared GameManager are put in place before a banner is created, because its
// icons are already chosen when creation returns. GameManager and the controller are shared
// objects, so a value left there by one case is seen by the next.
class BannerTest : public PromoTest {
protected:
    // The banner of `list` on a running scene, as setBackground would add it.
    HouseIconsBannerLayer* showBanner(engine::Array* list) {
        HouseIconsBannerLayer* banner = HouseIconsBannerLayer::create(list);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(banner, 100);
        harness().runScene(scene);
        harness().step();  // a scene run over another one takes over at the next frame
        return banner;
    }
    // An entry that is not a menu item becomes null but is still added, so the result has the same
    // size as itemButtons. Callers assert the size before they index into it.
    static std::vector<engine::MenuItem*> items(HouseIconsBannerLayer* banner) {
        std::vector<engine::MenuItem*> found;
        for (const auto& object : *banner->itemButtons) {
            found.push_back(dynamic_cast<engine::MenuItem*>(object.get()));
        }
        return found;
    }
};

// Of the records g0 to g5, g0 is taken, the installed g1 is skipped, g2, g3 and g4 fill the row,
// and g5 is not reached. That gives four icons from five questions to the host.
TEST_F(BannerTest, SkipsInstalledGamesShowsFourAtMostAndATapOpensTheTaggedRecord) {
    host().setBooleanResultFor("isApplicationInstalled", "pkg.g1", true);
    HouseIconsBannerLayer* banner = showBanner(games(6));

    const float bw = harness().winSize().width;
    const float bh = harness().winSize().height * 0.1f;
    EXPECT_FLOAT_EQ(banner->contentSize().width, bw);
    EXPECT_FLOAT_EQ(banner->contentSize().height, bh);
    const struct {
        int tag;
        // Fractions of the banner width, 0.22 apart from 0.1 on. They follow the slot and not the
        // record, so skipping g1 leaves no gap: record 2 stands at 0.32.
        float x;
    } expected[] = {{0, 0.1f}, {2, 0.32f}, {3, 0.54f}, {4, 0.76f}};
    std::vector<engine::MenuItem*> shown = items(banner);
    ASSERT_EQ(shown.size(), std::size(expected));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->tag(), expected[i].tag);
        EXPECT_NEAR(shown[i]->position().x, expected[i].x * bw, 0.01f);
        EXPECT_NEAR(shown[i]->position().y, 0.1f * bh, 0.01f);
        // With this anchor the position is the icon's lower left corner, so the fractions above
        // are left edges and not centres.
        EXPECT_EQ(shown[i]->anchorPoint(), engine::Point(0, 0));
    }
    // Every record up to the fourth icon was asked about, the sixth never.
    EXPECT_EQ(callsOf("isApplicationInstalled").size(), 5u);

    // Drops the calls recorded while the banner was built, so the exact comparisons below see just
    // what the tap causes.
    host().reset();
    harness().tapNode(shown[1]);
    // Slot 1 holds record 2. Looking the record up by slot instead of by tag would report pkg.g1
    // here.
    EXPECT_EQ(argumentsOf("GASendEvent"),
              std::vector<std::string>{"CrossPromoX|Banner>MarketAppURL|pkg.g2"});
    EXPECT_EQ(argumentsOf("openURL"), std::vector<std::string>{"market://details?id=pkg.g2"});
}

// An empty list and a list of installed games must end in the same fallback: a single item whose
// picture depends on brand and orientation, and whose tap depends on the brand alone. In these
// cases orientation 2 selects the landscape picture and 1 the portrait one.
TEST_F(BannerTest, WithNoGameLeftThePublisherPictureOpensThePublishersSearch) {
    const struct {
        const char* name;
        bool allInstalled;
        std::size_t count;
        int brand;
        int orientation;
        const char* picture;
        const char* label;
    } cases[] = {
        {"empty list, default brand", false, 0, 1, 2,
         "CrossPromoX/cpx_banner_pelkoapps_landscape.png", "Pelko Apps"},
        {"all installed", true, 3, 1, 2, "CrossPromoX/cpx_banner_pelkoapps_landscape.png",
         "Pelko Apps"},
        {"brand 2", false, 0, 2, 2, "CrossPromoX/cpx_banner_kokomalu_landscape.png",
         "Kokomalu Games"},
        {"brand 2 portrait", false, 0, 2, 1, "CrossPromoX/cpx_banner_kokomalu_portrait.png",
         "Kokomalu Games"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host().reset();
        // This answer holds for whichever package is asked about, unlike setBooleanResultFor,
        // which names one.
        host().setBooleanResult("isApplicationInstalled", c.allInstalled);
        GameManager::sharedGameManager()->publisherBrand = c.brand;
        GameManager::sharedGameManager()->orientation = c.orientation;
        HouseIconsBannerLayer* banner = showBanner(games(c.count));

        std::vector<engine::MenuItem*> shown = items(banner);
        ASSERT_EQ(shown.size(), 1u);
        // The picture starts in the banner's own corner, without the 0.1 margins that the icons
        // have.
        EXPECT_EQ(shown[0]->position(), engine::Point(0, 0));
        EXPECT_EQ(shown[0]->anchorPoint(), engine::Point(0, 0));
        auto* picture = dynamic_cast<engine::Sprite*>(
            dynamic_cast<engine::MenuItemImage*>(shown[0])->normalImage());
        ASSERT_TRUE(picture && picture->texture());
        // The path is searched for the relative name instead of compared whole, so the directory
        // in front of it does not matter.
        EXPECT_NE(picture->texture()->sourcePath().find(c.picture), std::string::npos)
            << picture->texture()->sourcePath();

        host().reset();
        harness().tapNode(shown[0]);
        // The publisher's name takes the place that the package name has for an icon tap, both in
        // the event and in the address opened.
        EXPECT_EQ(
            argumentsOf("GASendEvent"),
            std::vector<std::string>{std::string("CrossPromoX|Banner>MarketPubURL|") + c.label});
        EXPECT_EQ(argumentsOf("openURL"),
                  std::vector<std::string>{std::string("market://search?q=pub:") + c.label});
    }
    // The last case leaves portrait in the shared GameManager, so landscape is put back for
    // whatever runs next.
    GameManager::sharedGameManager()->orientation = 2;
}

TEST_F(BannerTest, IsOpaqueBlackAcrossTheWindowWithTwinklingStarsBehindTheIcons) {
    HouseIconsBannerLayer* banner = showBanner(games(2));
    EXPECT_EQ(banner->color(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(banner->opacity(), 255);
    EXPECT_EQ(banner->position(), engine::Point(0, 0));
    auto* stars = harness().findFirst<engine::ParticleSystem>(banner);
    ASSERT_TRUE(stars);
    EXPECT_TRUE(stars->isAutoRemoveOnFinish());
    EXPECT_NEAR(stars->position().x, 0.05f * banner->contentSize().width, 0.01f);
    EXPECT_NEAR(stars->position().y, 0.5f * banner->contentSize().height, 0.01f);
    auto* menu = harness().findFirst<engine::Menu>(banner);
    ASSERT_TRUE(menu);
    // The higher z order draws the icons over the stars; equal values would leave it to the order
    // in which they were added.
    EXPECT_GT(menu->zOrder(), stars->zOrder());
}

// Position 1 selects the top edge, while 0 and the unlisted value 3 both end at the bottom.
TEST_F(BannerTest, SlidesInFromOffTheScreenUntilFlushWithTheChosenEdge) {
    const struct {
        const char* name;
        int position;
        bool top;
    } cases[] = {{"top", 1, true}, {"bottom", 0, false}, {"any other value", 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::sharedGameManager()->iconsBannerPosition = c.position;
        // The banner comes from the controller here because that one slides in; a banner made
        // directly with create rests at (0, 0) from the start.
        HouseIconsBannerLayer* banner =
            CrossPromoX::sharedCrossPromoX()->CPX_showHouseIconsBannerFromServer();
        ASSERT_TRUE(banner);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(banner, 100);
        harness().runScene(scene);
        harness().step();
        const float window = harness().winSize().height;
        const float h = banner->contentSize().height;
        // A frame has already run, so the banner may have moved a little and a tenth of its height
        // is allowed. In a window 600 high the banner is 60 high: it starts near 600 and ends at
        // 540 for the top, or goes from near -60 to 0 for the bottom, with a tolerance of 6.
        EXPECT_NEAR(banner->position().y, c.top ? window : -h, h / 10) << "starts off the screen";
        // The two advances bracket the length of the slide: an action still runs after 0.15 s, and
        // the final place is reached by 0.35 s.
        harness().advance(0.15);
        EXPECT_GT(banner->numberOfRunningActions(), 0u) << "still sliding";
        harness().advance(0.2);
        EXPECT_NEAR(banner->position().y, c.top ? window - h : 0, 0.01f);
        EXPECT_EQ(banner->position().x, 0);
    }
}

TEST_F(BannerTest, ServerListOnlyWhenEveryIconLoadsElseTheBuiltInGames) {
    CrossPromoX* controller = CrossPromoX::sharedCrossPromoX();
    // Null means that there is no usable server list, which is different from a list with no
    // entries, as the end of this test shows.
    EXPECT_EQ(controller->getGameItemsFromServer(), nullptr) << "no delivery yet";

    engine::Array* thirdMissing = games(4);
    // Just one of the four records points to a file that does not exist. That is enough to turn
    // down the whole list, not merely its own record.
    thirdMissing->at<CrossPromo>(2)->setLocalImagePath(
        engine::String::create("/nonexistent/Bloop Sea.png"));
    GameManager::sharedGameManager()->onCrossPromoResponse(thirdMissing, false);
    // The list is stored even though it is unusable; the icons are judged when the list is asked
    // for, not when it arrives.
    EXPECT_EQ(controller->serverGameItems.get(), thirdMissing) << "the manager forwards it";
    EXPECT_EQ(controller->getGameItemsFromServer(), nullptr);
    HouseIconsBannerLayer* banner = controller->CPX_showHouseIconsBannerFromServer();
    ASSERT_EQ(banner->gameItems->count(), BuildSettings::kPromotedGames.size());
    for (std::size_t i = 0; i < BuildSettings::kPromotedGames.size(); ++i) {
        auto* record = banner->gameItems->at<CrossPromo>(i);
        const auto& builtIn = BuildSettings::kPromotedGames[i];
        EXPECT_EQ(record->getName()->text(), builtIn.name);
        EXPECT_EQ(record->getPriority(), builtIn.priority);
        // A built-in record carries the same icon path as its image address and as its local
        // image.
        EXPECT_EQ(record->getImageUrl()->text(), builtIn.iconPath);
        EXPECT_EQ(record->getLocalImagePath()->text(), builtIn.iconPath);
        EXPECT_EQ(record->getMarketUrl()->text(), builtIn.marketUrl);
        EXPECT_EQ(record->getGameImplementationKey()->text(), "");
        EXPECT_EQ(record->getPackageName()->text(), builtIn.packageName);
    }

    engine::Array* complete = games(3);
    controller->CPX_setGamesItemsOnResponse(complete);
    EXPECT_EQ(controller->getGameItemsFromServer(), complete);
    // Comparing pointers shows that the banner holds the delivered list itself and not a copy.
    EXPECT_EQ(controller->CPX_showHouseIconsBannerFromServer()->gameItems.get(), complete);

    engine::Array* empty = engine::Array::create();
    controller->CPX_setGamesItemsOnResponse(empty);
    EXPECT_EQ(controller->getGameItemsFromServer(), empty) << "an empty list is a valid list";
    // This entry point uses the built-in games although the controller holds a valid server list
    // at this moment.
    EXPECT_EQ(controller->CPX_showHouseIconsBanner()->gameItems->count(),
              BuildSettings::kPromotedGames.size());
}

}  // namespace

namespace {

// 32 promoted games whose icons are in the writable folder, all `sidePixels` square:
// checking them decodes none, and the banner decodes only the four it shows. Store icons
// left at 1024 by an older build are not shown at all (the built-in list stands in).
TEST_F(BannerTest, CachedIconsAreCheckedWithoutDecodingAndOnlyShownOnesDecode) {
    // Far more games than icons shown, so decoding the whole list would stand out clearly against
    // the limit of four.
    constexpr std::size_t kGames = 32;
    constexpr std::size_t kShownIcons = 4;
    const struct {
        const char* name;
        std::uint32_t sidePixels;
        bool serverListTaken;
    } cases[] = {
        {"store-sized icons of an older build", 1024, false},
        {"icons stored at the shown size", FileOperation::kMaxStoredIconSidePixels, true},
    };
    plumcrest::test::TemporaryDirectory folder;
    engine::FileSystem::shared().setWritablePath(folder.path());
    showBanner(
        CrossPromoX::sharedCrossPromoX()
            ->getGameItemsFromLocal());  // the banner's own pictures, decoded once before counting
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Image image;
        image.width = image.height = static_cast<int>(c.sidePixels);
        // Four bytes for a pixel: the 1024 case fills 1024 x 1024 x 4 = 4,194,304 bytes.
        image.rgba.assign(static_cast<std::size_t>(c.sidePixels) * c.sidePixels * 4, 0x80);
        const std::vector<std::uint8_t> png = *engine::encodePng(image, false);
        engine::Array* list = engine::Array::create();
        for (std::size_t i = 0; i < kGames; ++i) {
            // The first five letters of the case name, "store" or "icons", keep the files of the
            // two cases apart, as in storeg0.png and iconsg0.png. A texture from the first case
            // therefore cannot stand in for one of the second.
            const std::string name = std::string(c.name).substr(0, 5) + gameName(i);
            const std::string path = folder.write(
                name + ".png", std::string(reinterpret_cast<const char*>(png.data()), png.size()));
            list->addObject(
                CrossPromo::create(1, name, path, path, "market://x", "", "pkg." + name));
        }
        CrossPromoX* controller = CrossPromoX::sharedCrossPromoX();
        controller->serverGameItems = list;
        // Atomic, so the count stays right even if the observer is called from another thread.
        std::atomic<int> decodes = 0;
        engine::setDecodeObserver([&decodes] { ++decodes; });
        engine::Array* taken = controller->getGameItemsFromServer();
        // Reads the count for the check and sets it back to zero in one step, so the next reading
        // covers the banner alone.
        const int checkingDecodes = decodes.exchange(0);
        HouseIconsBannerLayer* banner = controller->CPX_showHouseIconsBannerFromServer();
        const int bannerDecodes = decodes.load();
        // The observer refers to a counter that lives for one pass of the loop, so it has to be
        // removed before the pass ends. It also comes before the ASSERT below, which can leave the
        // test early.
        engine::setDecodeObserver({});

        EXPECT_EQ(taken != nullptr, c.serverListTaken);
        EXPECT_EQ(checkingDecodes, 0) << "the icons were decoded to check them";
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->itemButtons->count(), kShownIcons);
        // An upper limit and not an exact count, since a picture that is already in the texture
        // cache needs no decoding. In the first case the built-in icons were shown before counting
        // began.
        EXPECT_LE(bannerDecodes, static_cast<int>(kShownIcons));
        // The next case must not profit from textures of this one. Emptying the cache also drops
        // the banner's own pictures, so a built-in banner is shown again to load them outside the
        // counted part.
        engine::TextureCache::shared().removeAllTextures();
        showBanner(CrossPromoX::sharedCrossPromoX()->getGameItemsFromLocal());
    }
}

}  // namespace
