// The reachability query, made directly without a separate bridge function.
#include "PelkoReachabilityX.h"

#include "JavaStaticCall.h"

int PelkoReachabilityX::ReturnNetworkStatus() {
    return JavaStaticCall::callInt(JavaStaticCall::kAdsHandlerClass, "NetworkIsPresent", "()I");
}
