// Vungle video ads in the Java host.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void initializeJNI(const std::string& appId);
void stopJNI();
void playVideoAdJNI();
void playIncentivizedVungleAdJNI();

class VungleX {
public:
    static void initialize(const std::string& appId) { return initializeJNI(appId); }
    static void stop() { return stopJNI(); }
    static void playVideoAd() { return playVideoAdJNI(); }
    static void playIncentivizedVungleAd() { return playIncentivizedVungleAdJNI(); }
};
