// The bridge to the Java VM that hosts the library: the VM handed over by JNI_OnLoad,
// the main thread's environment, and the static-method lookup every host call uses.
#pragma once

#include <jni.h>

#include <string>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference: the caller deletes it after the call
    jmethodID methodID = nullptr;
};

namespace jni {

void setJavaVM(JavaVM* vm);
JavaVM* javaVM();
// The environment of the calling thread (attached when needed); null without a VM.
JNIEnv* environment();

// Finds a static method by class path ("com/example/Host"), name and JNI signature.
// False (and any pending Java exception cleared, and one log line) when the VM, the
// class or the method is missing.
bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                         const char* signature);

// Text across the boundary: UTF-8 in C++, modified UTF-8 in the VM. Characters outside
// the Basic Multilingual Plane survive both ways.
std::string toStdString(JNIEnv* env, jstring text);
// A new local reference; the caller deletes it.
jstring newJavaString(JNIEnv* env, const std::string& utf8);

}  // namespace jni
}  // namespace engine
