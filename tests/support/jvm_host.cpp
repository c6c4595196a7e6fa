// Starts the test JVM, binds the stand-ins' natives to the library's exported symbols
// (the names the JVM would look up in a loaded library) and reads the call log.
#include "support/jvm_host.h"

#include <dlfcn.h>

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/JniLookup.h"

// Under the leak sanitizer: what the JVM allocates for its whole life is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    // Each entry has the form leak:<pattern>, and a leak is ignored when a frame of its allocation
    // stack matches one of them. The sanitizer runtime finds this function by its exact name, so
    // it must keep C linkage.
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\nleak:libzip.so\nleak:libnio.so\n";
}

namespace jvmhost {
namespace {

#ifndef PLUMCREST_TEST_HOST_JAR
// One guard covers all three macros, so a build that defines the first must define the other two
// as well, or the code below does not compile.
#define PLUMCREST_TEST_HOST_JAR ""
#define PLUMCREST_TEST_HOST_LACKING_JAR ""
#define PLUMCREST_TEST_HOST_INSIDE_JAR ""
#endif

constexpr const char* kCallLogClass = "org/plumcrest/testhost/CallLog";
constexpr const char* kNativeMethodsClass = "org/plumcrest/testhost/NativeMethods";
// Written with dots because it goes to IsolatedHost::findClass, which takes binary names; the
// names with slashes go to JNI's FindClass.
constexpr const char* kInsideHostBinaryName = "org.plumcrest.testhost.InsideHost";
// The recording host must have every class in this list and aborts otherwise; an isolated host may
// lack some of them, which are then skipped.
constexpr const char* kClassesWithNatives[] = {kAdsHandlerClass, kGameCenterClass,
                                               kEngineActivityClass, kChartboostBridgeClass};

// InsideHost.run takes no arguments, so the body reaches the native function through this pointer.
// It points at the caller's own function object and is set only while IsolatedHost::run is on the
// stack.
thread_local const std::function<void()>* bodyInsideHost = nullptr;

// Ends the whole test process, not just the current test, so callers carry on after it without a
// return or a null check.
void fail(const char* what) {
    std::fprintf(stderr, "JVM test host: %s\n", what);
    std::abort();
}

// The fixture's own calls into Java must not throw; checking also keeps -Xcheck:jni quiet
// so that its warnings point at the library alone.
void checkNoException(JNIEnv* env, const char* what) {
    // The description goes to standard error before the abort, so the Java stack trace is printed
    // ahead of the short message.
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    fail(what);
}

// The short JNI name of a native method: Java_<class>_<method>, mangled as the JVM does.
std::string mangle(const std::string& name) {
    // The separator takes the plain underscore, so a real underscore needs an escape to stay
    // distinct: a/b becomes a_b, while a_b becomes a_1b.
    std::string mangled;
    for (unsigned char c : name) {
        if (c == '/') {
            mangled += '_';
        } else if (c == '_') {
            mangled += "_1";
        } else if (c == ';') {
            mangled += "_2";
        } else if (c == '[') {
            mangled += "_3";
        } else if (std::isalnum(c)) {
            mangled += static_cast<char>(c);
        } else {
            char escaped[8];
            // The escape is _0 followed by four lowercase hex digits, so a dollar sign (0x24)
            // becomes _00024. That is six characters and the terminator, which fits the buffer of
            // eight.
            std::snprintf(escaped, sizeof escaped, "_0%04x", c);
            mangled += escaped;
        }
    }
    return mangled;
}

// Returns the dotted class name, such as java.lang.UnsatisfiedLinkError, or an empty string when
// nothing is pending. The exception is cleared before the lookups because JNI forbids most calls
// while one is pending; the local reference taken first keeps the object reachable.
std::string exceptionClassName(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return {};
    env->ExceptionClear();
    jclass thrownClass = env->GetObjectClass(thrown);
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getName = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
    auto name = static_cast<jstring>(env->CallObjectMethod(thrownClass, getName));
    checkNoException(env, "Class.getName");
    std::string text = engine::jni::toStdString(env, name);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(classClass);
    env->DeleteLocalRef(thrownClass);
    env->DeleteLocalRef(thrown);
    return text;
}

// Asks the Java side for the natives that the class declares, then looks up each one's exported
// symbol and registers it. The caller passes classPath with slashes, since the symbol name is
// built from it and not from the class object.
void bindExportedNatives(JNIEnv* env, jclass type, const char* classPath) {
    jclass nativeMethods = env->FindClass(kNativeMethodsClass);
    jmethodID describe =
        env->GetStaticMethodID(nativeMethods, "describe", "(Ljava/lang/Class;)[Ljava/lang/String;");
    auto lines =
        static_cast<jobjectArray>(env->CallStaticObjectMethod(nativeMethods, describe, type));
    checkNoException(env, "NativeMethods.describe");
    for (jsize i = 0; i < env->GetArrayLength(lines); ++i) {
        auto line = static_cast<jstring>(env->GetObjectArrayElement(lines, i));
        const std::string text = engine::jni::toStdString(env, line);
        env->DeleteLocalRef(line);
        // Each line holds a name and a descriptor, split at the first space: "onDone (I)V" gives
        // the name onDone and the descriptor (I)V.
        const std::string name = text.substr(0, text.find(' '));
        const std::string descriptor = text.substr(text.find(' ') + 1);
        // For a class a/B_C and a method onDone the symbol is Java_a_B_1C_onDone. The lookup sees
        // only dynamic symbols, so natives linked straight into the test executable must be
        // exported from it to be found.
        const std::string symbol = "Java_" + mangle(classPath) + "_" + mangle(name);
        // Natives the library does not export stay unbound: calling one throws
        // UnsatisfiedLinkError, as it would on a device.
        if (void* function = dlsym(RTLD_DEFAULT, symbol.c_str())) {
            // The casts are there because the JNI struct declares its strings as plain char
            // pointers. Both strings must stay alive until RegisterNatives returns.
            JNINativeMethod method{const_cast<char*>(name.c_str()),
                                   const_cast<char*>(descriptor.c_str()), function};
            if (env->RegisterNatives(type, &method, 1) != JNI_OK) fail(symbol.c_str());
        }
    }
    env->DeleteLocalRef(lines);
    env->DeleteLocalRef(nativeMethods);
}

// JNI's FindClass uses the class loader of the native method that is currently running. Calling
// the body from here, a native of InsideHost, is what makes its lookups go to the isolated host's
// loader.
void JNICALL runBodyInsideHost(JNIEnv*, jclass) {
    assert(bodyInsideHost && "call InsideHost.run only through runInHostWithoutMethods");
    (*bodyInsideHost)();
}

// Turns a/b/C into a.b.C.
std::string binaryNameOf(const char* classPath) {
    std::string binaryName = classPath;
    for (char& c : binaryName) c = c == '/' ? '.' : c;
    return binaryName;
}

}  // namespace

std::string RecordedCall::describe() const {
    std::string text = className + "." + method + signature + " [";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) text += ", ";
        // Quotes tell a null argument from the text "null". Numbers are stored as text, so they
        // come out quoted too.
        text += arguments[i] ? "\"" + *arguments[i] + "\"" : "null";
    }
    return text + "]";
}

JvmHost& JvmHost::shared() {
    // Built on the first call, which fixes the thread that the JVM is tied to. The constructor
    // must not reach shared() again, since the static is still being initialised then.
    static JvmHost host;
    return host;
}

JvmHost::JvmHost() {
    // The options point into this string's buffer, so it must outlive the JNI_CreateJavaVM call.
    std::string classPath = std::string("-Djava.class.path=") + PLUMCREST_TEST_HOST_JAR;
    // -Xcheck:jni turns JNI misuse (a call with an exception pending, a bad reference)
    // into a warning or a fatal error instead of silent corruption.
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr},
                              {const_cast<char*>("-Xss2m"), nullptr}};
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = sizeof options / sizeof options[0];
    arguments.options = options;
    // An option the JVM does not know makes its creation fail, and so aborts the process, instead
    // of being dropped silently.
    arguments.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
        fail("JNI_CreateJavaVM failed");
    }
    // Comes before any native is bound, so the engine already has the JVM when Java can first call
    // into the library.
    engine::jni::setJavaVM(vm_);

    jclass callLog = env->FindClass(kCallLogClass);
    if (!callLog) fail("the recording host did not load (jar missing?)");
    // A local reference is valid only in its own frame and thread. This one is kept for the host's
    // whole life and is also used from inside native frames, so it has to be global.
    callLogClass_ = static_cast<jclass>(env->NewGlobalRef(callLog));
    env->DeleteLocalRef(callLog);
    for (const char* classPath : kClassesWithNatives) {
        jclass type = env->FindClass(classPath);
        if (!type) fail(classPath);
        bindExportedNatives(env, type, classPath);
        env->DeleteLocalRef(type);
    }
}

JNIEnv* JvmHost::env() const {
    JNIEnv* env = nullptr;
    // GetEnv does not attach the calling thread. On a thread unknown to the JVM it leaves env
    // null, which trips the assertion below.
    vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
    assert(env && "use the JVM host from the thread that started it");
    return env;
}

void JvmHost::reset() {
    JNIEnv* e = env();
    // Has to come first: neither the method lookup nor the call may be made with an exception
    // pending.
    if (e->ExceptionCheck()) e->ExceptionClear();
    e->CallStaticVoidMethod(callLogClass_, e->GetStaticMethodID(callLogClass_, "reset", "()V"));
    checkNoException(e, "CallLog.reset");
}

// Copies the whole log into C++ values, so the result stays usable after reset() and holds no Java
// references.
std::vector<RecordedCall> JvmHost::calls() const {
    JNIEnv* e = env();
    jmethodID size = e->GetStaticMethodID(callLogClass_, "size", "()I");
    jmethodID describe = e->GetStaticMethodID(callLogClass_, "describe", "(I)[Ljava/lang/String;");
    std::vector<RecordedCall> calls;
    const jint count = e->CallStaticIntMethod(callLogClass_, size);
    checkNoException(e, "CallLog.size");
    for (jint i = 0; i < count; ++i) {
        auto record =
            static_cast<jobjectArray>(e->CallStaticObjectMethod(callLogClass_, describe, i));
        checkNoException(e, "CallLog.describe");
        std::vector<std::optional<std::string>> fields;
        for (jsize f = 0; f < e->GetArrayLength(record); ++f) {
            auto field = static_cast<jstring>(e->GetObjectArrayElement(record, f));
            // A null element becomes nullopt, which keeps it distinct from an empty string.
            fields.push_back(field ? std::optional(engine::jni::toStdString(e, field))
                                   : std::nullopt);
            e->DeleteLocalRef(field);
        }
        // References are dropped on each pass so that a long log does not fill the local reference
        // table.
        e->DeleteLocalRef(record);
        // The first three elements are the class name, method and signature, and must not be null
        // because they are dereferenced here. The rest are arguments: a record of five elements
        // gives two.
        RecordedCall call{*fields[0], *fields[1], *fields[2], {}};
        call.arguments.assign(fields.begin() + 3, fields.end());
        calls.push_back(std::move(call));
    }
    return calls;
}

// The result is set by method name alone, with no class or descriptor, so the call cannot single
// out one overload.
void JvmHost::setIntResult(const std::string& method, int value) {
    JNIEnv* e = env();
    jstring name = javaString(method);
    e->CallStaticVoidMethod(
        callLogClass_,
        e->GetStaticMethodID(callLogClass_, "setIntResult", "(Ljava/lang/String;I)V"), name, value);
    checkNoException(e, "CallLog.setIntResult");
    e->DeleteLocalRef(name);
}

void JvmHost::setBooleanResult(const std::string& method, bool value) {
    JNIEnv* e = env();
    jstring name = javaString(method);
    e->CallStaticVoidMethod(
        callLogClass_,
        e->GetStaticMethodID(callLogClass_, "setBooleanResult", "(Ljava/lang/String;Z)V"), name,
        static_cast<jboolean>(value));
    checkNoException(e, "CallLog.setBooleanResult");
    e->DeleteLocalRef(name);
}

void JvmHost::setBooleanResultFor(const std::string& method, const std::string& firstArgument,
                                  bool value) {
    JNIEnv* e = env();
    jstring name = javaString(method);
    jstring argument = javaString(firstArgument);
    e->CallStaticVoidMethod(callLogClass_,
                            e->GetStaticMethodID(callLogClass_, "setBooleanResultFor",
                                                 "(Ljava/lang/String;Ljava/lang/String;Z)V"),
                            name, argument, static_cast<jboolean>(value));
    checkNoException(e, "CallLog.setBooleanResultFor");
    e->DeleteLocalRef(argument);
    e->DeleteLocalRef(name);
}

void JvmHost::setStringResult(const std::string& method, const std::optional<std::string>& value) {
    JNIEnv* e = env();
    jstring name = javaString(method);
    // A value of nullopt is passed on as a Java null.
    jstring result = javaString(value);
    e->CallStaticVoidMethod(callLogClass_,
                            e->GetStaticMethodID(callLogClass_, "setStringResult",
                                                 "(Ljava/lang/String;Ljava/lang/String;)V"),
                            name, result);
    checkNoException(e, "CallLog.setStringResult");
    e->DeleteLocalRef(result);
    e->DeleteLocalRef(name);
}

void JvmHost::setThrows(const std::string& method) {
    JNIEnv* e = env();
    jstring name = javaString(method);
    e->CallStaticVoidMethod(
        callLogClass_, e->GetStaticMethodID(callLogClass_, "setThrows", "(Ljava/lang/String;)V"),
        name);
    checkNoException(e, "CallLog.setThrows");
    e->DeleteLocalRef(name);
}

void JvmHost::runInHostWithoutMethods(const std::function<void()>& body) {
    // Built on first use and then kept, so later calls reuse the same loader and classes. It
    // cannot move into the JvmHost constructor, because building an IsolatedHost calls
    // JvmHost::shared().
    if (!hostWithoutMethods_) {
        hostWithoutMethods_ = new IsolatedHost(env(), std::string(PLUMCREST_TEST_HOST_LACKING_JAR) +
                                                          ":" + PLUMCREST_TEST_HOST_INSIDE_JAR);
    }
    hostWithoutMethods_->run(body);
}

IsolatedHost* JvmHost::desktopHost(bool withAds) {
#ifdef PLUMCREST_DESKTOP_HOST_JAR
    // A reference to the array slot, so the assignment below stores the new host for later calls.
    // Slot 1 is the host with ads, slot 0 the one without.
    IsolatedHost*& host = desktopHosts_[withAds ? 1 : 0];
    if (!host) {
        const char* jar = withAds ? PLUMCREST_DESKTOP_HOST_JAR : PLUMCREST_DESKTOP_HOST_NOADS_JAR;
        host = new IsolatedHost(env(), std::string(jar) + ":" + PLUMCREST_TEST_HOST_INSIDE_JAR);
    }
    return host;
#else
    static_cast<void>(withAds);
    return nullptr;
#endif
}

IsolatedHost::IsolatedHost(JNIEnv* env, const std::string& jarPaths) {
    jclass nativeMethods = env->FindClass(kNativeMethodsClass);
    jmethodID isolatedLoader = env->GetStaticMethodID(
        nativeMethods, "isolatedLoader", "(Ljava/lang/String;)Ljava/lang/ClassLoader;");
    jstring paths = env->NewStringUTF(jarPaths.c_str());
    jobject loader = env->CallStaticObjectMethod(nativeMethods, isolatedLoader, paths);
    checkNoException(env, "NativeMethods.isolatedLoader");
    // Must be set before the first findClass call below, which passes loader_ to Java.
    loader_ = env->NewGlobalRef(loader);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(paths);
    env->DeleteLocalRef(nativeMethods);

    insideHost_ = findClass(kInsideHostBinaryName);
    if (!insideHost_) fail("InsideHost did not load (inside jar missing?)");
    JNINativeMethod run{const_cast<char*>("run"), const_cast<char*>("()V"),
                        reinterpret_cast<void*>(&runBodyInsideHost)};
    if (env->RegisterNatives(insideHost_, &run, 1) != JNI_OK) fail("InsideHost.run");
    for (const char* classPath : kClassesWithNatives) {
        // A class missing from these jars is skipped. The reference from findClass is global and
        // is released here, since the registered natives belong to the class itself and not to the
        // reference.
        if (jclass type = findClass(binaryNameOf(classPath).c_str())) {
            bindExportedNatives(env, type, classPath);
            env->DeleteGlobalRef(type);
        }
    }
}

// The caller owns the returned reference and must release it with DeleteGlobalRef; DeleteLocalRef
// would be wrong for it.
jclass IsolatedHost::findClass(const char* binaryName) {
    JNIEnv* env = JvmHost::shared().env();
    jclass nativeMethods = env->FindClass(kNativeMethodsClass);
    jmethodID load = env->GetStaticMethodID(
        nativeMethods, "load", "(Ljava/lang/ClassLoader;Ljava/lang/String;)Ljava/lang/Class;");
    jstring name = env->NewStringUTF(binaryName);
    auto type =
        static_cast<jclass>(env->CallStaticObjectMethod(nativeMethods, load, loader_, name));
    // A class the host lacks is an answer, not a fault.
    if (env->ExceptionCheck()) env->ExceptionClear();
    jclass global = type ? static_cast<jclass>(env->NewGlobalRef(type)) : nullptr;
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(nativeMethods);
    return global;
}

void IsolatedHost::run(const std::function<void()>& body) {
    JNIEnv* env = JvmHost::shared().env();
    // Storing the address is enough because the Java call below returns only after the body has
    // finished. A Java exception that the body leaves pending surfaces from that call and aborts
    // the process.
    bodyInsideHost = &body;
    env->CallStaticVoidMethod(insideHost_, env->GetStaticMethodID(insideHost_, "run", "()V"));
    checkNoException(env, "InsideHost.run");
    bodyInsideHost = nullptr;
}

void IsolatedHost::callStaticVoid(const char* binaryName, const char* method, const char* signature,
                                  const std::vector<jvalue>& arguments) {
    JNIEnv* env = JvmHost::shared().env();
    jclass type = findClass(binaryName);
    // A failed ASSERT leaves only this function, which is why it returns void. The calling test
    // continues unless it checks for the failure itself.
    ASSERT_NE(type, nullptr) << binaryName;
    jmethodID id = env->GetStaticMethodID(type, method, signature);
    ASSERT_NE(id, nullptr) << method << signature;
    env->CallStaticVoidMethodA(type, id, arguments.empty() ? nullptr : arguments.data());
    // Reading the name also clears the exception, so the test can go on making JNI calls after a
    // failure here.
    EXPECT_EQ(exceptionClassName(env), "") << binaryName << "." << method;
    env->DeleteGlobalRef(type);
}

// A failed lookup is reported like an exception from the method itself: a missing class gives
// java.lang.NoClassDefFoundError and a missing method java.lang.NoSuchMethodError. A test can
// therefore compare the returned name in all three cases.
std::string JvmHost::callStaticVoid(const char* classPath, const char* method,
                                    const char* signature, const std::vector<jvalue>& arguments) {
    JNIEnv* e = env();
    jclass type = e->FindClass(classPath);
    if (!type) return exceptionClassName(e);
    jmethodID id = e->GetStaticMethodID(type, method, signature);
    if (!id) {
        e->DeleteLocalRef(type);
        return exceptionClassName(e);
    }
    // A jvalue carries no type of its own, so the arguments must match the descriptor in number,
    // order and type.
    e->CallStaticVoidMethodA(type, id, arguments.empty() ? nullptr : arguments.data());
    // DeleteLocalRef is one of the few JNI calls allowed with an exception pending, so it can run
    // before the exception is read.
    e->DeleteLocalRef(type);
    return exceptionClassName(e);
}

jstring JvmHost::javaString(const std::optional<std::string>& utf8) {
    return utf8 ? engine::jni::newJavaString(env(), *utf8) : nullptr;
}

void JvmHostTest::SetUp() {
    host().reset();
}

void JvmHostTest::TearDown() {
    // EXPECT lets the function continue after a failure, so the exception is still cleared below
    // and does not leak into later code.
    EXPECT_FALSE(host().env()->ExceptionCheck()) << "a Java exception was left pending";
    host().env()->ExceptionClear();
}

}  // namespace jvmhost
