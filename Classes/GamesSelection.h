// Placeholder of the GamesSelection screen so that the kitchen can go to it: an empty scene.
#pragma once

#include "engine/scene/Scene.h"

class GamesSelection {
public:
    static engine::Scene* scene();
};
