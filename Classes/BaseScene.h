// The base layer of every screen: a centred background whose size is the coordinate frame,
// the chrome (camera and a menu button that slides out home, sound and replay), the next and
// back buttons, the device back-key rule and the photo flow that saves a screenshot.
#pragma once

#include <string>

#include "TouchTarget.h"
#include "engine/base/Containers.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

class BaseScene : public engine::Layer {
public:
    static BaseScene* create();
    // A new layer of this type wrapped in an engine scene.
    static engine::Scene* scene();

    // Shows the icon banner on screens built after this one and takes the device keys.
    bool init() override;
    // On screen on its own: starts decoding the pictures of the screens that may follow.
    void onEnterTransitionDidFinish() override;

    // The full-screen background, centred; its size becomes backgroundSize.
    void setBackground(engine::String* imagePath);
    void setBackground(const std::string& imagePath);
    // Camera button and the slide-out menu of home, sound and replay.
    void addBaseButtons();
    // Next (visible only when showNext) and back buttons.
    void setNavButtons(bool showNext);

    // End-of-move call-backs of the closing slide-out.
    void hideHomeButton();
    void hideSoundButton();
    void hideRefreshButton();

    // Runs when the white flash has faded: the analytics event and the gallery save.
    void onPhotoTaken();

    // Back on a screen with a back button acts as that button; elsewhere it quits.
    void keyBackClicked() override;
    void keyMenuClicked() override;
    virtual void nextBtnPressed();
    virtual void prevBtnPressed();
    virtual void onMenuButtonClicked();
    virtual void onHomeButtonClicked();
    virtual void onRefreshButtonClicked();
    virtual void onCameraButtonClicked();
    virtual void onSoundButtonClicked();

    // What this screen waits for a child to touch. By default the next button when it is
    // shown and enabled, otherwise nothing; screens with their own steps override it.
    virtual TouchTarget waitingFor() const;

    // Nodes are weak: their parents own them.
    engine::Size backgroundSize;                // points; every position is a fraction of it
    engine::MenuItem* nextButton = nullptr;     // null until setNavButtons
    engine::MenuItem* backButton = nullptr;     // null until setNavButtons; decides the back key
    engine::Sprite* background = nullptr;       // parent of the chrome, navigation and frame
    engine::Sprite* photoFrame = nullptr;       // the latest photo frame on the end scene
    bool isMenuOpen = false;                    // home, sound and replay are slid out
    engine::MenuItem* homeButton = nullptr;     // slide-out
    engine::MenuItem* cameraButton = nullptr;   // takes a photo
    engine::MenuItem* refreshButton = nullptr;  // slide-out: back to the dish choice
    engine::MenuItem* soundButton = nullptr;    // slide-out; shows soundSprite
    engine::MenuItem* menuButton = nullptr;     // opens and closes the slide-out
    engine::Sprite* soundSprite = nullptr;      // its picture shows whether music plays

protected:
    ~BaseScene() override = default;
    // A new engine scene holding `layer` with the device keys enabled on it: how every
    // scene with a back button is wrapped. A layer that failed to build gives an empty scene.
    static engine::Scene* sceneWithKeypad(BaseScene* layer);
    // The point at these fractions of the background's size; the products are taken in
    // double precision, as the layouts were tuned.
    engine::Point onBackground(double xFraction, double yFraction) const;

private:
    // The stand-in for a navigation operation a scene forgot to override.
    static void reportMissingOverride(const char* operation, int line);
};
