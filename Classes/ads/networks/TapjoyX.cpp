// The bridge functions of TapjoyX: one static call into the Java host each.
#include "ads/networks/TapjoyX.h"

#include "host/JavaStaticCall.h"

void requestTapjoyConnectJNI(const std::string& first, const std::string& second) {
    JavaStaticCall::callVoid(JavaStaticCall::kEngineActivityClass, "requestTapjoy",
                             "(Ljava/lang/String;Ljava/lang/String;)V", first, second);
}
