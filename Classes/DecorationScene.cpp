// Placeholder of the kitchen decoration scene: its background picture only.
#include "DecorationScene.h"

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

DecorationScene* DecorationScene::create() {
    return engine::createAutoreleased<DecorationScene>();
}

engine::Scene* DecorationScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// A plain Layer, not a BaseScene: setBackground, the slide-out menu and the back-key rule do not
// apply, so the picture is loaded and centred here. If the base init fails, it returns before
// adding a child.
bool DecorationScene::init() {
    if (!Layer::init()) return false;
    engine::Sprite* background =
        engine::Sprite::create("Images/1_DecorationScene/bg_decoration.png");
    const engine::Size window = engine::Director::shared().winSize();
    background->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(background);
    return true;
}
