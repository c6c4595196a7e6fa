// The bridge functions of FlurryX: one static call into the Java host each.
#include "ads/networks/FlurryX.h"

#include "host/JavaStaticCall.h"

void startSessionJNI(const std::string& text) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "flurryStartSession",
                             "(Ljava/lang/String;)V", text);
}

void logEventJNI(const std::string& eventName) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "flurryLogEvent",
                             "(Ljava/lang/String;)V", eventName);
}

void initializeAdsJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "flurryAdsInitializeAds", "()V");
}

void fetchAdsForSpaceJNI(const std::string& space) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "flurryAdsFetchAdsForSpace",
                             "(Ljava/lang/String;)V", space);
}

void displayAdsForSpaceJNI(const std::string& space) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "flurryAdsDisplayAdsForSpace",
                             "(Ljava/lang/String;)V", space);
}

void removeAdsForSapceJNI(const std::string& space) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "flurryAdsForSpaceJNI",
                             "(Ljava/lang/String;)V", space);
}
