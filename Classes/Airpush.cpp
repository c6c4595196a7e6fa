// The bridge functions of Airpush: one static call into the Java host each.
#include "Airpush.h"

#include "JavaStaticCall.h"

void startAirpushSmartAdsJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "startAirPushSmartAds", "()V");
}

void startAirpushAllAdsJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "startAirPushAllAds", "()V");
}
