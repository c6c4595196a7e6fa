// The application as the platform sees it: one object per process that the platform
// launches once, then tells when it goes to the background and comes back.
#pragma once

namespace engine {

class Application {
public:
    // The one application, or null before the platform has created it.
    static Application* shared();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Launches the application: applicationDidFinishLaunching runs on the first call only.
    // Returns 0, as a process exit status, whatever the launch returned.
    int run();
    bool hasLaunched() const { return launched_; }

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

protected:
    // Becomes the shared application; a second one is a platform fault and asserts.
    Application();
    // Never called while the process lives in practice; clears the shared pointer.
    virtual ~Application();

private:
    bool launched_ = false;
};

}  // namespace engine
