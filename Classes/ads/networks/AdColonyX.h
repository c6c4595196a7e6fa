// AdColony video ads in the Java host.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void ac_initializeJNI(const std::string& appId, const std::string& zone);
void ac_playVideoAdJNI(const std::string& text);

class AdColonyX {
public:
    static void initialize(const std::string& appId, const std::string& zone) {
        return ac_initializeJNI(appId, zone);
    }
    static void playVideoAd(const std::string& text) { return ac_playVideoAdJNI(text); }
};
