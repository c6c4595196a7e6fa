// The cross-promotion controller singleton: splash, list choice, banner and play scene.
#include "promo/CrossPromoX.h"

#include "app/BuildSettings.h"
#include "app/GameManager.h"
#include "config/FileOperation.h"
#include "engine/action/Actions.h"
#include "engine/director/Director.h"
#include "promo/CrossPromo.h"
#include "promo/HouseIconsBannerLayer.h"
#include "promo/PlayGameScene.h"
#include "screens/LoadingScene.h"

namespace {
constexpr double kBannerSlideSeconds = 0.3;
constexpr int kBannerAtTop = 1;  // iconsBannerPosition: 1 = top edge, else bottom edge
}  // namespace

CrossPromoX* CrossPromoX::sharedCrossPromoX() {
    // Never shown and never released: it lives until the process ends.
    static CrossPromoX* instance = [] {
        auto* controller = new CrossPromoX();
        controller->init();
        return controller;
    }();
    return instance;
}

engine::Scene* CrossPromoX::CPX_showLoadingScene(engine::Node* next) {
    LoadingScene* splash = LoadingScene::create(next);
    loadingScene = splash;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(splash);
    return scene;
}

void CrossPromoX::CPX_setGamesItemsOnResponse(engine::Array* items) {
    serverGameItems = items;
    if (loadingScene) loadingScene->moveToNextScene();
}

void CrossPromoX::CPX_releaseLoading() {
    loadingScene = nullptr;
}

engine::Array* CrossPromoX::getGameItemsFromServer() const {
    if (!serverGameItems) return nullptr;
    for (const auto& object : *serverGameItems) {
        auto* record = dynamic_cast<CrossPromo*>(object.get());
        engine::String* icon = record ? record->getLocalImagePath() : nullptr;
        // Judged from the file's header and chunks, never by decoding it: a list of 32
        // games would otherwise decode and upload every icon in one frame, though the
        // banner shows four. An oversized icon left by an older build fails here too.
        if (!icon || !FileOperation::isIconWithinBounds(icon->text())) return nullptr;
    }
    return serverGameItems.get();
}

engine::Array* CrossPromoX::getGameItemsFromLocal() const {
    engine::Array* items = engine::Array::create();
    for (const BuildSettings::PromotedGame& game : BuildSettings::kPromotedGames) {
        items->addObject(CrossPromo::create(game.priority, game.name, game.iconPath, game.iconPath,
                                            game.marketUrl, "", game.packageName));
    }
    return items;
}

HouseIconsBannerLayer* CrossPromoX::CPX_showHouseIconsBannerFromServer() {
    if (engine::Array* items = getGameItemsFromServer()) return showBanner(items);
    return CPX_showHouseIconsBanner();
}

HouseIconsBannerLayer* CrossPromoX::CPX_showHouseIconsBanner() {
    return showBanner(getGameItemsFromLocal());
}

HouseIconsBannerLayer* CrossPromoX::showBanner(engine::Array* items) {
    iconsBanner = HouseIconsBannerLayer::create(items);
    if (!iconsBanner) return nullptr;
    const float height = iconsBanner->contentSize().height;
    const engine::Size window = engine::Director::shared().winSize();
    // Start just off the chosen edge and slide in until flush with it.
    const bool atTop = GameManager::sharedGameManager()->iconsBannerPosition == kBannerAtTop;
    iconsBanner->setPosition(0, atTop ? window.height : -height);
    iconsBanner->runAction(
        engine::MoveBy::create(kBannerSlideSeconds, engine::Point(0, atTop ? -height : height)));
    return iconsBanner;
}

engine::Scene* CrossPromoX::CPX_showPlayGameSceneFromServer(engine::Node* next) {
    if (engine::Array* items = getGameItemsFromServer()) return showPlayGameScene(next, items);
    return CPX_showPlayGameScene(next);
}

engine::Scene* CrossPromoX::CPX_showPlayGameScene(engine::Node* next) {
    return showPlayGameScene(next, getGameItemsFromLocal());
}

engine::Scene* CrossPromoX::showPlayGameScene(engine::Node* next, engine::Array* items) {
    engine::Scene* scene = engine::Scene::create();
    if (PlayGameScene* play = PlayGameScene::create(next, items)) scene->addChild(play);
    return scene;
}
