// Frame capture for the launcher's shots and for the desktop Java host, which asks for
// the frame when the game saves a screenshot (as an Android host captures its view).
#pragma once

#include <jni.h>

#include <functional>
#include <string>

namespace launcher {

// Draws the scene as it stands and saves that frame as an opaque PNG at `path`. False,
// with a log line, when there is no frame to read or the file cannot be written.
bool saveShownFrameAsPng(const std::string& path);

// The photo: draws the scene as it stands and reads the frame back at once, so the file
// holds this frame whatever is drawn after it; encoding and writing the PNG happen on a
// worker thread, and `written(saved)` runs on the main thread (from the director's task
// queue) once the file is there or has failed. False, with nothing written and no call,
// when there is no frame to read.
bool captureShownFrameToPngLater(const std::string& path, std::function<void(bool)> written);
// Returns once every photo asked for so far is written and its `written` has run (the run
// is ending).
void finishPhotoWrites();

}  // namespace launcher

// org.plumcrest.engine.EngineActivity: static native boolean captureFrameToPng(String path).
// Exported by the launcher executable, where the host binds it. True once the frame is
// read; the host hears EngineActivity.pictureSaved(path, saved) when the file is written.
extern "C" JNIEXPORT jboolean JNICALL
Java_org_plumcrest_engine_EngineActivity_captureFrameToPng(JNIEnv* env, jclass, jstring path);
