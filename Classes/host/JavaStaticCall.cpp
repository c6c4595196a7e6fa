// Argument conversion and exception handling of the bridge calling pattern.
#include "host/JavaStaticCall.h"

#include "engine/base/Log.h"

JavaStaticCall::JavaArgument JavaStaticCall::toJava(JNIEnv* env, const std::string& text) {
    JavaArgument argument;
    argument.createdString = engine::jni::newJavaString(env, text);
    argument.value.l = argument.createdString;
    return argument;
}

JavaStaticCall::JavaArgument JavaStaticCall::toJava(JNIEnv* env, const char* text) {
    if (!text) return JavaArgument{};
    return toJava(env, std::string(text));
}

JavaStaticCall::JavaArgument JavaStaticCall::toJava(JNIEnv*, jint number) {
    JavaArgument argument;
    argument.value.i = number;
    return argument;
}

JavaStaticCall::JavaArgument JavaStaticCall::toJava(JNIEnv*, jlong number) {
    JavaArgument argument;
    argument.value.j = number;
    return argument;
}

bool JavaStaticCall::clearThrownException(JNIEnv* env, const char* method) {
    if (!env->ExceptionCheck()) return false;
    // A host method that throws must not leave the exception pending: every later JNI
    // call on this thread would be undefined.
    env->ExceptionClear();
    engine::log("JNI: host method %s threw; its exception was cleared", method);
    return true;
}

std::optional<std::string> JavaStaticCall::toStdString(jobject text) {
    JNIEnv* env = engine::jni::environment();
    if (!text || !env) return {};
    std::string utf8 = engine::jni::toStdString(env, static_cast<jstring>(text));
    env->DeleteLocalRef(text);
    return utf8;
}
