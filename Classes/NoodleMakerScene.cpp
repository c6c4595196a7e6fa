// Placeholder of the noodle making scene: its background picture only.
#include "NoodleMakerScene.h"

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

NoodleMakerScene* NoodleMakerScene::create() {
    return engine::createAutoreleased<NoodleMakerScene>();
}

engine::Scene* NoodleMakerScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

bool NoodleMakerScene::init() {
    // The base layer has to be ready before a child is added; its failure is passed on as false.
    if (!Layer::init()) return false;
    engine::Sprite* background = engine::Sprite::create("Images/8_NoodelMakerScene/bg_noodle.png");
    // Read at every init, so the position follows the director's current window size: 1024 by 768
    // gives 512, 384.
    const engine::Size window = engine::Director::shared().winSize();
    background->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(background);
    return true;
}
