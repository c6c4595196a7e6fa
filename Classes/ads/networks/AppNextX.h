// AppNext interstitials in the Java host.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void AN_initInterstialJNI();
void AN_presentInterstialJNI();

class AppNextX {
public:
    static void AN_initInterstial() { return AN_initInterstialJNI(); }
    static void AN_presentInterstial() { return AN_presentInterstialJNI(); }
};
