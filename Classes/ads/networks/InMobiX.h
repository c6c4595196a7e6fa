// InMobi interstitials and banners in the Java host; slot numbers cross as Java longs.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void IM_initInterstitialJNI(const std::string& propertyId, int slot);
void IM_showInterstitialJNI();
void IM_refreshInterstitialJNI();
void IM_initBanenrJNI(const std::string& propertyId, int slot);

class InMobiX {
public:
    static void IM_initInterstitial(const std::string& propertyId, int slot) {
        return IM_initInterstitialJNI(propertyId, slot);
    }
    static void IM_showInterstitial() { return IM_showInterstitialJNI(); }
    static void IM_refreshInterstitial() { return IM_refreshInterstitialJNI(); }
    static void IM_initBanenr(const std::string& propertyId, int slot) {
        return IM_initBanenrJNI(propertyId, slot);
    }
};
