// Vungle video ads in the Java host.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class VungleX {
public:
    static void initialize(const std::string& appId) { Host::current().VG_initialize(appId); }
    static void stop() { Host::current().VG_stop(); }
    static void playVideoAd() { Host::current().VG_playVideoAd(); }
    static void playIncentivizedVungleAd() { Host::current().VG_playIncentivizedAd(); }
};
