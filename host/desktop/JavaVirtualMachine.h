// An embedded Java VM, found and loaded at run time so the launcher also runs on a
// machine without Java: libjvm is opened with dlopen, never linked.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace launcher {

// Where libjvm.so may be, best first: $JAVA_HOME, the JDK the build used, the system's
// default JDK, then any JDK under /usr/lib/jvm. Only existing files are listed.
std::vector<std::string> candidateJvmLibraries(const char* javaHome);

class JavaVirtualMachine {
public:
    // Loads the first libjvm that opens and starts a VM with `classPath` and the system
    // properties given ("name=value"). Null (and one log line saying why) when no VM can
    // be started.
    static JavaVirtualMachine* start(const std::string& classPath,
                                     const std::vector<std::string>& systemProperties = {});
    JavaVirtualMachine(const JavaVirtualMachine&) = delete;
    JavaVirtualMachine& operator=(const JavaVirtualMachine&) = delete;

    JavaVM* vm() const { return vm_; }
    JNIEnv* mainThreadEnvironment() const { return env_; }
    const std::string& libraryPath() const { return libraryPath_; }

private:
    JavaVirtualMachine() = default;

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    std::string libraryPath_;
};

}  // namespace launcher
