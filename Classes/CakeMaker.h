// Placeholder of the cake batter scene: only its background, so the screens that open it can be
// built and tested before the real scene lands.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class CakeMaker : public engine::Layer {
public:
    static CakeMaker* create();
    static engine::Scene* scene();
    bool init() override;

protected:
    ~CakeMaker() override = default;
};
