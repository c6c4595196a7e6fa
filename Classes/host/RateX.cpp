// The bridge functions of RateX: one static call into the Java host each.
#include "host/RateX.h"

#include "host/JavaStaticCall.h"

void rateAppJNI(const std::string& text) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "rateApp", "(Ljava/lang/String;)V",
                             text);
}

void autoRateAppJNI(const std::string& text) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "autoRateApp",
                             "(Ljava/lang/String;)V", text);
}
