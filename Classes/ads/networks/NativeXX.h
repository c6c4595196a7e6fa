// NativeX ads by placement in the Java host.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void fetchNativeXAdJNI(const std::string& placement);
void showNativeXAdJNI(const std::string& placement);

class NativeXX {
public:
    static void NX_fetchNativeXAd(const std::string& placement) {
        return fetchNativeXAdJNI(placement);
    }
    static void NX_showNativeXAd(const std::string& placement) {
        return showNativeXAdJNI(placement);
    }
};
