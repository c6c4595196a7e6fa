// The bridge functions of NativeXX: one static call into the Java host each.
#include "ads/networks/NativeXX.h"

#include "host/JavaStaticCall.h"

void fetchNativeXAdJNI(const std::string& placement) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "fetchNativeXAd",
                             "(Ljava/lang/String;)V", placement);
}

void showNativeXAdJNI(const std::string& placement) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "showNativeXAd",
                             "(Ljava/lang/String;)V", placement);
}
