// Leadbolt banners, push notifications and the app wall in the Java host.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class LeadboltX {
public:
    // The one instance, created on first use; it holds no state.
    static LeadboltX* sharedLeadboltX();

    static void startAds(const std::string& sectionId) { Host::current().LB_startAds(sectionId); }
    static void hideBannerAds() { Host::current().LB_hideBannerAds(); }
    static void startNotificationAds(const std::string& sectionId) {
        Host::current().LB_startNotificationAds(sectionId);
    }
    static void pauseNotificationAds(const std::string& sectionId) {
        Host::current().LB_pauseNotificationAds(sectionId);
    }
    static void resumeNotificationAds(const std::string& sectionId) {
        Host::current().LB_resumeNotificationAds(sectionId);
    }
    static void startAppWallAds(const std::string& sectionId) {
        Host::current().LB_startAppWallAds(sectionId);
    }
};
