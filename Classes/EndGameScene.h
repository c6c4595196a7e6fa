// The reward screen after a dish: the decorated kitchen rebuilt from the player's choices
// with the finished dish on the table, an automatic photo a second after it opens, and
// rising stars. Next leads back to the dish choice.
#pragma once

#include <string>
#include <vector>

#include "BaseScene.h"

class EndGameScene : public BaseScene {
public:
    static EndGameScene* create();
    // Also takes the device keys.
    static engine::Scene* scene();
    bool init() override;

    void setContents();
    // The kitchen and the dish of the game manager's selectedGame.
    void addDefaultBGEWlements();
    // The kitchen's pieces as the player chose them (defaults where nothing was chosen).
    static std::vector<std::string> kitchenPictures();
    // The automatic photo and the stars.
    void startup();

    void nextBtnPressed() override;
    // The back button is hidden here: back does nothing.
    void prevBtnPressed() override;

protected:
    ~EndGameScene() override = default;

private:
    void addJuice();
    void addNoodles();
    void addCake(engine::Sprite* table);
};
