// StartApp interstitials in the Java host.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class StartAppX {
public:
    static void SA_initInterstial() { Host::current().SA_initInterstial(); }
    static void SA_presentInterstial() { Host::current().SA_presentInterstial(); }
};
