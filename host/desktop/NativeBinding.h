// Binds the native methods a Java class declares to the functions of the same JNI name
// in this process, as the VM's own lookup would bind them in a library it loaded: the
// library is linked into the launcher, not loaded by the VM.
#pragma once

#include <jni.h>

#include <string>

namespace launcher {

// "Java_" + the class path and method name with JNI's escapes ("_" → "_1", "/" → "_").
std::string jniSymbolName(const std::string& classPath, const std::string& methodName);

// Registers each native method of `classPath` whose symbol the process has. Returns how
// many were bound; a missing class binds nothing. Clears any Java exception it causes.
int bindNativeMethods(JNIEnv* env, const char* classPath);

}  // namespace launcher
