// The photo's way to the host.
#include "host/ScreenshotX.h"

#include "host/Host.h"

void ScreenshotX::saveScreenshotToGallery(const std::string& name, int width, int height) {
    // Only the name crosses: the host decides where and how the picture is stored.
    static_cast<void>(width);
    static_cast<void>(height);
    Host::current().saveScreenshotToGallery(name);
}
