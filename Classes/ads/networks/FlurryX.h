// Flurry analytics sessions and ad spaces in the Java host.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void startSessionJNI(const std::string& text);
void logEventJNI(const std::string& eventName);
void initializeAdsJNI();
void fetchAdsForSpaceJNI(const std::string& space);
void displayAdsForSpaceJNI(const std::string& space);
void removeAdsForSapceJNI(const std::string& space);

class FlurryX {
public:
    static void startSession(const std::string& text) { return startSessionJNI(text); }
    static void logEvent(const std::string& eventName) { return logEventJNI(eventName); }
    static void initializeAds() { return initializeAdsJNI(); }
    static void fetchAdsForSpace(const std::string& space) { return fetchAdsForSpaceJNI(space); }
    static void displayAdsForSpace(const std::string& space) {
        return displayAdsForSpaceJNI(space);
    }
    static void removeAdsForSapce(const std::string& space) { return removeAdsForSapceJNI(space); }
};
