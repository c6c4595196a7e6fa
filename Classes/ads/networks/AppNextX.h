// AppNext interstitials in the Java host.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class AppNextX {
public:
    static void AN_initInterstial() { Host::current().AN_initInterstial(); }
    static void AN_presentInterstial() { Host::current().AN_presentInterstial(); }
};
