// Until a new player's grown-up accepts the privacy notice, the host calls that would send
// analytics (screen views, events) or ask an ad network for an ad wait here, in the order
// they were made; accepting sends them all, in that order, and lets later ones through.
// Setting the services up (tracking id, app id and signature, session) and the host's
// answers to queries go through at once: they send nothing about the player's play.
#pragma once

#include <cstddef>
#include <functional>

class ConsentHold {
public:
    // Called at launch: arms the hold when the notice has not been accepted yet, so later
    // starts never hold anything.
    static void holdUnlessAccepted();
    static void holdUntilAccepted();
    // Whether a void host call of this class (its JNI path) and method waits for consent now.
    static bool waitsForConsent(const char* classPath, const char* method);
    // Keeps a call that waitsForConsent until release.
    static void hold(std::function<void()> call);
    // Disarms the hold, then makes the held calls in the order they were held.
    static void release();
    static std::size_t heldCount();
};
