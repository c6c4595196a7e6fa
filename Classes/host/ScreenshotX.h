// Asks the host to save the frame on screen to the device gallery.
#pragma once

#include <string>

class ScreenshotX {
public:
    // The name the game's photos are saved under, and listed by for the album.
    static constexpr const char* kPhotoName = "plumcrest";

    // Forwards to the installed host (host/Host.h); a host without the method leaves it
    // without effect.
    static void saveScreenshotToGallery(const std::string& name, int width, int height);
};
