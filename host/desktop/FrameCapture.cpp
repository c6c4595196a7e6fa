// The scene drawn afresh and read back, so a run that draws only some frames (--draw
// shots) still captures exactly what it would show.
#include "FrameCapture.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/JniLookup.h"
#include "engine/render/SdlRenderer.h"

namespace launcher {

bool saveShownFrameAsPng(const std::string& path) {
    engine::Director& director = engine::Director::shared();
    auto* renderer = dynamic_cast<engine::SdlRenderer*>(director.frameRenderer());
    if (!renderer) {
        engine::log("Capture: no frame is shown, so %s was not saved", path.c_str());
        return false;
    }
    engine::DrawList list;
    director.buildDrawList(list);
    renderer->captureNextFrame();
    renderer->renderFrame(list, director.clearColor());
    const std::optional<engine::Image> frame = renderer->captureFrame();
    if (!frame) return false;
    std::string error;
    if (!engine::savePng(*frame, path, false, &error)) {
        engine::log("Capture: cannot save %s: %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace launcher

extern "C" JNIEXPORT jboolean JNICALL
Java_org_plumcrest_engine_EngineActivity_captureFrameToPng(JNIEnv* env, jclass, jstring path) {
    if (!env || !path) return JNI_FALSE;
    return launcher::saveShownFrameAsPng(engine::jni::toStdString(env, path)) ? JNI_TRUE
                                                                              : JNI_FALSE;
}
