// The second juice scene: a jug of juice slides in, the child taps it and it fills a plain
// glass; then three glasses of the catalogue become buttons, and the one tapped last becomes
// the serving glass and the player's choice for the end-of-game scene.
#pragma once

#include "engine/core/Touch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "screens/BaseScene.h"

class JuicePouringScene : public BaseScene {
public:
    // The values of `step`: the jug's step goes on from the first juice scene's numbers, and
    // the pour over is -1 (a step number, not the game manager's scene marker).
    enum Step : int { kNoStep = 0, kJugStep = 6, kDoneStep = -1 };

    static JuicePouringScene* create();
    // A new layer wrapped in an engine scene, with the device keys on.
    static engine::Scene* scene();

    bool init() override;
    void touchesBegan(const engine::TouchSet& touches) override;
    void nextBtnPressed() override;
    void prevBtnPressed() override;
    // The jug, then a glass to choose, then the next button; nothing while it pours.
    TouchTarget waitingFor() const override;

    void setContents();
    void addIngredients();
    void addGlasses();
    void StartupCallBack();

    // The pour.
    void addWater();
    void clippingWater();
    void onWaterAddedActionEnd();

    // The glass buttons: each records its glass and dresses the serving glass in it.
    void onGlass_1_clicked();
    void onGlass_2_clicked();
    void onGlass_3_clicked();

    // Nodes are weak: the scene graph owns them.
    engine::Sprite* juiceJug = nullptr;            // flipped, rest scale 0.85
    engine::Sprite* servingGlass = nullptr;        // takes the chosen glass's picture
    engine::Menu* glassesMenu = nullptr;           // disabled until the pour is over
    engine::MenuItem* frontGlassButton = nullptr;  // the glass offered to a hesitant child
    engine::ProgressTimer* juiceFill = nullptr;    // child of servingGlass
    Step step = kNoStep;

protected:
    ~JuicePouringScene() override = default;

private:
    void chooseGlass(std::size_t index);
};
