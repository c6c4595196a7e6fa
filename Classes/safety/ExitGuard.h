// Every way out of the game that a child can reach (a store or web link, the rating
// request, the more-games wall) goes through here, so none can skip the parental gate.
// With the gate on, the action waits behind a gate over the shown scene and runs only when
// a grown-up solves it; cancelling or a wrong answer drops it. With the gate off it runs
// at once, as the game did before it had a gate.
#pragma once

#include <string>

class PelkoParentalGateX;

class ExitGuard {
public:
    // The host activity's "openURL" with `url`.
    static void openURL(const std::string& url);
    // The host's rating request.
    static void rateApp();
    // The more-games wall.
    static void showMoreApps();

    // On by default; the launcher's --parental-gate sets it.
    static void setGateOn(bool on);
    static bool isGateOn();
    // The gate now waiting in front of an action, or null: one at a time.
    static PelkoParentalGateX* waitingGate();
};
