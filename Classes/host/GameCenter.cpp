// The Play Games texts the host answers, and its cloud-save delivery.
#include "host/GameCenter.h"

#include <optional>

#include "engine/platform/JniLookup.h"

namespace {

// The text a query gives when the host has none: one space, never an empty text.
constexpr char kNoValue = ' ';

// The host's text, or a single space when it has none, so the caller always has text.
// The buffer is reset on every call: a call that finds nothing never hands back the
// previous call's value.
const std::string& keepText(std::string& buffer, const std::optional<std::string>& text) {
    buffer.assign(1, kNoValue);
    if (text) buffer = *text;
    return buffer;
}

}  // namespace

const std::string& GameCenter::getUserEmailAddress() {
    static std::string buffer;  // kept for the life of the process
    return keepText(buffer, Host::current().GC_userEmailAddress());
}

const std::string& GameCenter::getUserGPAuthToken() {
    static std::string buffer;  // kept for the life of the process
    return keepText(buffer, Host::current().GC_userAuthToken());
}

extern "C" JNIEXPORT void JNICALL Java_com_android_googleplayservices_GameCenter_cloudDataReceived(
    JNIEnv* env, jclass, jint, jstring data) {
    // The game keeps no cloud data: the text is read, as the host expects, and dropped.
    static_cast<void>(engine::jni::toStdString(env, data));
}
