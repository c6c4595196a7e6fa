// Placeholder of the juice making scene: its background picture only.
#include "JuiceMaking.h"

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

JuiceMaking* JuiceMaking::create() {
    return engine::createAutoreleased<JuiceMaking>();
}

engine::Scene* JuiceMaking::scene() {
    engine::Scene* scene = engine::Scene::create();
    // Each call builds a new layer, so two scenes never share one.
    scene->addChild(create());
    return scene;
}

bool JuiceMaking::init() {
    // If the base layer fails to initialise, this stops before any picture is added.
    if (!Layer::init()) return false;
    engine::Sprite* background = engine::Sprite::create("Images/6_JuiceMaking/bg_juice.png");
    const engine::Size window = engine::Director::shared().winSize();
    // Half of each side: a 960 by 640 window gives 480, 320.
    background->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(background);
    return true;
}
