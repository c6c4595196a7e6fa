// Finding libjvm.so and starting the VM through its invocation interface. The VM lives
// until the process ends: a JVM cannot be started twice in one process.
#include "JavaVirtualMachine.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"

namespace launcher {
namespace {

// Collects libjvm.so paths in order of preference, then tries them in turn until one opens and
// exports JNI_CreateJavaVM. A library that fails either test is logged and passed over, but once a
// VM has been asked to start, its result is final, good or bad. The caller gets an object holding
// the VM and the JNI environment of the calling thread, or null.
constexpr const char* kJvmInsideJdk = "lib/server/libjvm.so";
constexpr const char* kSystemJvmFolder = "/usr/lib/jvm";
constexpr const char* kSystemDefaultJdk = "/usr/lib/jvm/default-java";
#ifdef PLUMCREST_BUILD_JAVA_HOME
constexpr const char* kBuildJdk = PLUMCREST_BUILD_JAVA_HOME;  // the JDK that compiled the jar
#else
constexpr const char* kBuildJdk = "";
#endif

using CreateJavaVmFunction = jint (*)(JavaVM**, void**, void*);

void addIfPresent(std::vector<std::string>& paths, const std::filesystem::path& jdk) {
    if (jdk.empty()) return;
    std::error_code error;
    // Resolving links first means that default-java and the JDK folder it points to give the same
    // path, so the duplicate test below keeps one.
    const auto library = std::filesystem::weakly_canonical(jdk / kJvmInsideJdk, error);
    if (error || !std::filesystem::is_regular_file(library, error)) return;
    if (std::find(paths.begin(), paths.end(), library.string()) == paths.end())
        paths.push_back(library.string());
}

}  // namespace

std::vector<std::string> candidateJvmLibraries(const char* javaHome) {
    std::vector<std::string> paths;
    if (javaHome && *javaHome) addIfPresent(paths, javaHome);
    addIfPresent(paths, kBuildJdk);
    addIfPresent(paths, kSystemDefaultJdk);
    std::error_code error;
    std::vector<std::filesystem::path> installed;
    // With the error code, a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(kSystemJvmFolder, error))
        installed.push_back(entry.path());
    std::sort(installed.begin(), installed.end());  // a stable choice between JDKs
    for (const auto& jdk : installed) addIfPresent(paths, jdk);
    return paths;
}

JavaVirtualMachine* JavaVirtualMachine::start(const std::string& classPath,
                                              const std::vector<std::string>& systemProperties) {
    for (const std::string& libraryPath : candidateJvmLibraries(std::getenv("JAVA_HOME"))) {
        // RTLD_NOW resolves the library's symbols here, so one that cannot be loaded fully fails
        // now and the next candidate gets its turn.
        void* library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!library) {
            engine::log("launcher: cannot open %s: %s", libraryPath.c_str(), dlerror());
            continue;
        }
        auto createVm = reinterpret_cast<CreateJavaVmFunction>(dlsym(library, "JNI_CreateJavaVM"));
        if (!createVm) {
            engine::log("launcher: %s has no JNI_CreateJavaVM", libraryPath.c_str());
            continue;
        }
        // -Xrs keeps the VM's hands off the process's signals, which belong to SDL.
        std::vector<std::string> texts = {"-Djava.class.path=" + classPath, "-Xrs",
                                          "-Djava.awt.headless=true"};
        for (const std::string& property : systemProperties) texts.push_back("-D" + property);
        std::vector<JavaVMOption> options;
        // Options hold bare pointers into `texts`, so they are made only after the last push_back;
        // a later one could move the strings.
        for (std::string& text : texts) options.push_back({text.data(), nullptr});
        JavaVMInitArgs arguments{};
        arguments.version = JNI_VERSION_1_8;
        arguments.nOptions = static_cast<jint>(options.size());
        arguments.options = options.data();
        // An option the VM does not know makes the start fail instead of being dropped silently.
        arguments.ignoreUnrecognized = JNI_FALSE;

        auto* machine = new JavaVirtualMachine();
        void* env = nullptr;
        if (createVm(&machine->vm_, &env, &arguments) != JNI_OK) {
            engine::log("launcher: the Java VM in %s did not start", libraryPath.c_str());
            delete machine;
            // A failed start may leave the VM half made; another libjvm is no safer.
            return nullptr;
        }
        // A JNIEnv belongs to one thread: this one may be used only on the thread that called
        // start().
        machine->env_ = static_cast<JNIEnv*>(env);
        machine->libraryPath_ = libraryPath;
        return machine;
    }
    engine::log("launcher: no Java VM found (set JAVA_HOME); running without a host");
    return nullptr;
}

}  // namespace launcher
