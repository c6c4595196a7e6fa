// The noodle bowl scene: the cooked noodles in a plain serving bowl and three catalogue bowls
// as buttons. A tap serves the noodles in that bowl with a burst of sparkles and records the
// choice for the end-of-game scene; next opens it, back returns to the noodle making.
#pragma once

#include "screens/BaseScene.h"

class NoodlesBowlScene : public BaseScene {
public:
    static NoodlesBowlScene* create();
    // Also takes the device keys.
    static engine::Scene* scene();
    // Clears the earlier bowl choice: every visit starts from the plain bowl.
    bool init() override;

    void nextBtnPressed() override;
    void prevBtnPressed() override;
    // A bowl to choose, then the next button; nothing in the first second.
    TouchTarget waitingFor() const override;

    void setContents();
    void addBowls();
    // One second after set-up: touch on and the spoken prompt.
    void StartupCallBack();

    void onBowl_1_clicked();
    void onBowl_2_clicked();
    void onBowl_3_clicked();

    // Nodes are weak: the scene graph owns them.
    engine::Sprite* servingBowlBack = nullptr;    // behind the noodles
    engine::Sprite* servingBowlFront = nullptr;   // in front of the noodles
    engine::MenuItem* frontBowlButton = nullptr;  // the bowl offered to a hesitant child

protected:
    ~NoodlesBowlScene() override = default;

private:
    // Serves the noodles in element `index` of the catalogue's bowls.
    void chooseBowl(unsigned index);
};
