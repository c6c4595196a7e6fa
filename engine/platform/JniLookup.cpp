// The Java VM bridge: keeps the VM handed over at library load, gives each thread its
// environment, resolves static methods and carries text across as UTF-16 so that every
// Unicode character (including those beyond the Basic Multilingual Plane) survives.
#include "engine/platform/JniLookup.h"

#include <vector>

#include "engine/base/Log.h"

namespace engine::jni {
namespace {

constexpr jint kRequiredJniVersion = JNI_VERSION_1_4;
constexpr char32_t kReplacementCharacter = 0xFFFD;

JavaVM* sharedVM = nullptr;

// Decodes one UTF-8 sequence at text[index], advancing index. Malformed, overlong or
// surrogate sequences give the replacement character and skip one byte, so bad input
// never reaches the VM (which aborts on invalid modified UTF-8).
char32_t decodeUtf8(const std::string& text, std::size_t& index) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(index);
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    // The lead byte gives the sequence length, its payload bits and the smallest code
    // point that length may carry (anything smaller is an overlong form).
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++index;
        return kReplacementCharacter;
    }
    if (index + length > text.size()) {
        ++index;
        return kReplacementCharacter;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char continuation = byteAt(index + i);
        if ((continuation & 0xC0) != 0x80) {
            ++index;
            return kReplacementCharacter;
        }
        codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++index;
        return kReplacementCharacter;
    }
    index += length;
    return codePoint;
}

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

// Detaches, when its thread ends, a thread that environment() attached: a thread that
// ends attached leaves a Java thread behind that the VM waits for at shutdown.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedThread;

bool isHighSurrogate(jchar unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(jchar unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

void setJavaVM(JavaVM* vm) {
    sharedVM = vm;
}

JavaVM* javaVM() {
    return sharedVM;
}

JNIEnv* environment() {
    if (!sharedVM) return nullptr;
    JNIEnv* env = nullptr;
    const jint status = sharedVM->GetEnv(reinterpret_cast<void**>(&env), kRequiredJniVersion);
    if (status == JNI_OK) return env;
    if (status == JNI_EDETACHED &&
        sharedVM->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
        attachedThread.vm = sharedVM;
        return env;
    }
    log("JNI: could not get the environment of this thread (status %d)", status);
    return nullptr;
}

bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                         const char* signature) {
    info = JniMethodInfo{};
    JNIEnv* env = environment();
    if (!env) {
        log("JNI: no Java VM for %s.%s%s", classPath, methodName, signature);
        return false;
    }
    // A call must never start with an exception pending from an earlier one.
    if (env->ExceptionCheck()) env->ExceptionClear();

    jclass classID = env->FindClass(classPath);
    if (!classID) {
        env->ExceptionClear();
        log("JNI: class %s not found", classPath);
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (!methodID) {
        env->ExceptionClear();
        env->DeleteLocalRef(classID);
        log("JNI: static method %s.%s%s not found", classPath, methodName, signature);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

std::string toStdString(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());

    std::string utf8;
    utf8.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const jchar unit = units[i];
        if (isHighSurrogate(unit) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            const char32_t high = unit - 0xD800;
            const char32_t low = units[++i] - 0xDC00;
            appendUtf8(utf8, 0x10000 + ((high << 10) | low));
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(utf8, kReplacementCharacter);
        } else {
            appendUtf8(utf8, unit);
        }
    }
    return utf8;
}

jstring newJavaString(JNIEnv* env, const std::string& utf8) {
    if (!env) return nullptr;
    std::vector<jchar> units;
    units.reserve(utf8.size());
    for (std::size_t index = 0; index < utf8.size();) {
        const char32_t codePoint = decodeUtf8(utf8, index);
        if (codePoint >= 0x10000) {
            const char32_t offset = codePoint - 0x10000;
            units.push_back(static_cast<jchar>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (offset & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(codePoint));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

}  // namespace engine::jni
