// Frame capture for the launcher's shots and for the desktop Java host, which asks for
// the frame when the game saves a screenshot (as an Android host captures its view).
#pragma once

#include <jni.h>

#include <string>

namespace launcher {

// Draws the scene as it stands and saves that frame as an opaque PNG at `path`. False,
// with a log line, when there is no frame to read or the file cannot be written.
bool saveShownFrameAsPng(const std::string& path);

}  // namespace launcher

// org.plumcrest.engine.EngineActivity: static native boolean captureFrameToPng(String path).
// Exported by the launcher executable, where the host binds it.
extern "C" JNIEXPORT jboolean JNICALL
Java_org_plumcrest_engine_EngineActivity_captureFrameToPng(JNIEnv* env, jclass, jstring path);
