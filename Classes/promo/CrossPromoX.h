// The cross-promotion controller, a layer that is never shown: it creates the loading
// splash, records the host's sign-in report, keeps the server's list of promoted games
// and builds the icon banner and the play scene from it or from the built-in list.
#pragma once

#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class HouseIconsBannerLayer;
class LoadingScene;

class CrossPromoX : public engine::Layer {
public:
    static CrossPromoX* sharedCrossPromoX();

    // The first scene of the game: the splash, which later leads on to `next` (the main
    // menu layer) through the play scene.
    engine::Scene* CPX_showLoadingScene(engine::Node* next);
    void CPX_onSignedInResponse() { isSignInAnswered = true; }
    // Every configuration delivery, possibly empty; moves a waiting splash on.
    void CPX_setGamesItemsOnResponse(engine::Array* items);
    // The splash calls this when it goes away.
    void CPX_releaseLoading();

    // The server list when every one of its icons loads (an empty list counts), else null.
    engine::Array* getGameItemsFromServer() const;
    // A fresh list of the built-in promoted games.
    engine::Array* getGameItemsFromLocal() const;

    // The banner, placed just off the screen's edge and sliding in; the caller adds it.
    HouseIconsBannerLayer* CPX_showHouseIconsBannerFromServer();
    HouseIconsBannerLayer* CPX_showHouseIconsBanner();
    void CPX_hideHouseIconsBanner() {}

    // The play scene leading on to `next`, wrapped in an engine scene.
    engine::Scene* CPX_showPlayGameSceneFromServer(engine::Node* next);
    engine::Scene* CPX_showPlayGameScene(engine::Node* next);

    engine::RefPtr<engine::Array> serverGameItems;  // the last delivery's list, or null
    LoadingScene* loadingScene = nullptr;           // the waiting splash; weak
    HouseIconsBannerLayer* iconsBanner = nullptr;   // the banner built last; weak
    bool isSignInAnswered = false;  // set once the host has reported the sign-in outcome

private:
    HouseIconsBannerLayer* showBanner(engine::Array* items);
    engine::Scene* showPlayGameScene(engine::Node* next, engine::Array* items);
};
