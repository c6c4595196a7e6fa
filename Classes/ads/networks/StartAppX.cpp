// The bridge functions of StartAppX: one static call into the Java host each.
#include "ads/networks/StartAppX.h"

#include "host/JavaStaticCall.h"

void SA_initInterstialJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "initStartAppInterstitial", "()V");
}

void SA_presentInterstialJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "showStartAppInterstitial", "()V");
}
