// The bridge functions of HeyZapX: one static call into the Java host each.
#include "ads/networks/HeyZapX.h"

#include "host/JavaStaticCall.h"

void HZ_InitInterstitialJNI(const std::string& tag, int number) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "initHZInterstitial",
                             "(Ljava/lang/String;I)V", tag, number);
}

void HZ_ShowInterstitialJNI(const std::string& tag) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "showHZInterstitial",
                             "(Ljava/lang/String;)V", tag);
}

void HZ_InitIncentiveAdJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "initHZIncentivizedAd", "()V");
}

void HZ_ShowIncentiveAdJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "showHZIncentivizedAd", "()V");
}
