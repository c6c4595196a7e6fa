// AdMob interstitials and banners in the Java host.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void AM_initInterstialJNI(const std::string& adUnit);
void AM_presentInterstialJNI();
void AM_initBannerJNI(const std::string& adUnit, int number);
void AM_hideBannerJNI();

class AdMobX {
public:
    static void AM_initInterstial(const std::string& adUnit) {
        return AM_initInterstialJNI(adUnit);
    }
    static void AM_presentInterstial() { return AM_presentInterstialJNI(); }
    static void AM_initBanner(const std::string& adUnit, int number) {
        return AM_initBannerJNI(adUnit, number);
    }
    static void AM_hideBanner() { return AM_hideBannerJNI(); }
};
