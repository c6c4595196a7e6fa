// The dish choice after the kitchen decoration: juice, noodles or cake. A pick records the
// dish in the game manager and opens its first cooking scene; back returns to the kitchen.
#pragma once

#include <array>

#include "screens/BaseScene.h"

class GamesSelection : public BaseScene {
public:
    static GamesSelection* create();
    // Also takes the device keys.
    static engine::Scene* scene();
    bool init() override;
    // On screen on its own: the prompt is spoken, and the idle clock starts.
    void onEnterTransitionDidFinish() override;

    void setContents();
    void addButtons();

    void onJuiceButtonCliked(engine::Ref* sender);
    void onNoodleButtonCliked(engine::Ref* sender);
    void onCakeButtonCliked(engine::Ref* sender);

    // The next button is hidden here, so there is nothing to do.
    void nextBtnPressed() override;
    void prevBtnPressed() override;
    // The dish after the one chosen last, in card order, so that playing on cooks them all.
    TouchTarget waitingFor() const override;

    // Weak: the cards' menu owns them. Juice, noodles, cake: the game manager's selectedGame
    // less one.
    std::array<engine::MenuItem*, 3> dishCards{};

protected:
    ~GamesSelection() override = default;

private:
    void startDish(int game, engine::Scene* (*firstScene)());
    // Every frame: after IdleHint::kWaitSeconds with no finger on the screen the prompt is
    // spoken again; a touch (the child choosing) starts the wait again.
    void tickPromptHint(float deltaSeconds);

    IdleHint promptHint_;
};
