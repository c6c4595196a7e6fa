// Analytics in the Java host: the service start, screen names and events.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class GoogleAnalyticsX {
public:
    static void GA_initServices(const std::string& trackingId) {
        Host::current().GA_initServices(trackingId);
    }
    static void GA_sendScreenMeasurement(const std::string& screenName) {
        Host::current().GA_sendScreenMeasurement(screenName);
    }
    static void GA_sendEvent(const std::string& category, const std::string& action,
                             const std::string& label) {
        Host::current().GA_sendEvent(category, action, label);
    }
};
