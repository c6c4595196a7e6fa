// Leadbolt banners, push notifications and the app wall in the Java host.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void startAdsJNI(const std::string& sectionId);
void hideBannerAdsJNI();
void startNotificationAdsJNI(const std::string& sectionId);
void pauseNotificationAdsJNI(const std::string& sectionId);
void resumeNotificationAdsJNI(const std::string& sectionId);
void startAppWallAdsJNI(const std::string& sectionId);

class LeadboltX {
public:
    // The one instance, created on first use; it holds no state.
    static LeadboltX* sharedLeadboltX();

    static void startAds(const std::string& sectionId) { return startAdsJNI(sectionId); }
    static void hideBannerAds() { return hideBannerAdsJNI(); }
    static void startNotificationAds(const std::string& sectionId) {
        return startNotificationAdsJNI(sectionId);
    }
    static void pauseNotificationAds(const std::string& sectionId) {
        return pauseNotificationAdsJNI(sectionId);
    }
    static void resumeNotificationAds(const std::string& sectionId) {
        return resumeNotificationAdsJNI(sectionId);
    }
    static void startAppWallAds(const std::string& sectionId) {
        return startAppWallAdsJNI(sectionId);
    }
};
