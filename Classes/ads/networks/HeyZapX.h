// Heyzap interstitials and incentivised ads in the Java host.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class HeyZapX {
public:
    static void HZ_InitInterstitial(const std::string& tag, int number) {
        Host::current().HZ_InitInterstitial(tag, number);
    }
    static void HZ_ShowInterstitial(const std::string& tag) {
        Host::current().HZ_ShowInterstitial(tag);
    }
    static void HZ_InitIncentiveAd() { Host::current().HZ_InitIncentiveAd(); }
    static void HZ_ShowIncentiveAd() { Host::current().HZ_ShowIncentiveAd(); }
};
