// The full-screen ad cap's two rules, in game seconds.
#include "ads/FullScreenAdCap.h"

void FullScreenAdCap::startSession(double nowSeconds) {
    sessionStartSeconds = nowSeconds;
    // Forgets the previous session's last ad, so only the opening minute holds back the first one.
    lastShownSeconds.reset();
}

bool FullScreenAdCap::allows(double nowSeconds) const {
    if (!sessionStartSeconds) return true;
    // With a start at 100, ads are refused before 160; one shown at 160 blocks until 340.
    if (nowSeconds - *sessionStartSeconds < kSecondsBeforeFirstAd) return false;
    return !lastShownSeconds || nowSeconds - *lastShownSeconds >= kSecondsBetweenAds;
}

void FullScreenAdCap::recordShown(double nowSeconds) {
    lastShownSeconds = nowSeconds;
}
