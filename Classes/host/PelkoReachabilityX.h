// Whether the host sees a network: the host's status passes through unchanged, and only
// kNetworkPresent means online.
#pragma once

class PelkoReachabilityX {
public:
    static constexpr int kNetworkPresent = 2;

    // The host's "NetworkIsPresent" answer; 0 (offline) when the host has no such method.
    static int ReturnNetworkStatus();
};
