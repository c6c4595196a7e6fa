// Asks the Java host to let the player rate the app, now or when it judges best.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void rateAppJNI(const std::string& text);
void autoRateAppJNI(const std::string& text);

class RateX {
public:
    static void rateApp(const std::string& text) { return rateAppJNI(text); }
    static void autoRateApp(const std::string& text) { return autoRateAppJNI(text); }
};
