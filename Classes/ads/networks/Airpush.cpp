// The bridge functions of Airpush: one static call into the Java host each.
#include "ads/networks/Airpush.h"

#include "host/JavaStaticCall.h"

void startAirpushSmartAdsJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "startAirPushSmartAds", "()V");
}

void startAirpushAllAdsJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "startAirPushAllAds", "()V");
}
