// The noodle making scene: a bowl of water simmers on a fire; the child adds noodles, a piece
// of salad, pepper and salt with one tap each, then stirs with the fork by dragging it left and
// right over the bowl. Enough stirring opens the noodle bowl scene by itself.
#pragma once

#include "engine/core/Touch.h"
#include "screens/BaseScene.h"

class NoodleMakerScene : public BaseScene {
public:
    static NoodleMakerScene* create();
    // Also takes the device keys.
    static engine::Scene* scene();
    bool init() override;

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    // Next: the noodle bowl scene (also reached by stirring). Back: the dish choice.
    void nextBtnPressed() override;
    void prevBtnPressed() override;
    // A tap on the armed ingredient, then strokes of the fork across the pot.
    TouchTarget waitingFor() const override;

    void setContents();
    void addIngredients();
    // One second after set-up: touch on and the noodle step armed.
    void StartupCallBack();
    void addNoodleSound();

    // Step call-backs, in the order the script reaches them.
    void onScalingNoodels();
    void onNoodelAdded();
    void onSaladAdded();
    void addPepperParticlesNoodels();
    void onPepperAdded();
    void addSaltParticlesNoodels();
    void onSaltAdded();

    // The values of `step`, taken in the order 1, 2, 4, 3, 5.
    enum Step : int {
        kNoStep = 0,  // before the noodles are armed
        kNoodleStep = 1,
        kSaladStep = 2,
        kSaltStep = 3,
        kPepperStep = 4,
        kStirStep = 5
    };

    // Nodes are weak: the scene graph owns them.
    engine::Sprite* fork = nullptr;          // hidden off-screen until the stirring step
    engine::Sprite* noodles = nullptr;       // dry noodles, tapped in the noodle step
    engine::Sprite* bowlNoodles1 = nullptr;  // cooked noodles in the cooking bowl
    engine::Sprite* bowlNoodles2 = nullptr;
    engine::Sprite* saltShadow = nullptr;
    engine::Sprite* pepperShadow = nullptr;
    engine::Sprite* saltShaker = nullptr;
    engine::Sprite* pepperShaker = nullptr;
    engine::Sprite* saladPiece = nullptr;   // the piece that is added
    engine::Sprite* bowlSalad = nullptr;    // the same piece shown in the pot once added
    engine::Sprite* bowlWater = nullptr;    // clear water, shimmering from the start
    engine::Sprite* noodleWater = nullptr;  // cloudy water that replaces it
    engine::Sprite* saladPlate = nullptr;   // pulses in the salad step
    Step step = kNoStep;
    int stirCount = 0;        // counted fork moves, kept across strokes
    bool isStirring = false;  // a touch that began on the fork is stirring

protected:
    ~NoodleMakerScene() override = default;

private:
    // Touch point of the first touch of the set, in the background's space.
    engine::Point touchPoint(const engine::TouchSet& touches) const;
    // Whether the point (in the background's space) lies on the salad plate, on the salad
    // lying on it, or on the loose piece beside it.
    bool isOnSaladPlate(engine::Point onBackgroundPoint) const;
    void startShimmer(engine::Node* water);
    void takeShakerStep(engine::Sprite* shaker, engine::Sprite* shadow, double homeXFraction,
                        void (NoodleMakerScene::*addParticles)(),
                        void (NoodleMakerScene::*onAdded)());
    void addSeasoningParticles(const char* description);
};
