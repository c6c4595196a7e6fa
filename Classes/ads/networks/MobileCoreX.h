// MobileCore stickers and interstitials in the Java host.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class MobileCoreX {
public:
    static void MC_showStickeez() { Host::current().MC_showStickeez(); }
    static void MC_presentInterstial() { Host::current().MC_presentInterstial(); }
};
