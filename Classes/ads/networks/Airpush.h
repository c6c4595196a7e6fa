// Airpush smart ads and all ads in the Java host.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void startAirpushSmartAdsJNI();
void startAirpushAllAdsJNI();

class Airpush {
public:
    static void startAirpushSmartAds() { return startAirpushSmartAdsJNI(); }
    static void startAirpushAllAds() { return startAirpushAllAdsJNI(); }
};
