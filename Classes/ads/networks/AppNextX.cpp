// The bridge functions of AppNextX: one static call into the Java host each.
#include "ads/networks/AppNextX.h"

#include "host/JavaStaticCall.h"

void AN_initInterstialJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "initAppNextInterstitial", "()V");
}

void AN_presentInterstialJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "showAppNextInterstitial", "()V");
}
