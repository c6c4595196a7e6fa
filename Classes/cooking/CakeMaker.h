// The cake batter scene: the child adds milk, flour, honey, two eggs and butter to the
// mixing bowl, one tap each in a fixed order; a mixer then stirs the batter through three
// pictures and the scene goes on to the baking scene by itself.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"
#include "screens/BaseScene.h"

class CakeMaker : public BaseScene {
public:
    // The values of `step`, in the order the child meets them.
    enum Step : int {
        kNoStep = 0,  // before the milk is armed
        kFlourStep = 1,
        kHoneyStep = 2,
        kMilkStep = 3,
        kEgg1Step = 4,
        kEgg2Step = 5,
        kButterStep = 6,
        kDoneStep = 7
    };

    static CakeMaker* create();
    // Also takes the device keys.
    static engine::Scene* scene();
    bool init() override;

    void setContents();
    void addIngredients();
    // One second after set-up: touch on and the milk step armed.
    void StartupCallBack();
    void addMilkSound();

    void touchesBegan(const engine::TouchSet& touches) override;

    // Pouring call-backs, while the ingredient is tilted over the bowl.
    void addMilkParticle();
    void addFlour();
    void addHoneyParticle();
    void addEgg_1_Particle();
    void addEgg_2_Particle();
    // Step ends: each arms the next step.
    void onMilkAdded();
    void onFlourAdded();
    void onHoneyAdded();
    void onEgg_1_Added();
    void onEgg_2_Added();
    void onButterAdded();
    // The mixing, a chain of one-shot schedules.
    void startGrinding();
    void onMixture_1_Appered();
    void onMixture_2_Appered();
    void onMixture_3_Appered();

    void nextBtnPressed() override;
    void prevBtnPressed() override;
    // The ingredient the armed step waits for a tap on; nothing between steps.
    TouchTarget waitingFor() const override;

    // Weak: the scene graph owns every node.
    engine::Sprite* milkBottle = nullptr;
    engine::Sprite* flourPacket = nullptr;
    engine::Sprite* flourSpoon = nullptr;
    engine::Sprite* butterBowl = nullptr;  // pulses in the butter step
    engine::Sprite* butter = nullptr;      // tapped in the butter step
    engine::Sprite* milkShadow = nullptr;
    engine::Sprite* honeyShadow = nullptr;
    engine::Sprite* egg1 = nullptr;
    engine::Sprite* egg2 = nullptr;
    engine::Sprite* honeyJar = nullptr;
    engine::Sprite* bowlFlour = nullptr;  // layers inside the bowl, children of bowlBack
    engine::Sprite* bowlMilk = nullptr;
    engine::Sprite* bowlYolk1 = nullptr;
    engine::Sprite* bowlYolk2 = nullptr;
    engine::Sprite* bowlHoney = nullptr;
    engine::Sprite* bowlBack = nullptr;
    engine::Sprite* mixer = nullptr;
    engine::Sprite* batter1 = nullptr;  // batter stages, children of bowlBack
    engine::Sprite* batter2 = nullptr;
    engine::Sprite* batter3 = nullptr;
    Step step = kNoStep;

protected:
    ~CakeMaker() override = default;

private:
    // A sprite on `parent` at (w × fx, h × fy) of the parent's frame size.
    engine::Sprite* place(const char* picture, engine::Node* parent, engine::Size frame, double fx,
                          double fy, int zOrder = 0);
    // Rotate upright, then move home; the ingredient's trip back after pouring.
    static engine::FiniteTimeAction* backHome(engine::Point home);
    engine::FiniteTimeAction* pourSequence(double moveSeconds, double holdSeconds,
                                           void (CakeMaker::*pour)(), void (CakeMaker::*done)());
    engine::FiniteTimeAction* eggSequence(void (CakeMaker::*crack)(), void (CakeMaker::*done)());
    void crackEgg(engine::Sprite* egg, engine::Sprite* yolk, double xFactor);
};
