// InMobi interstitials and banners in the Java host; slot numbers cross as Java longs.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class InMobiX {
public:
    static void IM_initInterstitial(const std::string& propertyId, int slot) {
        Host::current().IM_initInterstitial(propertyId, slot);
    }
    static void IM_showInterstitial() { Host::current().IM_showInterstitial(); }
    static void IM_refreshInterstitial() { Host::current().IM_refreshInterstitial(); }
    static void IM_initBanenr(const std::string& propertyId, int slot) {
        Host::current().IM_initBanner(propertyId, slot);
    }
};
