// Until a new player's grown-up accepts the privacy notice, the host operations that would
// send analytics (screen views, events) or ask an ad network for an ad wait here, in the
// order they were made; accepting sends them all, in that order, and lets later ones
// through. Which operations wait is ConsentHoldHost's to say: arming the hold installs it
// over the build's host backend.
#pragma once

#include <cstddef>
#include <functional>

class ConsentHold {
public:
    // Called at launch: arms the hold when the notice has not been accepted yet, so later
    // starts never hold anything.
    static void holdUnlessAccepted();
    static void holdUntilAccepted();
    static bool isHolding();
    // Keeps a host call until release.
    static void hold(std::function<void()> call);
    // Disarms the hold, then makes the held calls in the order they were held.
    static void release();
    static std::size_t heldCount();
};
