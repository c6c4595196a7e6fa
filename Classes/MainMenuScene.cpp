// Placeholder of the MainMenuScene screen.
#include "MainMenuScene.h"

engine::Scene* MainMenuScene::scene() {
    return engine::Scene::create();
}
