// Analytics in the Java host: the service start, screen names and events.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void GA_initServicesJNI(const std::string& trackingId);
void GA_sendScreenMeasurementJNI(const std::string& screenName);
void GA_sendEventJNI(const std::string& category, const std::string& action,
                     const std::string& label);

class GoogleAnalyticsX {
public:
    static void GA_initServices(const std::string& trackingId) {
        return GA_initServicesJNI(trackingId);
    }
    static void GA_sendScreenMeasurement(const std::string& screenName) {
        return GA_sendScreenMeasurementJNI(screenName);
    }
    static void GA_sendEvent(const std::string& category, const std::string& action,
                             const std::string& label) {
        return GA_sendEventJNI(category, action, label);
    }
};
