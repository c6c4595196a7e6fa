// Asks the Java host to save the frame on screen to the device gallery.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void saveScreenshotToGalleryJNI(const std::string& name, int width, int height);

class ScreenshotX {
public:
    static void saveScreenshotToGallery(const std::string& name, int width, int height) {
        return saveScreenshotToGalleryJNI(name, width, height);
    }
};
