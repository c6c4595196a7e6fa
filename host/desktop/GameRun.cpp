// The launcher's frame loop. Each frame: window events (window mode), the script's due
// commands, the host's tick, one director step, then the shots asked for. Headless frames
// are a fixed 1/60 s so a scripted run repeats exactly; the window runs in real time.
#include "GameRun.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "DesktopJavaHost.h"
#include "EngineInput.h"
#include "FrameCapture.h"
#include "FrameClock.h"
#include "MainMenuScene.h"
#include "Monkey.h"
#include "NativeEntryPoints.h"
#include "PelkoGRPServer.h"
#include "PlayGameScene.h"
#include "ScriptRunner.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Arc4Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/DrawingSurface.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"

namespace launcher {
namespace {

constexpr int kExitFailure = 1;
constexpr double kTimeToleranceSeconds = 1e-6;  // "--seconds 3" is exactly 180 frames
#ifdef PLUMCREST_RESOURCE_DIR
constexpr const char* kResourceRoot = PLUMCREST_RESOURCE_DIR;
#else
constexpr const char* kResourceRoot = "Resources";
#endif

struct FrameTimings {
    double startupSeconds = 0;
    double longestFrameSeconds = 0;
    double totalFrameSeconds = 0;
    unsigned long long frames = 0;
    // Wall time from the start to the end of the first frame (the splash's), and to the
    // first frame showing the promotional play scene with the game time it took.
    double firstFrameSeconds = -1;
    double playSceneSeconds = -1;
    double playSceneGameSeconds = -1;
    // The same moments by the monotonic clock, which another process can compare with the
    // moment it started this one; and the main menu's first frame with its game time.
    double firstFrameMonotonicSeconds = -1;
    double mainMenuMonotonicSeconds = -1;
    double mainMenuGameSeconds = -1;
    // Where the start-up goes, by the monotonic clock: the run began (the process and its
    // libraries are loaded), the drawing target is open (SDL and GL), the Java host is up
    // (the VM and its classes), and the library has launched its first scene.
    double runStartedMonotonicSeconds = -1;
    double rendererReadyMonotonicSeconds = -1;
    double hostReadyMonotonicSeconds = -1;
    double launchedMonotonicSeconds = -1;

    void print() const {
        std::printf("timings: start-up %.1f ms, %llu frames, mean %.2f ms, longest %.2f ms\n",
                    startupSeconds * 1000.0, frames,
                    frames ? totalFrameSeconds * 1000.0 / static_cast<double>(frames) : 0.0,
                    longestFrameSeconds * 1000.0);
        std::printf("timings: first frame (splash) %.1f ms", firstFrameSeconds * 1000.0);
        if (playSceneSeconds < 0) {
            std::printf(", play scene not reached\n");
        } else {
            std::printf(", play scene %.1f ms (%.2f s of game time)\n", playSceneSeconds * 1000.0,
                        playSceneGameSeconds);
        }
        std::printf(
            "timings: monotonic clock at first frame (splash) %.6f s, main menu %.6f s "
            "(%.2f s of game time)\n",
            firstFrameMonotonicSeconds, mainMenuMonotonicSeconds, mainMenuGameSeconds);
        std::printf(
            "timings: monotonic clock at run start %.6f s, renderer %.6f s, host %.6f s, "
            "library launched %.6f s\n",
            runStartedMonotonicSeconds, rendererReadyMonotonicSeconds, hostReadyMonotonicSeconds,
            launchedMonotonicSeconds);
    }
};

// Whether the running scene is the promotional play scene (not a transition towards it).
template <typename Layer>
bool shows(const engine::Director& director) {
    const engine::Scene* scene = director.runningScene();
    if (!scene) return false;
    for (const engine::Node* child : scene->children()) {
        if (dynamic_cast<const Layer*>(child)) return true;
    }
    return false;
}

double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool makeDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        std::fprintf(stderr, "plumcrest: cannot create %s: %s\n", path.c_str(),
                     error.message().c_str());
    return !error;
}

void setUpEngine(const LaunchOptions& options) {
    engine::FileSystem& files = engine::FileSystem::shared();
    files.setResourceRoot(kResourceRoot);
    files.setWritablePath(options.dataDirectory);
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // A headless run has no one listening: the recorder keeps the requests instead.
    if (options.headless) {
        audio.useRecordingBackend();
    } else {
        audio.useDeviceBackend();
    }
    audio.setMuted(options.mute);
    engine::SettingsStore::shared().openInWritableDirectory();
    // A headless run has no one to close a box: it is logged and recorded instead.
    engine::setMessageBoxesUseWindows(!options.headless);
    if (!options.serverUrl.empty()) PelkoGRPServer::instance()->setServerBaseUrl(options.serverUrl);
}

// Window events: the mouse is one finger, Escape and Backspace are the back key, and
// minimising the window is the activity going to the background. False on quit.
bool handleWindowEvents(EngineInput& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.fingerDown(
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
                break;
            case SDL_MOUSEMOTION:
                input.fingerMove(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.fingerUp(
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
                break;
            case SDL_KEYDOWN:
                if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE ||
                                          event.key.keysym.sym == SDLK_BACKSPACE ||
                                          event.key.keysym.sym == SDLK_AC_BACK)) {
                    input.backKey();
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    Java_org_plumcrest_engine_EngineRenderer_nativeOnPause(nullptr, nullptr);
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    Java_org_plumcrest_engine_EngineRenderer_nativeOnResume(nullptr, nullptr);
                }
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace

int runGame(const LaunchOptions& options, std::vector<ScriptCommand> script) {
    FrameTimings timings;
    timings.runStartedMonotonicSeconds = monotonicSeconds();
    const std::string shotsDirectory =
        options.shotsDirectory.empty() ? std::string(".") : options.shotsDirectory;
    if (!makeDirectory(options.dataDirectory) || !makeDirectory(shotsDirectory))
        return kExitFailure;

    FrameClock clock(!options.headless);
    setUpEngine(options);
    // A monkey run repeats only if the game's own random choices do too.
    if (options.seed || options.monkeySeed)
        engine::seedArc4random(options.seed ? *options.seed : *options.monkeySeed);

    // Headless runs read no events, so SDL must not turn Ctrl+C into a quit event that
    // nobody reads: the signals keep their usual effect and end the run.
    if (options.headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const engine::Size frameSize(static_cast<float>(options.frameWidthPixels),
                                 static_cast<float>(options.frameHeightPixels));
    std::unique_ptr<engine::SdlRenderer> renderer =
        options.headless ? engine::SdlRenderer::createHeadless(frameSize)
                         : engine::SdlRenderer::createWindow(frameSize);
    if (!renderer) {
        std::fprintf(stderr, "plumcrest: no %s to draw into\n",
                     options.headless ? "headless target" : "window");
        return kExitFailure;
    }
    // The surface's size is what the window really got (a tiling window manager may give
    // another than asked), in pixels, as a phone's surface reports it. Resized later, the
    // window shows that frame scaled, and SDL maps the mouse back into it.
    const engine::Size surfacePixels = renderer->framePixelSize();
    const int surfaceWidth = static_cast<int>(surfacePixels.width);
    const int surfaceHeight = static_cast<int>(surfacePixels.height);
    if (!options.headless)
        SDL_RenderSetLogicalSize(renderer->sdlRenderer(), surfaceWidth, surfaceHeight);
    engine::DrawingSurface::shared().setRenderer(renderer.get());
    timings.rendererReadyMonotonicSeconds = monotonicSeconds();

    std::unique_ptr<DesktopJavaHost> host = DesktopJavaHost::start(options);
    timings.hostReadyMonotonicSeconds = monotonicSeconds();

    // The surface is created: the library launches, as on a phone.
    Java_org_plumcrest_engine_EngineRenderer_nativeInit(nullptr, nullptr, surfaceWidth,
                                                        surfaceHeight);
    timings.launchedMonotonicSeconds = monotonicSeconds();
    engine::Director& director = engine::Director::shared();
    director.setDrawEveryFrame(options.draw == DrawMode::All);

    EngineInput input(director.frameSize());
    ScriptRunner runner(std::move(script), input);
    std::unique_ptr<Monkey> monkey =
        options.monkeySeed ? std::make_unique<Monkey>(*options.monkeySeed, input) : nullptr;
    timings.startupSeconds = clock.wallSeconds();
    double steppedSeconds = 0;
    int exitStatus = 0;

    for (bool running = true; running;) {
        const double frameSeconds = clock.nextFrameSeconds();
        const double frameStart = clock.wallSeconds();
        if (!options.headless && !handleWindowEvents(input)) break;

        const ScriptRunner::Status status = options.scriptPath.empty()
                                                ? ScriptRunner::Status::Running
                                                : runner.runFrame(frameSeconds);
        if (monkey) monkey->runFrame(frameSeconds);
        const std::vector<std::string> shots = input.takeRequestedShots();
        if (host) host->tick(director.totalSeconds());
        // Simulated time has no network delay: a transfer started in one frame is answered
        // before the next, so a headless run repeats exactly whatever the network takes.
        if (options.headless) engine::HttpClient::shared().waitUntilIdle();
        director.step(frameSeconds);
        steppedSeconds += frameSeconds;
        if (monkey) {
            monkey->observe(director.totalSeconds());
            if (monkey->hasFailed()) running = false;
        }

        for (const std::string& shot : shots) {
            const std::string path = shotsDirectory + "/" + shot;
            if (!saveShownFrameAsPng(path)) {
                std::fprintf(stderr, "plumcrest: could not save the shot %s\n", path.c_str());
                exitStatus = kExitFailure;
                running = false;
            }
        }
        if (status != ScriptRunner::Status::Running || director.hasEnded()) running = false;
        if (options.stopAfterSeconds &&
            steppedSeconds + kTimeToleranceSeconds >= *options.stopAfterSeconds) {
            running = false;
        }

        if (timings.firstFrameSeconds < 0) {
            timings.firstFrameSeconds = clock.wallSeconds();
            timings.firstFrameMonotonicSeconds = monotonicSeconds();
        }
        if (timings.mainMenuMonotonicSeconds < 0 && shows<MainMenuScene>(director)) {
            timings.mainMenuMonotonicSeconds = monotonicSeconds();
            timings.mainMenuGameSeconds = director.totalSeconds();
        }
        if (timings.playSceneSeconds < 0 && shows<PlayGameScene>(director)) {
            timings.playSceneSeconds = clock.wallSeconds();
            timings.playSceneGameSeconds = director.totalSeconds();
        }
        const double frameWork = clock.wallSeconds() - frameStart;
        timings.totalFrameSeconds += frameWork;
        timings.longestFrameSeconds = std::max(timings.longestFrameSeconds, frameWork);
        ++timings.frames;
    }

    // A photo taken in the last frames is still being written: the gallery gets it whole.
    finishPhotoWrites();
    if (options.timings) timings.print();
    if (monkey) {
        monkey->printReport(director.totalSeconds(), timings.longestFrameSeconds);
        if (monkey->hasFailed()) exitStatus = kExitFailure;
    }
    return exitStatus;
}

}  // namespace launcher
