// The bridge functions of AdMobX: one static call into the Java host each.
#include "ads/networks/AdMobX.h"

#include "host/JavaStaticCall.h"

void AM_initInterstialJNI(const std::string& adUnit) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "adMobInitializeInterstaial",
                             "(Ljava/lang/String;)V", adUnit);
}

void AM_presentInterstialJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "adMobPresentInterstaial", "()V");
}

void AM_initBannerJNI(const std::string& adUnit, int number) {
    // Only the ad unit crosses: the host method takes no number.
    static_cast<void>(number);
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "adMobInitializeBanner",
                             "(Ljava/lang/String;)V", adUnit);
}

void AM_hideBannerJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "adMobHideBanner", "()V");
}
