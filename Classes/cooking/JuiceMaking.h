// The first juice scene: the child pours water from a jug into the juice machine, drops in
// the strawberries and the ice, then presses the machine's button; the machine whirls the
// juice for six seconds and the pouring scene follows by itself.
#pragma once

#include "engine/core/Touch.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "screens/BaseScene.h"

class JuiceMaking : public BaseScene {
public:
    // The values of `step`, in the order the child meets them. The numbers go on from the
    // kitchen's own steps, as they always have; tests read them as plain ints.
    enum Step : int {
        kNoStep = 0,  // before the water is armed
        kWaterStep = 6,
        kStrawberryStep = 7,
        kIceStep = 8,
        kButtonStep = 9
    };

    static JuiceMaking* create();
    // A new layer wrapped in an engine scene, with the device keys on.
    static engine::Scene* scene();

    bool init() override;
    void touchesBegan(const engine::TouchSet& touches) override;
    void nextBtnPressed() override;
    void prevBtnPressed() override;
    // The jug, the strawberries, the ice, then the machine button; nothing between steps.
    TouchTarget waitingFor() const override;

    void setContents();
    void addIngredients();
    void StartupCallBack();
    void addWaterSound();

    // Step call-backs, in the order the script runs them.
    void addWater();
    void clippingWater();
    void onWaterAddedActionEnd();
    void enableStranrryMode();
    void onStrawberryAdded();
    void enableIceMode();
    void onIceAdded();
    void enableTouch();
    void onMachineBtnClicked();
    void onMachineActionEnd();

    // Nodes are weak: the scene graph owns them.
    engine::Sprite* waterJug = nullptr;
    engine::Sprite* jugShadow = nullptr;
    engine::Sprite* machineCap = nullptr;        // child of juiceMachine
    engine::Sprite* strawberryBasket = nullptr;  // pulses in the strawberry step
    engine::Sprite* strawberries = nullptr;      // tapped in the strawberry step
    engine::Sprite* juiceMachine = nullptr;
    engine::Sprite* iceBowl = nullptr;              // pulses in the ice step
    engine::Sprite* ice = nullptr;                  // tapped in the ice step
    engine::Sprite* juiceAnimation = nullptr;       // child of juiceMachine
    engine::Sprite* machineButtonSprite = nullptr;  // the button item's picture
    engine::MenuItem* machineButton = nullptr;      // pressed in the last step
    engine::ProgressTimer* waterFill = nullptr;     // child of juiceMachine
    bool isMachineRunning = false;
    Step step = kNoStep;

protected:
    ~JuiceMaking() override = default;

private:
    // Over the jar, a pause, down into it, then `dropped`: the strawberries' and the ice's way.
    // `inJarY`: where it comes to rest, a fraction of the background height.
    engine::FiniteTimeAction* dropIntoJar(double holdSeconds, void (JuiceMaking::*dropped)(),
                                          double inJarY);
    void openLid();
    void closeLid();
};
