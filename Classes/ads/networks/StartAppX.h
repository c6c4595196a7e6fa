// StartApp interstitials in the Java host.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void SA_initInterstialJNI();
void SA_presentInterstialJNI();

class StartAppX {
public:
    static void SA_initInterstial() { return SA_initInterstialJNI(); }
    static void SA_presentInterstial() { return SA_presentInterstialJNI(); }
};
