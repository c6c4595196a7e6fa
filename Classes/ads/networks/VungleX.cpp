// The bridge functions of VungleX: one static call into the Java host each.
#include "ads/networks/VungleX.h"

#include "host/JavaStaticCall.h"

void initializeJNI(const std::string& appId) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "initializeVungle",
                             "(Ljava/lang/String;)V", appId);
}

void stopJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "stopVungleAd", "()V");
}

void playVideoAdJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "playVungleAd", "()V");
}

void playIncentivizedVungleAdJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "playIncentivizedVungleAd", "()V");
}
