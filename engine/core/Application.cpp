// The process-wide application pointer and the once-only launch.
#include "engine/core/Application.h"

#include <cassert>

#include "engine/base/MainThread.h"
#include "engine/platform/MemoryPolicy.h"

namespace engine {
namespace {

Application* sharedApplication = nullptr;

}  // namespace

Application* Application::shared() {
    return sharedApplication;
}

Application::Application() {
    assert(!sharedApplication && "create the application once; reach it with shared()");
    sharedApplication = this;
    recordMainThread();  // the platform makes the application on the thread that runs frames
}

Application::~Application() {
    if (sharedApplication == this) sharedApplication = nullptr;
}

int Application::run() {
    if (launched_) return 0;
    launched_ = true;
    returnLargeBlocksToTheSystem();
    applicationDidFinishLaunching();
    return 0;
}

}  // namespace engine
