// The real JVM test host: one JVM per test process, started through the invocation API
// with recording stand-ins of the host classes, whose natives are bound to the symbols
// the library exports; and a host build without any methods, for the missing-SDK paths.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace jvmhost {

constexpr const char* kAdsHandlerClass = "com/pelkoapps/AdNetworks/AdsHandler";
constexpr const char* kGameCenterClass = "com/android/googleplayservices/GameCenter";
constexpr const char* kEngineActivityClass = "org/plumcrest/engine/EngineActivity";
constexpr const char* kChartboostBridgeClass = "com/pelkoapps/AdNetworks/ChartboostBridge";

// One static call the library made into a stand-in host class.
struct RecordedCall {
    std::string className;  // simple name, "AdsHandler"
    std::string method;
    std::string signature;                              // the JNI descriptor of the method that ran
    std::vector<std::optional<std::string>> arguments;  // numbers in decimal, null as nullopt

    // AdsHandler.GASendEvent(Ljava/lang/String;...)V ["a", "b", null, 5] — for test output.
    std::string describe() const;
    bool operator==(const RecordedCall&) const = default;
};

// A second host in the same JVM: its own class loader over some jars, whose host classes
// have their natives bound to the library like the recording host's.
class IsolatedHost {
public:
    // Runs body inside a native frame of a class of this host: class lookups from the
    // library during body find this host's classes.
    void run(const std::function<void()>& body);
    // A class of this host by binary name ("org.plumcrest.engine.EngineActivity"); a
    // global reference, or null when the host has no such class.
    jclass findClass(const char* binaryName);
    // Calls a static void method of this host, failing the test on a Java exception.
    void callStaticVoid(const char* binaryName, const char* method, const char* signature,
                        const std::vector<jvalue>& arguments);

private:
    friend class JvmHost;
    IsolatedHost(JNIEnv* env, const std::string& jarPaths);
    jobject loader_ = nullptr;     // global reference
    jclass insideHost_ = nullptr;  // global reference
};

class JvmHost {
public:
    // Starts the JVM on first use (on the calling thread, which stays attached) and hands
    // it to the engine; every later call returns the same host.
    static JvmHost& shared();

    JNIEnv* env() const;

    // Forgets the recorded calls and the results set; clears any pending exception.
    void reset();
    std::vector<RecordedCall> calls() const;

    // Results the stand-in methods return, by Java method name (default 0, false, null).
    void setIntResult(const std::string& method, int value);
    void setBooleanResult(const std::string& method, bool value);
    void setStringResult(const std::string& method, const std::optional<std::string>& value);
    // The result of a boolean method when its first argument is `firstArgument` (a package
    // name, say); other arguments still get the method's own result.
    void setBooleanResultFor(const std::string& method, const std::string& firstArgument,
                             bool value);
    // The method records its call and then throws a Java exception.
    void setThrows(const std::string& method);

    // Runs body inside a native frame of a class from the host without methods: class
    // lookups during body find the classes of that host, which lack every method.
    void runInHostWithoutMethods(const std::function<void()>& body);
    // The desktop Java host of host/java, with or without its ad SDK methods; null when
    // it was not built.
    IsolatedHost* desktopHost(bool withAds);

    // Calls a static Java method (a native callback, typically) as the host would, and
    // returns the class name of any exception it threw (empty when none), clearing it.
    std::string callStaticVoid(const char* classPath, const char* method, const char* signature,
                               const std::vector<jvalue>& arguments);
    // A new local reference; the caller deletes it (or leaves it to the test's frame).
    jstring javaString(const std::optional<std::string>& utf8);

private:
    JvmHost();
    jclass callLogClass_ = nullptr;  // global reference
    JavaVM* vm_ = nullptr;
    IsolatedHost* hostWithoutMethods_ = nullptr;
    IsolatedHost* desktopHosts_[2] = {nullptr, nullptr};  // without, with ads
};

// Base fixture for tests against the JVM host: a clean host before each test and no
// Java exception left pending after it.
class JvmHostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    JvmHost& host() { return JvmHost::shared(); }
};

}  // namespace jvmhost
