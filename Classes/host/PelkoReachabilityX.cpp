// The reachability query, made directly without a separate bridge function.
#include "host/PelkoReachabilityX.h"

#include "host/JavaStaticCall.h"

int PelkoReachabilityX::ReturnNetworkStatus() {
    return JavaStaticCall::callInt(JavaStaticCall::kAdsHandlerClass, "NetworkIsPresent", "()I");
}
