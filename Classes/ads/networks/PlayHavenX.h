// PlayHaven interstitials in the Java host; only the placement crosses at start.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class PlayHavenX {
public:
    // Only the placement crosses: the host takes no token or secret.
    static void PH_Initalize(const std::string& /*token*/, const std::string& /*secret*/,
                             const std::string& placement) {
        Host::current().PH_initialize(placement);
    }
    static void PM_ShowInterstial(const std::string& placement) {
        Host::current().PM_ShowInterstial(placement);
    }
};
