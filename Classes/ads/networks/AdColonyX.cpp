// The bridge functions of AdColonyX: one static call into the Java host each.
#include "ads/networks/AdColonyX.h"

#include "host/JavaStaticCall.h"

void ac_initializeJNI(const std::string& appId, const std::string& zone) {
    // Only the app id crosses: the host method takes no zone.
    static_cast<void>(zone);
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "adcolonyInitialize",
                             "(Ljava/lang/String;)V", appId);
}

void ac_playVideoAdJNI(const std::string& text) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "adcolonyPlayVideo",
                             "(Ljava/lang/String;)V", text);
}
