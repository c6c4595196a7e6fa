// The bridge functions of PlayHavenX: one static call into the Java host each.
#include "ads/networks/PlayHavenX.h"

#include "host/JavaStaticCall.h"

void PH_InitalizeJNI(const std::string& token, const std::string& secret,
                     const std::string& placement) {
    // Only the placement crosses: the host method takes no token or secret.
    static_cast<void>(token);
    static_cast<void>(secret);
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "initializePHInterstial",
                             "(Ljava/lang/String;)V", placement);
}

void PM_ShowInterstialJNI(const std::string& placement) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "showPMInterstial",
                             "(Ljava/lang/String;)V", placement);
}
