// The native methods the Java host's AdsHandler class declares: sign-in, installed-app
// and message-box reports, and the four ad events. The host calls them on the main thread.
#pragma once

#include <jni.h>

extern "C" {
// The JVM finds each native by its exported name, built from the Java package, class and method,
// so renaming one side alone makes the call fail with UnsatisfiedLinkError. The extern "C" block
// keeps C++ from mangling that name. A jclass as second argument means the Java method is static.
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_signInStatus(JNIEnv* env,
                                                                             jclass type,
                                                                             jint status);
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_checkApplicationInstalled(
    JNIEnv* env, jclass type, jint installedFlag);
// Either string may be null, independently of the other, and then goes on as a null pointer.
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_showNativeMessageBox(
    JNIEnv* env, jclass type, jstring title, jstring message);
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_rewardUser(JNIEnv* env,
                                                                           jclass type);
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_bannerLoaded(JNIEnv* env,
                                                                             jclass type,
                                                                             jint network);
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_bannerFailedToLoad(JNIEnv* env,
                                                                                   jclass type,
                                                                                   jint network);
// The one ad event that names a placement besides the network. Parameter types and order must
// match the Java declaration, since the exported name does not encode them.
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_interstitialFailedToLoad(
    JNIEnv* env, jclass type, jint network, jstring placement);
}
