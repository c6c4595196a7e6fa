// The cross-promotion controller, a layer that is never shown. So far it records whether
// the host has answered the Google Play sign-in, and starts the game on the scene it is
// given (the loading splash that will wait in front of it is not there yet).
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class CrossPromoX : public engine::Layer {
public:
    static CrossPromoX* sharedCrossPromoX();

    // The first scene of the game, holding `next` (the main menu layer).
    engine::Scene* CPX_showLoadingScene(engine::Node* next);
    void CPX_onSignedInResponse() { isSignInAnswered = true; }

    bool isSignInAnswered = false;  // set once the host has reported the sign-in outcome
};
