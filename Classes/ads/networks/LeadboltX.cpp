// The bridge functions of LeadboltX: one static call into the Java host each.
#include "ads/networks/LeadboltX.h"

#include "host/JavaStaticCall.h"

void startAdsJNI(const std::string& sectionId) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "startLeadBoltServices",
                             "(Ljava/lang/String;)V", sectionId);
}

void hideBannerAdsJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "hideLeadBoltBannerAd", "()V");
}

void startNotificationAdsJNI(const std::string& sectionId) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "startLeadBoltPushServices",
                             "(Ljava/lang/String;)V", sectionId);
}

void pauseNotificationAdsJNI(const std::string& sectionId) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "pauseLeadBoltPushServices",
                             "(Ljava/lang/String;)V", sectionId);
}

void resumeNotificationAdsJNI(const std::string& sectionId) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "resumeLeadBoltPushServices",
                             "(Ljava/lang/String;)V", sectionId);
}

void startAppWallAdsJNI(const std::string& sectionId) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "startLeadBoltAppWallServices",
                             "(Ljava/lang/String;)V", sectionId);
}

LeadboltX* LeadboltX::sharedLeadboltX() {
    static LeadboltX instance;
    return &instance;
}
