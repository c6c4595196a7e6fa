// The bridge functions of ScreenshotX: one static call into the Java host each.
#include "host/ScreenshotX.h"

#include "host/JavaStaticCall.h"

void saveScreenshotToGalleryJNI(const std::string& name, int width, int height) {
    // Only the name crosses: the host decides where and how the picture is stored.
    static_cast<void>(width);
    static_cast<void>(height);
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, "saveScreenshotToGallery",
                             "(Ljava/lang/String;)V", name);
}
