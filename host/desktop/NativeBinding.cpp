// Reflection over a class's declared methods through JNI, then RegisterNatives for the
// native ones. Only the escapes ASCII names need ("_" and "/") are applied: every class
// and method name of the host is plain ASCII.
#include "NativeBinding.h"

#include <dlfcn.h>

#include "engine/base/Log.h"

namespace launcher {
namespace {

constexpr jint kNativeModifier = 0x100;  // java.lang.reflect.Modifier.NATIVE

// Tells whether a Java exception was pending and leaves none behind. Most JNI calls may not be
// made while one is pending, so a failed call is followed by this before the next.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Copies the characters before releasing them, since the pointer is invalid after the release.
// `text` must not be null; if the VM cannot supply the characters, the result is empty.
std::string javaStringToStd(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return result;
}

// The JNI descriptor of a reflected method, "(Ljava/lang/String;)Z", through MethodType.
std::string descriptorOf(JNIEnv* env, jobject method) {
    jclass methodClass = env->GetObjectClass(method);
    jmethodID getReturnType = env->GetMethodID(methodClass, "getReturnType", "()Ljava/lang/Class;");
    jmethodID getParameterTypes =
        env->GetMethodID(methodClass, "getParameterTypes", "()[Ljava/lang/Class;");
    // MethodType spells the descriptor from the Class objects, so primitives and arrays need no
    // table here: a method returning void and taking an int and a float[] gives "(I[F)V".
    jclass methodTypeClass = env->FindClass("java/lang/invoke/MethodType");
    jmethodID methodType = env->GetStaticMethodID(
        methodTypeClass, "methodType",
        "(Ljava/lang/Class;[Ljava/lang/Class;)Ljava/lang/invoke/MethodType;");
    jmethodID toDescriptor =
        env->GetMethodID(methodTypeClass, "toMethodDescriptorString", "()Ljava/lang/String;");
    jobject returnType = env->CallObjectMethod(method, getReturnType);
    jobject parameterTypes = env->CallObjectMethod(method, getParameterTypes);
    jobject type =
        env->CallStaticObjectMethod(methodTypeClass, methodType, returnType, parameterTypes);
    auto descriptor = static_cast<jstring>(env->CallObjectMethod(type, toDescriptor));
    std::string result = descriptor ? javaStringToStd(env, descriptor) : "";
    // This runs once for each native method of a class, and local references would otherwise pile
    // up until control returns to Java.
    for (jobject local : {static_cast<jobject>(methodClass), static_cast<jobject>(methodTypeClass),
                          returnType, parameterTypes, type, static_cast<jobject>(descriptor)}) {
        if (local) env->DeleteLocalRef(local);
    }
    return result;
}

}  // namespace

// Builds the short JNI name, without a signature suffix: "org/demo/My_View" and "start" give
// "Java_org_demo_My_1View_start".
std::string jniSymbolName(const std::string& classPath, const std::string& methodName) {
    std::string symbol = "Java_";
    auto append = [&symbol](const std::string& name) {
        for (char c : name) {
            if (c == '/') {
                symbol += '_';
            } else if (c == '_') {
                // A bare underscore already stands for a slash, so a real one needs its own
                // spelling: "a/b" becomes "a_b" but "a_b" becomes "a_1b".
                symbol += "_1";
            } else {
                symbol += c;
            }
        }
    };
    append(classPath);
    symbol += '_';
    append(methodName);
    return symbol;
}

// Takes the class path with slashes, as FindClass and jniSymbolName both expect. Returns how many
// methods were bound; an unknown class gives 0, and a method that cannot be bound is logged and
// skipped.
int bindNativeMethods(JNIEnv* env, const char* classPath) {
    jclass type = env->FindClass(classPath);
    if (!type) {
        clearException(env);
        return 0;
    }
    jclass classClass = env->GetObjectClass(type);
    jmethodID getDeclaredMethods =
        env->GetMethodID(classClass, "getDeclaredMethods", "()[Ljava/lang/reflect/Method;");
    auto methods = static_cast<jobjectArray>(env->CallObjectMethod(type, getDeclaredMethods));
    int bound = 0;
    // A null array is tested first, so its length is never asked for; the count is then 0 and the
    // exception is left to the clearing after the loop.
    const jsize count = methods && !clearException(env) ? env->GetArrayLength(methods) : 0;
    for (jsize i = 0; i < count; ++i) {
        jobject method = env->GetObjectArrayElement(methods, i);
        jclass methodClass = env->GetObjectClass(method);
        jmethodID getModifiers = env->GetMethodID(methodClass, "getModifiers", "()I");
        jmethodID getName = env->GetMethodID(methodClass, "getName", "()Ljava/lang/String;");
        // Modifiers are bit flags: public static native is 0x1 + 0x8 + 0x100 = 0x109, which passes
        // the mask, while public static alone, 0x9, gives 0.
        if (env->CallIntMethod(method, getModifiers) & kNativeModifier) {
            auto nameObject = static_cast<jstring>(env->CallObjectMethod(method, getName));
            const std::string name = javaStringToStd(env, nameObject);
            const std::string descriptor = descriptorOf(env, method);
            const std::string symbol = jniSymbolName(classPath, name);
            // Searches the process's global symbol scope, so the function must be exported by a
            // library already loaded there.
            if (void* function = dlsym(RTLD_DEFAULT, symbol.c_str())) {
                // The entry only points into `name` and `descriptor`, so both must outlive the
                // RegisterNatives call.
                JNINativeMethod native{const_cast<char*>(name.c_str()),
                                       const_cast<char*>(descriptor.c_str()), function};
                if (env->RegisterNatives(type, &native, 1) == JNI_OK) {
                    ++bound;
                } else {
                    // A refused registration can leave an exception pending, which must go before
                    // the next method is examined.
                    clearException(env);
                    engine::log("launcher: cannot bind %s", symbol.c_str());
                }
            } else {
                engine::log("launcher: the library has no %s", symbol.c_str());
            }
            env->DeleteLocalRef(nameObject);
        }
        env->DeleteLocalRef(methodClass);
        env->DeleteLocalRef(method);
    }
    clearException(env);
    if (methods) env->DeleteLocalRef(methods);
    env->DeleteLocalRef(classClass);
    env->DeleteLocalRef(type);
    return bound;
}

}  // namespace launcher
