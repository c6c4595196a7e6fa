// Posts a story with the latest saved picture through the Java host.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void FB_postStoryjni(const std::string& text);

class FacebookX {
public:
    static void FB_postWithLatestImage(const std::string& text) { return FB_postStoryjni(text); }
};
