// The library's load, surface and lifecycle entry points. The first surface creation creates the
// one application delegate and launches it; a later one (the GL context was lost, typically on
// return from the background) only restores what the renderer holds and tells the game, never a
// second delegate or a rebuilt scene.
#include "host/NativeEntryPoints.h"

#include "app/AppDelegate.h"
#include "engine/core/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/platform/JniLookup.h"
#include "engine/render/DrawingSurface.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr const char* kComeToForegroundNotification = "event_come_to_foreground";

engine::Application* application() {
    return engine::Application::shared();
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_plumcrest_engine_EngineRenderer_nativeInit(JNIEnv*, jclass,
                                                                           jint widthPixels,
                                                                           jint heightPixels) {
    engine::Director& director = engine::Director::shared();
    if (!director.frameRenderer()) {
        engine::DrawingSurface::shared().setFrameSize(
            engine::Size(static_cast<float>(widthPixels), static_cast<float>(heightPixels)));
        new AppDelegate();  // the one delegate; it lives until the process ends
        application()->run();
        return;
    }
    // Our renderer keeps no primitives, shaders or GL state cache of its own to rebuild:
    // the textures are what a new context has lost.
    engine::TextureCache::shared().reloadAllTextures();
    engine::NotificationCenter::shared().postNotification(kComeToForegroundNotification);
}

JNIEXPORT void JNICALL Java_org_plumcrest_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass) {
    if (application()) application()->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_org_plumcrest_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (application()) application()->applicationWillEnterForeground();
}

}  // extern "C"
