// The bridge functions of ViralX: one static call into the Java host each.
#include "host/ViralX.h"

#include "host/JavaStaticCall.h"

void viralShareJNI(const std::string& first, const std::string& second, const std::string& third) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "viralShare",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", first,
                             second, third);
}

void viralNewsletterJNI() {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "viralNewsletter", "()V");
}
