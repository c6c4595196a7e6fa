// The title screen: menu music, the pulsing title and play, more-games, feedback, photo
// album and privacy buttons; it opens the privacy overlay by itself until the player
// accepts it.
// It has no chrome and no back button, so the device back key quits here.
#pragma once

#include "screens/BaseScene.h"

class PelkoPrivacyPolicyX;

class MainMenuScene : public BaseScene {
public:
    static MainMenuScene* create();
    static engine::Scene* scene();
    bool init() override;

    void setBackgroundTittle();
    void setButtons();
    // The spoken title, a second after the screen opens.
    void startup();
    // Opens the overlay unless the player has accepted the policy.
    void showPrivacyPolicy();

    void playButtonCallBack(engine::Ref* sender);
    void moreFunButtonCallBack(engine::Ref* sender);
    void feedbackButtonCallBack(engine::Ref* sender);
    // Opens the photo album.
    void albumButtonCallBack(engine::Ref* sender);
    void ppxBtnCalled(engine::Ref* sender);
    // The privacy notice's accept button while the notice stands unaccepted, else PLAY.
    TouchTarget waitingFor() const override;

    PelkoPrivacyPolicyX* privacyOverlay = nullptr;  // weak: the overlay last opened, our child
    engine::MenuItem* playButton = nullptr;         // weak: our menu owns it
    engine::MenuItem* albumButton = nullptr;        // weak: our menu owns it

protected:
    ~MainMenuScene() override = default;

private:
    void removePrivacyOverlay();
};
