// The title screen, so far only its background picture: the layer that the launch puts
// behind the loading splash and that the splash shows when loading ends.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class MainMenuScene : public engine::Layer {
public:
    static MainMenuScene* create();
    // A new main menu layer in a scene of its own.
    static engine::Scene* scene();
    bool init() override;
};
