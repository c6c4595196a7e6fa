// The baking scene: the bowl of batter slides in, the child drags it onto the oven, the
// cake rises in the bowl, and once it has risen by a quarter the scene goes on to the cake
// decoration by itself.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"
#include "screens/BaseScene.h"

class BakingScene : public BaseScene {
public:
    static BakingScene* create();
    // Also takes the device keys.
    static engine::Scene* scene();
    bool init() override;

    void setContents();
    void addIngredients();
    // One second after set-up: the bowl's pulse, its shadow and the arrow.
    void StartupCallBack();

    // The drag of the bowl onto the oven.
    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    // One rising tick of the cake; repeats every 0.1 s once the bowl is in the oven.
    void scalingCakeUp();
    void onCakeBakingEnd();

    void nextBtnPressed() override;
    void prevBtnPressed() override;
    // A drag of the bowl onto the oven while the step is armed; nothing after the drop.
    TouchTarget waitingFor() const override;

    // Weak: the scene graph owns every node.
    engine::Sprite* cakeBowl = nullptr;    // dragged
    engine::Sprite* oven = nullptr;        // drop target
    engine::Sprite* risingCake = nullptr;  // child of cakeBowl, grows upward
    engine::Sprite* bowlShadow = nullptr;  // under the bowl's home place
    bool isInOven = false;                 // dropped on the oven
    bool isDragging = false;               // a touch that began on the bowl is moving it

protected:
    ~BakingScene() override = default;
};
