// How often a full-screen ad (a network's interstitial or the house poster) may come: at
// most one every kSecondsBetweenAds of play, and none in a session's first
// kSecondsBeforeFirstAd. Play time is the director's game time, which stands still while
// the game is in the background.
#pragma once

#include <optional>

class FullScreenAdCap {
public:
    static constexpr double kSecondsBetweenAds = 180;    // three minutes of play
    static constexpr double kSecondsBeforeFirstAd = 60;  // the first minute of a session

    // The session begins: its first minute stays free of full-screen ads.
    void startSession(double nowSeconds);
    // Whether the cap is on; a service never started (tests of the dispatch) is not capped.
    bool isOn() const { return sessionStartSeconds.has_value(); }
    bool allows(double nowSeconds) const;
    void recordShown(double nowSeconds);

private:
    std::optional<double> sessionStartSeconds;  // game time the session began
    std::optional<double> lastShownSeconds;     // game time of the last full-screen ad
};
