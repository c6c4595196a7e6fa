// Placeholder of the cake batter scene: its background picture only.
#include "CakeMaker.h"

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

CakeMaker* CakeMaker::create() {
    return engine::createAutoreleased<CakeMaker>();
}

engine::Scene* CakeMaker::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// It extends the engine's Layer directly and not BaseScene, so it has no chrome or navigation
// buttons, and it does not enable the device keys itself. The layer holds the sprite through
// addChild.
bool CakeMaker::init() {
    if (!Layer::init()) return false;
    engine::Sprite* background =
        engine::Sprite::create("Images/3_CakeMakingScene/bg_cake_making.png");
    const engine::Size window = engine::Director::shared().winSize();
    background->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(background);
    return true;
}
