// AdColony video ads in the Java host.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class AdColonyX {
public:
    // Only the app id crosses: the host takes no zone.
    static void initialize(const std::string& appId, const std::string& /*zone*/) {
        Host::current().AC_initialize(appId);
    }
    static void playVideoAd(const std::string& text) { Host::current().AC_playVideoAd(text); }
};
