// AdMob interstitials and banners in the Java host.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class AdMobX {
public:
    static void AM_initInterstial(const std::string& adUnit) {
        Host::current().AM_initInterstial(adUnit);
    }
    static void AM_presentInterstial() { Host::current().AM_presentInterstial(); }
    // Only the ad unit crosses: the host takes no number.
    static void AM_initBanner(const std::string& adUnit, int /*number*/) {
        Host::current().AM_initBanner(adUnit);
    }
    static void AM_hideBanner() { Host::current().AM_hideBanner(); }
};
