// The loading splash: its picture and spinner, the sign-in check and deadline timers,
// and the single move on to the play scene.
#include "screens/LoadingScene.h"

#include "ads/PelkoAdServiceX.h"
#include "app/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/scene/Sprite.h"
#include "host/Host.h"
#include "promo/CrossPromoX.h"

namespace {
constexpr double kSignInCheckSeconds = 2.0;      // online: when the request may start
constexpr double kOnlineDeadlineSeconds = 8.0;   // online: leave without an answer
constexpr double kOfflineDeadlineSeconds = 3.0;  // offline: leave without an answer
// Whatever the network does, a child never waits longer than this on the splash; an
// answer that comes later still configures the ads and the icon banner.
constexpr double kSplashDeadlineSeconds = 10.0;
// Offline, the cached answer read on a worker normally moves the splash on a frame later;
// a cache that delivers no promotion list (no placements in it) leaves after this.
constexpr double kCacheReadGraceSeconds = 0.5;
constexpr double kFadeSeconds = 0.5;
constexpr engine::Color3B kFadeColour{255, 255, 255};

constexpr const char* kLoadingCircle = "CrossPromoX/loading_circle.png";
constexpr float kCircleX = 0.5f;    // of the background width
constexpr float kCircleY = 0.225f;  // of the background height
constexpr float kCircleScale = 0.45f;
constexpr double kCircleTurnSeconds = 1.0;

constexpr int kPelkoBrand = 1;  // GameManager::publisherBrand
constexpr int kLandscape = 2;   // GameManager::orientation

const char* splashPicture(int brand, int orientation) {
    if (brand == kPelkoBrand) {
        return orientation == kLandscape ? "CrossPromoX/splash-pelkoapps-landscape.png"
                                         : "CrossPromoX/splash-pelkoapps-portrait.png";
    }
    return orientation == kLandscape ? "CrossPromoX/splash-kokomalu-landscape.png"
                                     : "CrossPromoX/splash-kokomalu-portrait.png";
}
}  // namespace

LoadingScene* LoadingScene::create() {
    return engine::createAutoreleased<LoadingScene>();
}

LoadingScene* LoadingScene::create(engine::Node* next) {
    LoadingScene* splash = create();
    if (splash) splash->nextScene = next;
    return splash;
}

engine::Scene* LoadingScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (LoadingScene* layer = create()) scene->addChild(layer);
    return scene;
}

LoadingScene::~LoadingScene() {
    CrossPromoX* controller = CrossPromoX::sharedCrossPromoX();
    if (controller->loadingScene == this) controller->CPX_releaseLoading();
}

std::vector<std::string> LoadingScene::pictures() {
    const GameManager* manager = GameManager::sharedGameManager();
    return {splashPicture(manager->publisherBrand, manager->orientation), kLoadingCircle};
}

bool LoadingScene::init() {
    if (!BaseScene::init()) return false;
    GameManager* manager = GameManager::sharedGameManager();
    manager->showIconsBanner = false;
    setBackground(splashPicture(manager->publisherBrand, manager->orientation));
    setContents();
    return true;
}

void LoadingScene::setLoadingSprite() {
    engine::Sprite* circle = engine::Sprite::create(kLoadingCircle);
    circle->setPosition(backgroundSize.width * kCircleX, backgroundSize.height * kCircleY);
    background->addChild(circle);
    circle->setScale(kCircleScale);
    circle->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(kCircleTurnSeconds, 360)));
}

void LoadingScene::setContents() {
    setLoadingSprite();
    // Timers are fades of the plain layer to full opacity, which change nothing on screen.
    auto timer = [this](double seconds, void (LoadingScene::*then)()) {
        runAction(engine::Sequence::create(
            {engine::FadeTo::create(seconds, 255), engine::CallFunc::create(this, then)}));
    };
    if (PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_checkNetworkAvailability()) {
        timer(kSignInCheckSeconds, &LoadingScene::onSignedInResponse);
        timer(kOnlineDeadlineSeconds, &LoadingScene::moveWithoutLoadComplete);
    } else {
        timer(kOfflineDeadlineSeconds, &LoadingScene::moveWithoutLoadComplete);
    }
    timer(kSplashDeadlineSeconds, &LoadingScene::moveToNextScene);
}

void LoadingScene::onSignedInResponse() {
    if (CrossPromoX::sharedCrossPromoX()->isSignInAnswered) {
        GameManager::sharedGameManager()->initiatePelkoGRPSDK();
    }
}

void LoadingScene::moveWithoutLoadComplete() {
    GameManager* manager = GameManager::sharedGameManager();
    // A request is out: its delivery moves the splash on.
    if (!manager->isServiceRequestPending) return;
    if (!Host::current().GC_isSignedIn()) {
        manager->initiatePelkoGRPSDK();
        // Offline the answer is the cache's, read on a worker and delivered a frame or so
        // later: that delivery moves the splash on, with the cached games. Online the
        // answer may take seconds, so the splash leaves now.
        if (PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_checkNetworkAvailability()) {
            moveToNextScene();
        } else {
            runAction(engine::Sequence::create(
                {engine::FadeTo::create(kCacheReadGraceSeconds, 255),
                 engine::CallFunc::create(this, &LoadingScene::moveToNextScene)}));
        }
        return;
    }
    // Signed in after the 2 s check: nothing else would ever start the request, so it
    // starts now with the player's token and its delivery moves the splash on.
    CrossPromoX::sharedCrossPromoX()->CPX_onSignedInResponse();
    manager->initiatePelkoGRPSDK();
}

void LoadingScene::moveToNextScene() {
    // A delivery during the fade would start a second transition over the first.
    if (isLeaving) return;
    isLeaving = true;
    engine::Scene* play =
        CrossPromoX::sharedCrossPromoX()->CPX_showPlayGameSceneFromServer(nextScene.get());
    engine::Director::shared().replaceScene(
        engine::TransitionFade::create(kFadeSeconds, play, kFadeColour));
}
