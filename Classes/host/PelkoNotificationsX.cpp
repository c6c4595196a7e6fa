// The bridge functions of PelkoNotificationsX: one static call into the Java host each.
#include "host/PelkoNotificationsX.h"

#include "host/JavaStaticCall.h"

void PN_setupLocalNotificationsJNI(const std::string& first, const std::string& second,
                                   int number) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "PN_setupLocalNotifications",
                             "(Ljava/lang/String;Ljava/lang/String;I)V", first, second, number);
}
