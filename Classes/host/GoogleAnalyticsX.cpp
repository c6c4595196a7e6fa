// The bridge functions of GoogleAnalyticsX: one static call into the Java host each.
#include "host/GoogleAnalyticsX.h"

#include "host/JavaStaticCall.h"

void GA_initServicesJNI(const std::string& trackingId) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "GAStartServices",
                             "(Ljava/lang/String;)V", trackingId);
}

void GA_sendScreenMeasurementJNI(const std::string& screenName) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "GASendScreenMeasure",
                             "(Ljava/lang/String;)V", screenName);
}

void GA_sendEventJNI(const std::string& category, const std::string& action,
                     const std::string& label) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "GASendEvent",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", category,
                             action, label);
}
