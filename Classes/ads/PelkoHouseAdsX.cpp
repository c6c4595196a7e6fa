// The house banner and interstitial: built from the game's pictures, attached to the
// current scene, carried over to each new scene by the per-frame visit, and opening the
// publisher's market search when tapped.
#include "ads/PelkoHouseAdsX.h"

#include <climits>

#include "app/ShownScene.h"
#include "engine/action/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "promo/HouseIconsBannerLayer.h"
#include "promo/PlayGameScene.h"
#include "safety/BackKeyOverlays.h"
#include "safety/ExitGuard.h"

namespace {

constexpr const char* kBannerPicture = "PelkoHouseAds/Pelko_House_Banner_Portrait.png";
constexpr const char* kInterstitialPicture = "PelkoHouseAds/Pelko_House_Interstitial_Portrait.png";
constexpr const char* kClosePicture = "PelkoHouseAds/Pelko_House_interstitial_close.png";
constexpr const char* kBadgePicture = "PelkoHouseAds/Googleplay.png";

constexpr int kBannerZ = 0;
constexpr int kBackdropZ = 0;
constexpr int kInterstitialZ = 1;
constexpr engine::Color3B kBackdropColor{0, 0, 0};
constexpr std::uint8_t kBackdropOpacity = 140;  // of 255
constexpr float kPictureScaleX = 1.0f;
constexpr float kPictureScaleY = 0.8f;
constexpr float kCloseInsetFraction = 0.6f;  // of the close button's size, from the corner
constexpr float kBadgeXInBadgeWidths = 1.85f;
constexpr float kBadgeYInPictureHeights = 0.32f;
constexpr double kSlideInSeconds = 1.0;
// The interstitial's menus are the only handlers ahead of the backdrop.
constexpr int kInterstitialTouchPriority = INT_MIN;

// Gives up our reference at the end of the frame instead of now: a menu call-back that
// hides an ad runs inside that ad's own menu, which must outlive the call.
template <class T>
void releaseAfterThisFrame(engine::RefPtr<T>& node) {
    node->retain();
    node->autorelease();
    node.reset();
}

}  // namespace

PelkoHouseAdsX* PelkoHouseAdsX::sharedPelkoHouseAdsX() {
    static PelkoHouseAdsX* instance = [] {
        auto* created = new PelkoHouseAdsX();  // our reference is never given up
        created->init();
        return created;
    }();
    return instance;
}

void PelkoHouseAdsX::updateNotificationNode() {
    engine::Director& director = engine::Director::shared();
    if (bannerMenu || interstitialMenu) {
        director.setNotificationNode(this);
    } else if (director.notificationNode() == this) {
        director.setNotificationNode(nullptr);
    }
}

// --- Banner ------------------------------------------------------------------------------

void PelkoHouseAdsX::PHA_showHouseBannerAd() {
    if (!bannerMenu) {
        const engine::Size window = engine::Director::shared().winSize();
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            kBannerPicture, kBannerPicture, this, &PelkoHouseAdsX::PHA_BannerClicked);
        item->setPosition(window.width / 2, window.height - item->contentSize().height / 2);
        bannerMenu = engine::Menu::create({item});
    }
    bannerMenu->setPosition(0, 0);
    updateNotificationNode();
}

void PelkoHouseAdsX::PHA_hideHouseBannerAd() {
    if (bannerMenu) {
        bannerMenu->removeFromParentAndCleanup(true);
        releaseAfterThisFrame(bannerMenu);
    }
    updateNotificationNode();
}

void PelkoHouseAdsX::PHA_BannerClicked(engine::Ref* /*sender*/) {
    PHA_GotoStore();
}

// --- Interstitial ------------------------------------------------------------------------

void PelkoHouseAdsX::PHA_showHouseInterstitialAd() {
    if (interstitialMenu) return;  // one interstitial at a time
    const engine::Size window = engine::Director::shared().winSize();

    interstitialBackground = PelkoHouseAdsBGX::create();
    interstitialBackground->setContentSize(window);
    interstitialBackground->setColor(kBackdropColor);
    interstitialBackground->setOpacity(kBackdropOpacity);

    engine::MenuItemImage* picture = engine::MenuItemImage::create(
        kInterstitialPicture, kInterstitialPicture, this, &PelkoHouseAdsX::PHA_InterstitialClicked);
    picture->setPosition(window.width / 2, window.height / 2);
    picture->setScaleX(kPictureScaleX);
    picture->setScaleY(kPictureScaleY);
    const engine::Size pictureSize = picture->contentSize();

    engine::MenuItemImage* close = engine::MenuItemImage::create(kClosePicture, kClosePicture, this,
                                                                 &PelkoHouseAdsX::PHA_CrossClicked);
    const engine::Size closeSize = close->contentSize();
    close->setPosition(pictureSize.width - kCloseInsetFraction * closeSize.width,
                       pictureSize.height - kCloseInsetFraction * closeSize.height);
    engine::Menu* closeMenu = engine::Menu::create({close});
    closeMenu->setPosition(0, 0);
    closeMenu->setHandlerPriority(kInterstitialTouchPriority);
    picture->addChild(closeMenu);

    engine::Sprite* badge = engine::Sprite::create(kBadgePicture);
    badge->setPosition(kBadgeXInBadgeWidths * badge->contentSize().width,
                       kBadgeYInPictureHeights * pictureSize.height);
    picture->addChild(badge);

    interstitialMenu = engine::Menu::create({picture});
    interstitialMenu->setHandlerPriority(kInterstitialTouchPriority);
    // One window above the screen, sliding down into place with a small overshoot.
    interstitialMenu->setPosition(0, window.height);
    interstitialMenu->runAction(
        engine::EaseBackOut::create(engine::MoveTo::create(kSlideInSeconds, engine::Point(0, 0))));

    if (engine::Scene* host = shownScene()) attachInterstitial(host);
    updateNotificationNode();
    // The back key closes the poster as its cross does.
    BackKeyOverlays::opened(this, [this] { PHA_CrossClicked(nullptr); });
}

void PelkoHouseAdsX::attachInterstitial(engine::Scene* host) {
    interstitialBackground->removeFromParentAndCleanup(false);
    host->addChild(interstitialBackground.get(), kBackdropZ);
    interstitialMenu->removeFromParentAndCleanup(false);
    host->addChild(interstitialMenu.get(), kInterstitialZ);
    // A scene left behind stopped the slide: the picture then sits in its place at once.
    if (interstitialMenu->numberOfRunningActions() == 0) interstitialMenu->setPosition(0, 0);
    // Entering registers the picture's menu before the close button's menu inside it; both
    // share one priority, so the picture's menu goes again to come after the close button.
    interstitialMenu->unregisterFromTouchDispatcher();
    interstitialMenu->registerWithTouchDispatcher();
}

void PelkoHouseAdsX::PHA_hideHouseInterstitialAd() {
    BackKeyOverlays::closed(this);
    if (interstitialBackground) {
        interstitialBackground->unregisterFromTouchDispatcher();
        interstitialBackground->removeFromParentAndCleanup(true);
        releaseAfterThisFrame(interstitialBackground);
    }
    if (interstitialMenu) {
        interstitialMenu->removeFromParentAndCleanup(true);
        releaseAfterThisFrame(interstitialMenu);
    }
    updateNotificationNode();
}

void PelkoHouseAdsX::PHA_InterstitialClicked(engine::Ref* /*sender*/) {
    PHA_GotoStore();
    PHA_hideHouseInterstitialAd();
}

void PelkoHouseAdsX::PHA_CrossClicked(engine::Ref* /*sender*/) {
    PHA_hideHouseInterstitialAd();
}

void PelkoHouseAdsX::PHA_GotoStore() {
    ExitGuard::openURL(kMarketUrl);
}

// --- Per frame ---------------------------------------------------------------------------

void PelkoHouseAdsX::visit(engine::DrawList& list, const engine::AffineTransform& /*parent*/) {
    engine::Scene* host = shownScene();
    if (!host) return;
    const engine::AffineTransform hostToWorld = host->nodeToWorldTransform();
    // The icon strip was at the top edge first and promotes the same games, and the play
    // scene's header is the top edge: where either is shown the banner stays out of the
    // scene, neither drawn over it nor taking its taps.
    if (bannerMenu && (HouseIconsBannerLayer::isShownIn(host) || PlayGameScene::isShownIn(host))) {
        if (bannerMenu->parent()) bannerMenu->removeFromParentAndCleanup(false);
    } else if (bannerMenu && bannerMenu->parent() != host) {
        bannerMenu->removeFromParentAndCleanup(false);
        host->addChild(bannerMenu.get(), kBannerZ);
        // The scene has been drawn already this frame; the banner joins it now.
        bannerMenu->visit(list, hostToWorld);
    }
    if (interstitialMenu && interstitialMenu->parent() != host) {
        attachInterstitial(host);
        interstitialBackground->visit(list, hostToWorld);
        interstitialMenu->visit(list, hostToWorld);
    }
}
