// The bridge functions of MobileCoreX: one static call into the Java host each.
#include "ads/networks/MobileCoreX.h"

#include "host/JavaStaticCall.h"

void MC_showStickeezJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "showMobileCoreStickeez", "()V");
}

void MC_presentInterstialJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "showMobileCoreInterstitial", "()V");
}
