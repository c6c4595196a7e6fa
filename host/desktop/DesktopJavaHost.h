// The desktop Java host in an embedded VM: started with the host jar on the class path,
// handed to the library as an Android host would (JNI_OnLoad, natives bound), configured
// from the launcher's options and ticked once a frame with the game's time.
#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "JavaVirtualMachine.h"
#include "LaunchOptions.h"

namespace launcher {

class DesktopJavaHost {
public:
    // Null (with a log line) when there is no VM or no host jar: the game then runs with
    // no host and every bridge returns its default.
    static std::unique_ptr<DesktopJavaHost> start(const LaunchOptions& options);

    // Lets the host's timers and queued callbacks move on to `gameSeconds`.
    void tick(double gameSeconds);

private:
    explicit DesktopJavaHost(JavaVirtualMachine* machine) : machine_(machine) {}
    bool configure(const LaunchOptions& options);

    JavaVirtualMachine* machine_;  // lives until the process ends
    jclass hostClass_ = nullptr;   // global reference
    jmethodID tickMethod_ = nullptr;
};

// The host jar for the ads mode: the one without ad SDK methods for --ads off, else the
// full one; $PLUMCREST_HOST_JAR, when set, replaces either.
std::string hostJarPath(AdsMode ads);

}  // namespace launcher
