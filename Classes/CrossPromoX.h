// The cross-promotion controller. So far it records whether the host has answered the
// Google Play sign-in, which the loading splash waits for.
#pragma once

#include "engine/scene/Node.h"

class CrossPromoX : public engine::Node {
public:
    static CrossPromoX* sharedCrossPromoX();

    void CPX_onSignedInResponse() { isSignInAnswered = true; }

    bool isSignInAnswered = false;  // set once the host has reported the sign-in outcome
};
