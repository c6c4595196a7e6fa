// Sharing and the newsletter sign-up through the Java host.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class ViralX {
public:
    static void viralShare(const std::string& first, const std::string& second,
                           const std::string& third) {
        Host::current().viralShare(first, second, third);
    }
    static void viralNewsletter() { Host::current().viralNewsletter(); }
};
