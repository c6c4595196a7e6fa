// Posts a story with the latest saved picture through the Java host.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class FacebookX {
public:
    static void FB_postWithLatestImage(const std::string& text) {
        Host::current().FB_postStory(text);
    }
};
