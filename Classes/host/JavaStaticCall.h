// The one calling pattern every bridge to the Java host uses: look the static method up,
// make Java strings of the text arguments in order, call, delete the class reference and
// then the strings. A missing class or method gives the caller's default result.
#pragma once

#include <jni.h>

#include <array>
#include <optional>
#include <string>

#include "engine/platform/JniLookup.h"

class JavaStaticCall {
public:
    static constexpr const char* kAdsHandlerClass = "com/pelkoapps/AdNetworks/AdsHandler";
    static constexpr const char* kGameCenterClass = "com/android/googleplayservices/GameCenter";
    // The engine's host activity: "openURL" and the Tapjoy connection live here.
    static constexpr const char* kEngineActivityClass = "org/plumcrest/engine/EngineActivity";
    static constexpr const char* kChartboostBridgeClass =
        "com/pelkoapps/AdNetworks/ChartboostBridge";

    // Arguments: texts (std::string, C strings or literals) cross as Java strings, int as
    // jint and jlong as jlong, matching the signature the caller gives.
    template <typename... Arguments>
    static void callVoid(const char* classPath, const char* method, const char* signature,
                         const Arguments&... arguments) {
        call(
            classPath, method, signature, false,
            [](JNIEnv* env, jclass type, jmethodID id, const jvalue* values) {
                env->CallStaticVoidMethodA(type, id, values);
                return false;
            },
            arguments...);
    }

    // True only when the method exists and returned true.
    template <typename... Arguments>
    static bool callBoolean(const char* classPath, const char* method, const char* signature,
                            const Arguments&... arguments) {
        return call(
            classPath, method, signature, false,
            [](JNIEnv* env, jclass type, jmethodID id, const jvalue* values) {
                return env->CallStaticBooleanMethodA(type, id, values) == JNI_TRUE;
            },
            arguments...);
    }

    // 0 when the method is missing.
    template <typename... Arguments>
    static int callInt(const char* classPath, const char* method, const char* signature,
                       const Arguments&... arguments) {
        return call(
            classPath, method, signature, 0,
            [](JNIEnv* env, jclass type, jmethodID id, const jvalue* values) {
                return static_cast<int>(env->CallStaticIntMethodA(type, id, values));
            },
            arguments...);
    }

    // A method returning a Java string; empty when the method is missing, threw or
    // returned null.
    template <typename... Arguments>
    static std::optional<std::string> callString(const char* classPath, const char* method,
                                                 const char* signature,
                                                 const Arguments&... arguments) {
        // Read only once the call has checked for an exception: a pending one makes every
        // other JNI call undefined.
        const jobject text = call(
            classPath, method, signature, static_cast<jobject>(nullptr),
            [](JNIEnv* env, jclass type, jmethodID id, const jvalue* values) {
                return env->CallStaticObjectMethodA(type, id, values);
            },
            arguments...);
        return toStdString(text);
    }

private:
    struct JavaArgument {
        jvalue value{};
        jstring createdString = nullptr;  // deleted after the call
    };

    static JavaArgument toJava(JNIEnv* env, const std::string& text);
    // A null text crosses as a Java null.
    static JavaArgument toJava(JNIEnv* env, const char* text);
    static JavaArgument toJava(JNIEnv*, jint number);
    static JavaArgument toJava(JNIEnv*, jlong number);
    // The text of a returned Java string, deleting its reference; none for null.
    static std::optional<std::string> toStdString(jobject text);
    // Logs and clears an exception the Java method threw; true when there was one.
    static bool clearThrownException(JNIEnv* env, const char* method);

    template <typename Result, typename Invoke, typename... Arguments>
    static Result call(const char* classPath, const char* method, const char* signature,
                       Result fallback, Invoke invoke, const Arguments&... arguments) {
        engine::JniMethodInfo info;
        if (!engine::jni::getStaticMethodInfo(info, classPath, method, signature)) {
            return fallback;
        }
        // Braced initialisation converts the arguments strictly in order.
        std::array<JavaArgument, sizeof...(Arguments)> converted{toJava(info.env, arguments)...};
        std::array<jvalue, sizeof...(Arguments)> values{};
        for (std::size_t i = 0; i < converted.size(); ++i) values[i] = converted[i].value;

        Result result = invoke(info.env, info.classID, info.methodID, values.data());
        if (clearThrownException(info.env, method)) result = fallback;

        info.env->DeleteLocalRef(info.classID);
        for (const JavaArgument& argument : converted) {
            if (argument.createdString) info.env->DeleteLocalRef(argument.createdString);
        }
        return result;
    }
};
