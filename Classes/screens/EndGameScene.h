// The reward screen after a dish: the decorated kitchen rebuilt from the player's choices
// with the finished dish on the table, an automatic photo a second after it opens, the
// "game_end" interstitial once that photo is saved, and rising stars. Next leads back to
// the dish choice.
#pragma once

#include <string>
#include <vector>

#include "screens/BaseScene.h"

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
    // Counts the photos, so that the interstitial knows which one is the automatic photo.
    void onCameraButtonClicked() override;
    // After the automatic photo's screenshot call: the interstitial follows it.
    void onPhotoTaken() override;

    void nextBtnPressed() override;
    // The back button is hidden here: back does nothing.
    void prevBtnPressed() override;
    // Nothing until the automatic photo is in its frame, then the next button.
    TouchTarget waitingFor() const override;

protected:
    ~EndGameScene() override = default;

private:
    void addJuice();
    void addNoodles();
    void addCake(engine::Sprite* table);
    // The "game_end" interstitial, on the frame after the automatic photo's screenshot call.
    void showEndInterstitial();
    // Next is answered only from then on, so no child leaves before the reward photo.
    bool automaticPhotoSaved() const;

    int photosStarted = 0;         // camera flows begun on this visit, the automatic one too
    int photosSaved = 0;           // of those, the ones whose screenshot has been asked for
    int automaticPhotoNumber = 0;  // which of them the automatic photo is; 0 before it starts
};
