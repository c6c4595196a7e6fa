// Placeholder of the MainMenuScene screen so that the kitchen can go to it: an empty scene.
#pragma once

#include "engine/scene/Scene.h"

class MainMenuScene {
public:
    static engine::Scene* scene();
};
