// MobileCore stickers and interstitials in the Java host.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void MC_showStickeezJNI();
void MC_presentInterstialJNI();

class MobileCoreX {
public:
    static void MC_showStickeez() { return MC_showStickeezJNI(); }
    static void MC_presentInterstial() { return MC_presentInterstialJNI(); }
};
