// NativeX ads by placement in the Java host.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class NativeXX {
public:
    static void NX_fetchNativeXAd(const std::string& placement) {
        Host::current().NX_fetchNativeXAd(placement);
    }
    static void NX_showNativeXAd(const std::string& placement) {
        Host::current().NX_showNativeXAd(placement);
    }
};
