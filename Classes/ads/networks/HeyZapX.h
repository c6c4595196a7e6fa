// Heyzap interstitials and incentivised ads in the Java host.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void HZ_InitInterstitialJNI(const std::string& tag, int number);
void HZ_ShowInterstitialJNI(const std::string& tag);
void HZ_InitIncentiveAdJNI();
void HZ_ShowIncentiveAdJNI();

class HeyZapX {
public:
    static void HZ_InitInterstitial(const std::string& tag, int number) {
        return HZ_InitInterstitialJNI(tag, number);
    }
    static void HZ_ShowInterstitial(const std::string& tag) { return HZ_ShowInterstitialJNI(tag); }
    static void HZ_InitIncentiveAd() { return HZ_InitIncentiveAdJNI(); }
    static void HZ_ShowIncentiveAd() { return HZ_ShowIncentiveAdJNI(); }
};
