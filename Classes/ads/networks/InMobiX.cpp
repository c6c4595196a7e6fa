// The bridge functions of InMobiX: one static call into the Java host each.
#include "ads/networks/InMobiX.h"

#include "host/JavaStaticCall.h"

void IM_initInterstitialJNI(const std::string& propertyId, int slot) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "IM_InitInterstitial",
                             "(Ljava/lang/String;J)V", propertyId, static_cast<jlong>(slot));
}

void IM_showInterstitialJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "IM_ShowInterstitial", "()V");
}

void IM_refreshInterstitialJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "IM_RefreshInterstitial", "()V");
}

void IM_initBanenrJNI(const std::string& propertyId, int slot) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "IM_InitBanner",
                             "(Ljava/lang/String;J)V", propertyId, static_cast<jlong>(slot));
}
