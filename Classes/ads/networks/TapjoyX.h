// The Tapjoy connection, which the engine's host activity carries.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void requestTapjoyConnectJNI(const std::string& first, const std::string& second);

class TapjoyX {
public:
    static void requestTapjoyConnect(const std::string& first, const std::string& second) {
        return requestTapjoyConnectJNI(first, second);
    }
};
