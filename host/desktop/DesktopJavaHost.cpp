// Starting the desktop Java host. The order is an Android host's: the VM exists, the
// library's JNI_OnLoad receives it, the host classes' natives are bound to the library,
// and only then is the host configured, so no callback can arrive before the library
// has its VM.
#include "DesktopJavaHost.h"

#include <cstdlib>
#include <filesystem>

#include "NativeBinding.h"
#include "engine/base/Log.h"
#include "host/NativeEntryPoints.h"

namespace launcher {
namespace {

#ifdef PLUMCREST_HOST_JAR
constexpr const char* kBuiltHostJar = PLUMCREST_HOST_JAR;
#else
constexpr const char* kBuiltHostJar = "";
#endif
#ifdef PLUMCREST_HOST_NOADS_JAR
constexpr const char* kBuiltHostWithoutAdsJar = PLUMCREST_HOST_NOADS_JAR;
#else
constexpr const char* kBuiltHostWithoutAdsJar = "";
#endif

constexpr const char* kHostJarVariable = "PLUMCREST_HOST_JAR";
constexpr const char* kHeadlessProperty = "plumcrest.headless=true";  // no browser opens
constexpr const char* kEntryClass = "org/plumcrest/engine/EngineActivity";
// In Java order: two strings, two booleans, a string, no result. The variadic call in configure()
// must pass its arguments in exactly this order and these types, since JNI doesn't check them
// against the signature.
constexpr const char* kConfigureSignature =
    "(Ljava/lang/String;Ljava/lang/String;ZZLjava/lang/String;)V";
constexpr const char* kTickSignature = "(D)V";
constexpr const char* kClassesWithNatives[] = {
    "com/pelkoapps/AdNetworks/AdsHandler",
    "com/android/googleplayservices/GameCenter",
    "org/plumcrest/engine/EngineActivity",
    "com/pelkoapps/AdNetworks/ChartboostBridge",
};

// A host exception is the host's fault, not the game's: show it and carry on.
bool reportException(JNIEnv* env) {
    // Most JNI calls are not allowed while an exception is pending, so it is cleared here before
    // the caller makes another. The result tells the caller whether there was one: configure()
    // fails on it, tick() ignores it.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

}  // namespace

std::string hostJarPath(AdsMode ads) {
    const char* override = std::getenv(kHostJarVariable);
    // A variable that is set but empty counts as unset. Otherwise its path wins whatever the ads
    // mode.
    if (override && *override) return override;
    return ads == AdsMode::Off ? kBuiltHostWithoutAdsJar : kBuiltHostJar;
}

std::unique_ptr<DesktopJavaHost> DesktopJavaHost::start(const LaunchOptions& options) {
    const std::string jar = hostJarPath(options.ads);
    std::error_code error;
    // With the error code argument a path that cannot be examined gives false instead of throwing,
    // and a directory is turned down as well.
    if (jar.empty() || !std::filesystem::is_regular_file(jar, error)) {
        engine::log("launcher: no desktop host jar (%s); running without a host", jar.c_str());
        return nullptr;
    }
    std::vector<std::string> properties;
    if (options.headless) properties.push_back(kHeadlessProperty);
    JavaVirtualMachine* machine = JavaVirtualMachine::start(jar, properties);
    if (!machine) return nullptr;
    JNI_OnLoad(machine->vm(), nullptr);
    JNIEnv* env = machine->mainThreadEnvironment();
    for (const char* classPath : kClassesWithNatives) bindNativeMethods(env, classPath);

    // The constructor is private, so std::make_unique cannot reach it. When configure() fails,
    // only this object goes; the VM stays up.
    std::unique_ptr<DesktopJavaHost> host(new DesktopJavaHost(machine));
    if (!host->configure(options)) return nullptr;
    return host;
}

bool DesktopJavaHost::configure(const LaunchOptions& options) {
    JNIEnv* env = machine_->mainThreadEnvironment();
    jclass entry = env->FindClass(kEntryClass);
    jmethodID configureMethod =
        entry ? env->GetStaticMethodID(entry, "configure", kConfigureSignature) : nullptr;
    jmethodID tickMethod = entry ? env->GetStaticMethodID(entry, "tick", kTickSignature) : nullptr;
    if (!configureMethod || !tickMethod) {
        // A failed class or method lookup leaves a Java exception pending, which must not reach
        // later JNI calls.
        reportException(env);
        engine::log("launcher: the host jar has no %s.configure and tick; running without a host",
                    kEntryClass);
        if (entry) env->DeleteLocalRef(entry);
        return false;
    }
    // The global reference keeps the class loaded, and tickMethod_ is valid only as long as it is.
    // The local one is deleted by hand because no return to Java code would release it here.
    hostClass_ = static_cast<jclass>(env->NewGlobalRef(entry));
    env->DeleteLocalRef(entry);
    tickMethod_ = tickMethod;

    jstring dataDirectory = env->NewStringUTF(options.dataDirectory.c_str());
    jstring galleryDirectory = env->NewStringUTF(options.galleryDirectory.c_str());
    jstring adsMode = env->NewStringUTF(adsModeName(options.ads));
    env->CallStaticVoidMethod(hostClass_, configureMethod, dataDirectory, galleryDirectory,
                              static_cast<jboolean>(options.offline),
                              static_cast<jboolean>(options.signedIn), adsMode);
    // The result is kept so that the three strings are released whether or not the call threw.
    const bool failed = reportException(env);
    env->DeleteLocalRef(dataDirectory);
    env->DeleteLocalRef(galleryDirectory);
    env->DeleteLocalRef(adsMode);
    return !failed;
}

// Needs the class and method that configure() stored, which start() ensures before handing out a
// host. `gameSeconds` is the running total, not the frame's length. An exception costs this tick
// only; the next frame calls again.
void DesktopJavaHost::tick(double gameSeconds) {
    JNIEnv* env = machine_->mainThreadEnvironment();
    env->CallStaticVoidMethod(hostClass_, tickMethod_, static_cast<jdouble>(gameSeconds));
    reportException(env);
}

}  // namespace launcher
