// The dish choice after the kitchen decoration: juice, noodles or cake. A pick records the
// dish in the game manager and opens its first cooking scene; back returns to the kitchen.
#pragma once

#include "BaseScene.h"

class GamesSelection : public BaseScene {
public:
    static GamesSelection* create();
    // Also takes the device keys.
    static engine::Scene* scene();
    bool init() override;

    void setContents();
    void addButtons();

    void onJuiceButtonCliked(engine::Ref* sender);
    void onNoodleButtonCliked(engine::Ref* sender);
    void onCakeButtonCliked(engine::Ref* sender);

    // The next button is hidden here, so there is nothing to do.
    void nextBtnPressed() override;
    void prevBtnPressed() override;

protected:
    ~GamesSelection() override = default;

private:
    void startDish(int game, engine::Scene* (*firstScene)());
};
