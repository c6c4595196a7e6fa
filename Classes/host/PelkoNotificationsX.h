// Schedules the host's local notifications.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void PN_setupLocalNotificationsJNI(const std::string& first, const std::string& second, int number);

class PelkoNotificationsX {
public:
    static void PN_setupLocalNotifications(const std::string& first, const std::string& second,
                                           int number) {
        return PN_setupLocalNotificationsJNI(first, second, number);
    }
};
