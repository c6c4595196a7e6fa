// The bridge functions of FacebookX: one static call into the Java host each.
#include "host/FacebookX.h"

#include "host/JavaStaticCall.h"

void FB_postStoryjni(const std::string& text) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "postFBStory",
                             "(Ljava/lang/String;)V", text);
}
