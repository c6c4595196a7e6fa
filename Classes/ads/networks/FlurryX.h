// Flurry analytics sessions and ad spaces in the Java host.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class FlurryX {
public:
    static void startSession(const std::string& text) { Host::current().FL_startSession(text); }
    static void logEvent(const std::string& eventName) { Host::current().FL_logEvent(eventName); }
    static void initializeAds() { Host::current().FL_initializeAds(); }
    static void fetchAdsForSpace(const std::string& space) {
        Host::current().FL_fetchAdsForSpace(space);
    }
    static void displayAdsForSpace(const std::string& space) {
        Host::current().FL_displayAdsForSpace(space);
    }
    static void removeAdsForSapce(const std::string& space) {
        Host::current().FL_removeAdsForSpace(space);
    }
};
