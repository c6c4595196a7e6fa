// The scene drawn afresh and read back, so a run that draws only some frames (--draw
// shots) still captures exactly what it would show. A photo's PNG is encoded and written
// on a thread of its own: at 1024×768 that is tens of milliseconds the frame need not wait.
#include "FrameCapture.h"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/JniLookup.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/WorkerPool.h"
#include "engine/render/SdlRenderer.h"

namespace launcher {
namespace {

constexpr const char* kHostActivityClass = "org/plumcrest/engine/EngineActivity";
constexpr const char* kPictureSavedMethod = "pictureSaved";
constexpr const char* kPictureSavedSignature = "(Ljava/lang/String;Z)V";

// The frame on screen now, drawn afresh and read back; nullopt (and a log line) without one.
std::optional<engine::Image> readShownFrame(const std::string& path) {
    engine::Director& director = engine::Director::shared();
    auto* renderer = dynamic_cast<engine::SdlRenderer*>(director.frameRenderer());
    if (!renderer) {
        engine::log("Capture: no frame is shown, so %s was not saved", path.c_str());
        return std::nullopt;
    }
    engine::DrawList list;
    list.setForCapture(true);  // without what the game leaves out of photos
    director.buildDrawList(list);
    renderer->captureNextFrame();
    renderer->renderFrame(list, director.clearColor());
    return renderer->captureFrame();
}

bool writeOpaquePng(const engine::Image& frame, const std::string& path) {
    std::string error;
    if (engine::savePng(frame, path, false, &error)) return true;
    engine::log("Capture: cannot save %s: %s", path.c_str(), error.c_str());
    return false;
}

// One thread: photos are written in the order they were taken.
engine::WorkerPool& photoWriter() {
    static engine::WorkerPool writer(1);
    return writer;
}

// The photos written whose caller has not yet heard of it, so that the last ones of a run
// are reported on the way out as well as from the task queue, each once.
class FinishedPhotos {
public:
    void add(std::function<void()> report) {
        std::lock_guard lock(mutex_);
        reports_.push_back(std::move(report));
    }
    // On the main thread.
    void report() {
        std::vector<std::function<void()>> due;
        {
            std::lock_guard lock(mutex_);
            due.swap(reports_);
        }
        for (const std::function<void()>& report : due) report();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> reports_;
};

FinishedPhotos& finishedPhotos() {
    static auto* const photos =
        new FinishedPhotos();  // never destroyed: the writer may outlive main
    return *photos;
}

void tellHostPictureSaved(const std::string& path, bool saved) {
    engine::JniMethodInfo method;
    if (!engine::jni::getStaticMethodInfo(method, kHostActivityClass, kPictureSavedMethod,
                                          kPictureSavedSignature))
        return;
    jstring javaPath = engine::jni::newJavaString(method.env, path);
    method.env->CallStaticVoidMethod(method.classID, method.methodID, javaPath,
                                     saved ? JNI_TRUE : JNI_FALSE);
    if (method.env->ExceptionCheck()) {
        method.env->ExceptionDescribe();
        method.env->ExceptionClear();
    }
    method.env->DeleteLocalRef(javaPath);
    method.env->DeleteLocalRef(method.classID);
}

}  // namespace

bool saveShownFrameAsPng(const std::string& path) {
    const std::optional<engine::Image> frame = readShownFrame(path);
    return frame && writeOpaquePng(*frame, path);
}

bool captureShownFrameToPngLater(const std::string& path, std::function<void(bool)> written) {
    std::optional<engine::Image> frame = readShownFrame(path);
    if (!frame) return false;
    auto pixels = std::make_shared<engine::Image>(std::move(*frame));
    photoWriter().post([pixels, path, written = std::move(written)]() mutable {
        const bool saved = writeOpaquePng(*pixels, path);
        pixels.reset();  // the frame's pixels go before the main thread hears of it
        finishedPhotos().add([saved, written = std::move(written)] { written(saved); });
        engine::MainThreadQueue::shared().post([] { finishedPhotos().report(); });
    });
    return true;
}

void finishPhotoWrites() {
    photoWriter().waitUntilIdle();
    // A run that ends a few frames after a photo never drains the task queue again.
    finishedPhotos().report();
}

}  // namespace launcher

extern "C" JNIEXPORT jboolean JNICALL
Java_org_plumcrest_engine_EngineActivity_captureFrameToPng(JNIEnv* env, jclass, jstring path) {
    if (!env || !path) return JNI_FALSE;
    const std::string file = engine::jni::toStdString(env, path);
    return launcher::captureShownFrameToPngLater(
               file, [file](bool saved) { launcher::tellHostPictureSaved(file, saved); })
               ? JNI_TRUE
               : JNI_FALSE;
}
