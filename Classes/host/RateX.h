// Asks the Java host to let the player rate the app, now or when it judges best.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class RateX {
public:
    static void rateApp(const std::string& text) { Host::current().rateApp(text); }
    static void autoRateApp(const std::string& text) { Host::current().autoRateApp(text); }
};
