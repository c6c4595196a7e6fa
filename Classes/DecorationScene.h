// Placeholder of the kitchen decoration scene: only its background, so the screens that open it can
// be built and tested before the real scene lands.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class DecorationScene : public engine::Layer {
public:
    static DecorationScene* create();
    static engine::Scene* scene();
    bool init() override;

protected:
    ~DecorationScene() override = default;
};
