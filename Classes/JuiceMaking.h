// Placeholder of the juice making scene: only its background, so the screens that open it can be
// built and tested before the real scene lands.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class JuiceMaking : public engine::Layer {
public:
    static JuiceMaking* create();
    static engine::Scene* scene();
    bool init() override;

protected:
    ~JuiceMaking() override = default;
};
