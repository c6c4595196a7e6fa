// Placeholder of the shared screen frame, only what the kitchen needs to build: a centred
// background, the chrome buttons, the next and back buttons and the back-key rule.
#pragma once

#include "engine/base/Containers.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

class BaseScene : public engine::Layer {
public:
    bool init() override;

    void setBackground(engine::String* imagePath);
    void addBaseButtons();
    void setNavButtons(bool showNext);

    void keyBackClicked() override;
    void keyMenuClicked() override {}
    virtual void nextBtnPressed() {}
    virtual void prevBtnPressed() {}

    engine::Size backgroundSize;
    engine::MenuItem* nextButton = nullptr;
    engine::MenuItem* backButton = nullptr;
    engine::Sprite* background = nullptr;
    engine::MenuItem* menuButton = nullptr;
    engine::MenuItem* cameraButton = nullptr;

protected:
    ~BaseScene() override = default;
};
