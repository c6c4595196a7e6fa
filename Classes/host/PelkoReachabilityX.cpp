// Reachability as the host reports it.
#include "host/PelkoReachabilityX.h"

#include "host/Host.h"

int PelkoReachabilityX::ReturnNetworkStatus() {
    return Host::current().networkStatus();
}
