// The Tapjoy connection, which the engine's host activity carries.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class TapjoyX {
public:
    static void requestTapjoyConnect(const std::string& first, const std::string& second) {
        Host::current().TJ_requestConnect(first, second);
    }
};
