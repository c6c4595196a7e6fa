// The entry points a Java host calls in the library, under their exported JNI names:
// library load, the renderer's surface creation, pause and resume. The desktop launcher
// calls them too, standing in for the Java renderer.
#pragma once

#include <jni.h>

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// org.plumcrest.engine.EngineRenderer: static native void nativeInit(int width, int height)
JNIEXPORT void JNICALL Java_org_plumcrest_engine_EngineRenderer_nativeInit(JNIEnv* env,
                                                                           jclass rendererClass,
                                                                           jint widthPixels,
                                                                           jint heightPixels);
// static native void nativeOnPause() and nativeOnResume()
JNIEXPORT void JNICALL Java_org_plumcrest_engine_EngineRenderer_nativeOnPause(JNIEnv* env,
                                                                              jclass rendererClass);
JNIEXPORT void JNICALL
Java_org_plumcrest_engine_EngineRenderer_nativeOnResume(JNIEnv* env, jclass rendererClass);
}
