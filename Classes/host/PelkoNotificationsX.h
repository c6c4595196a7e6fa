// Schedules the host's local notifications.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect.
#pragma once

#include <string>

#include "host/Host.h"

class PelkoNotificationsX {
public:
    static void PN_setupLocalNotifications(const std::string& first, const std::string& second,
                                           int number) {
        Host::current().PN_setupLocalNotifications(first, second, number);
    }
};
