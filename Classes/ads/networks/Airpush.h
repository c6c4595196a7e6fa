// Airpush smart ads and all ads in the Java host.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class Airpush {
public:
    static void startAirpushSmartAds() { Host::current().AP_startSmartAds(); }
    static void startAirpushAllAds() { Host::current().AP_startAllAds(); }
};
