// The cross-promotion controller singleton.
#include "CrossPromoX.h"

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
    engine::Scene* scene = engine::Scene::create();
    if (next) scene->addChild(next);
    return scene;
}
