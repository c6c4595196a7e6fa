// The title screen's background picture, centred in the window, and its analytics
// screen view.
#include "MainMenuScene.h"

#include "GameManager.h"
#include "GoogleAnalyticsX.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kBackgroundPicture = "0_MainMenu/main_background.png";
constexpr const char* kScreenName = "Home Screen";

}  // namespace

MainMenuScene* MainMenuScene::create() {
    return engine::createAutoreleased<MainMenuScene>();
}

engine::Scene* MainMenuScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

bool MainMenuScene::init() {
    if (!Layer::init()) return false;
    // The game manager's first use: the catalogue is built here, at launch.
    GameManager::sharedGameManager()->showIconsBanner = false;
    GoogleAnalyticsX::GA_sendScreenMeasurement(kScreenName);

    engine::Sprite* background = engine::Sprite::create(kBackgroundPicture);
    const engine::Size window = engine::Director::shared().winSize();
    background->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(background);
    return true;
}
