// The launcher's frame loop. Each frame: window events (window mode), the script's due
// commands, the host's tick, one director step, then the shots asked for. Headless frames
// are a fixed 1/60 s so a scripted run repeats exactly; the window runs in real time.
#include "GameRun.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>

#include "Child.h"
#include "DesktopJavaHost.h"
#include "EngineInput.h"
#include "FrameCapture.h"
#include "FrameClock.h"
#include "Monkey.h"
#include "ProcessMemory.h"
#include "ScriptRunner.h"
#include "SessionOutput.h"
#include "SessionRecorder.h"
#include "WindowFit.h"
#include "config/PelkoGRPServer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Arc4Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/DrawingSurface.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "host/NativeEntryPoints.h"
#include "promo/PlayGameScene.h"
#include "safety/ExitGuard.h"
#include "screens/MainMenuScene.h"

namespace launcher {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitNoDisplay = 2;  // as a bad command line: the run cannot start as asked
constexpr const char* kNoDisplay =
    "no display to show the window: run with --headless, or start a display";
// SDL's video drivers that draw into memory only: a window there is one nobody sees.
constexpr const char* kInvisibleVideoDrivers[] = {"offscreen", "dummy"};
constexpr const char* kGameLogName = "game.log";
constexpr double kTimeToleranceSeconds = 1e-6;  // "--seconds 3" is exactly 180 frames
// How long a headless frame waits for the network: far more than a local server takes to
// answer, far less than a frozen frame. A transfer still running then is answered in a
// later frame, so a silent or trickling server cannot hold game time back.
constexpr double kHeadlessNetworkWaitSeconds = 0.05;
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
    // The largest anonymous memory seen between two frames: what the game keeps, without
    // the spikes inside a frame or the file pages the machine happens to have resident.
    long peakAnonymousKilobytes = 0;

    void print(std::FILE* out) const {
        std::fprintf(out, "timings: start-up %.1f ms, %llu frames, mean %.2f ms, longest %.2f ms\n",
                     startupSeconds * 1000.0, frames,
                     frames ? totalFrameSeconds * 1000.0 / static_cast<double>(frames) : 0.0,
                     longestFrameSeconds * 1000.0);
        std::fprintf(out, "timings: first frame (splash) %.1f ms", firstFrameSeconds * 1000.0);
        if (playSceneSeconds < 0) {
            std::fprintf(out, ", play scene not reached\n");
        } else {
            std::fprintf(out, ", play scene %.1f ms (%.2f s of game time)\n",
                         playSceneSeconds * 1000.0, playSceneGameSeconds);
        }
        std::fprintf(out,
                     "timings: monotonic clock at first frame (splash) %.6f s, main menu %.6f s "
                     "(%.2f s of game time)\n",
                     firstFrameMonotonicSeconds, mainMenuMonotonicSeconds, mainMenuGameSeconds);
        std::fprintf(out,
                     "timings: monotonic clock at run start %.6f s, renderer %.6f s, host %.6f s, "
                     "library launched %.6f s\n",
                     runStartedMonotonicSeconds, rendererReadyMonotonicSeconds,
                     hostReadyMonotonicSeconds, launchedMonotonicSeconds);
        std::fprintf(out, "timings: anonymous memory between frames, largest %ld kB\n",
                     peakAnonymousKilobytes);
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
    if (error) warn("cannot create %s: %s", path.c_str(), error.message().c_str());
    return !error;
}

bool hasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
}

bool isInvisibleVideoDriver(const char* driver) {
    for (const char* invisible : kInvisibleVideoDrivers)
        if (driver && std::strcmp(driver, invisible) == 0) return true;
    return false;
}

// The seed of the game's random choices: the one asked for, the autoplayer's, or for a
// recording one of its own (written into the script), since a replay must choose alike.
std::optional<std::uint32_t> gameSeed(const LaunchOptions& options) {
    if (options.seed) return options.seed;
    if (options.monkeySeed) return options.monkeySeed;
    if (options.childSeed) return options.childSeed;
    if (!options.recordPath.empty()) return std::random_device()();
    return std::nullopt;
}

// The options besides size and seed that a replay of a recording must repeat.
std::string replayArguments(const LaunchOptions& options) {
    std::string arguments = std::string(" --ads ") + adsModeName(options.ads);
    if (options.offline) arguments += " --offline";
    if (options.signedIn) arguments += " --signed-in";
    if (!options.serverUrl.empty()) arguments += " --server " + options.serverUrl;
    if (!options.parentalGate) arguments += " --parental-gate off";
    return arguments;
}

void toggleFullscreen(SDL_Window* window) {
    const bool fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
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
    ExitGuard::setGateOn(options.parentalGate);
}

// Window events: the mouse is one finger, Escape and Backspace are the back key, F11
// switches fullscreen, minimising the window is the activity going to the background, and
// a window of a new size shows the launch frame fitted into it. False on quit.
bool handleWindowEvents(EngineInput& input, engine::SdlRenderer& renderer,
                        engine::Size launchFramePixels) {
    SDL_Window* window = renderer.sdlWindow();
    auto mouse = [&input](int x, int y) {
        return input.framePointOfMouse({static_cast<float>(x), static_cast<float>(y)});
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.fingerDown(mouse(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                input.fingerMove(mouse(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.fingerUp(mouse(event.button.x, event.button.y));
                break;
            case SDL_KEYDOWN:
                if (!event.key.repeat && event.key.keysym.sym == SDLK_F11 && window)
                    toggleFullscreen(window);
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
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    fitFrameToWindow(renderer, input, launchFramePixels);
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
    if (!options.headless && !hasDisplay()) {
        warn("%s", kNoDisplay);
        return kExitNoDisplay;
    }
    FrameTimings timings;
    timings.runStartedMonotonicSeconds = monotonicSeconds();
    const std::string shotsDirectory =
        options.shotsDirectory.empty() ? std::string(".") : options.shotsDirectory;
    if (!makeDirectory(options.dataDirectory) || !makeDirectory(shotsDirectory))
        return kExitFailure;
    const std::string gameLogPath = options.dataDirectory + "/" + kGameLogName;
    if (!options.headless && !options.verbose) {
        std::string error;
        if (!quietOutputInto(gameLogPath, error))
            warn("cannot write %s (%s): the game's log stays here", gameLogPath.c_str(),
                 error.c_str());
    }

    FrameClock clock(!options.headless);
    setUpEngine(options);
    // An autoplayer's run or a recording repeats only if the game's own random choices do too.
    const std::optional<std::uint32_t> seed = gameSeed(options);
    if (seed) engine::seedArc4random(*seed);

    // Headless runs read no events, so SDL must not turn Ctrl+C into a quit event that
    // nobody reads: the signals keep their usual effect and end the run.
    if (options.headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const engine::Size frameSize(static_cast<float>(options.frameWidthPixels),
                                 static_cast<float>(options.frameHeightPixels));
    std::unique_ptr<engine::SdlRenderer> renderer =
        options.headless ? engine::SdlRenderer::createHeadless(frameSize)
                         : engine::SdlRenderer::createWindow(frameSize);
    if (!renderer) {
        warn("no %s to draw into", options.headless ? "headless target" : "window");
        return kExitFailure;
    }
    // Without a display SDL falls back to a driver that draws into memory.
    if (!options.headless && isInvisibleVideoDriver(SDL_GetCurrentVideoDriver())) {
        warn("%s", kNoDisplay);
        return kExitNoDisplay;
    }
    // The surface's size is what the window really got (a tiling window manager may give
    // another than asked), in pixels, as a phone's surface reports it. It stays the game's
    // frame: a window resized later shows it fitted (fitFrameToWindow).
    const engine::Size surfacePixels = renderer->framePixelSize();
    const int surfaceWidth = static_cast<int>(surfacePixels.width);
    const int surfaceHeight = static_cast<int>(surfacePixels.height);
    engine::DrawingSurface::shared().setRenderer(renderer.get());
    timings.rendererReadyMonotonicSeconds = monotonicSeconds();

    // Opened before the game starts, so a recording that cannot be written stops the run
    // before anything happens.
    SessionRecorder recorder;
    if (!options.recordPath.empty()) {
        std::string error;
        const RecordingConditions conditions{surfaceWidth, surfaceHeight, *seed,
                                             replayArguments(options), options.dataDirectory};
        if (!recorder.open(options.recordPath, conditions, error)) {
            warn("cannot record into %s: %s", options.recordPath.c_str(), error.c_str());
            return kExitFailure;
        }
    }

    std::unique_ptr<DesktopJavaHost> host = DesktopJavaHost::start(options);
    timings.hostReadyMonotonicSeconds = monotonicSeconds();

    // The surface is created: the library launches, as on a phone.
    Java_org_plumcrest_engine_EngineRenderer_nativeInit(nullptr, nullptr, surfaceWidth,
                                                        surfaceHeight);
    timings.launchedMonotonicSeconds = monotonicSeconds();
    engine::Director& director = engine::Director::shared();
    director.setDrawEveryFrame(options.draw == DrawMode::All);

    EngineInput input(director.frameSize());
    if (recorder.isOpen()) input.setObserver(&recorder);
    ScriptRunner runner(std::move(script), input);
    std::unique_ptr<Autoplayer> player;
    if (options.monkeySeed) player = std::make_unique<Monkey>(*options.monkeySeed, input);
    if (options.childSeed) player = std::make_unique<Child>(*options.childSeed, input);
    timings.startupSeconds = clock.wallSeconds();
    double steppedSeconds = 0;
    int exitStatus = 0;

    for (bool running = true; running;) {
        const double frameSeconds = clock.nextFrameSeconds();
        const double frameStart = clock.wallSeconds();
        recorder.startFrame(steppedSeconds);
        if (!options.headless && !handleWindowEvents(input, *renderer, surfacePixels)) break;

        const ScriptRunner::Status status = options.scriptPath.empty()
                                                ? ScriptRunner::Status::Running
                                                : runner.runFrame(frameSeconds);
        if (player) player->runFrame(frameSeconds);
        const std::vector<std::string> shots = input.takeRequestedShots();
        if (host) host->tick(director.totalSeconds());
        // Simulated time has no network delay: a transfer that finishes within the wait is
        // answered before the next frame, so a headless run against a working server
        // repeats exactly.
        if (options.headless)
            engine::HttpClient::shared().waitUntilIdle(kHeadlessNetworkWaitSeconds);
        director.step(frameSeconds);
        steppedSeconds += frameSeconds;
        if (player) {
            player->observe(director.totalSeconds());
            if (player->hasFailed()) running = false;
        }

        for (const std::string& shot : shots) {
            const std::string path = shotsDirectory + "/" + shot;
            if (!saveShownFrameAsPng(path)) {
                warn("could not save the shot %s", path.c_str());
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
        // Nor does it leave the picture workers the time a device's frames would: they
        // finish what they began before the next frame, outside its timing, as between a
        // device's frames, so that a run's memory repeats exactly too.
        if (options.headless) engine::TextureCache::shared().waitForPreloads();
        if (options.timings) {
            timings.peakAnonymousKilobytes =
                std::max(timings.peakAnonymousKilobytes, anonymousResidentKilobytes());
        }
    }

    // A photo taken in the last frames is still being written: the gallery gets it whole.
    finishPhotoWrites();
    if (!options.recordPath.empty()) {
        if (recorder.finish()) {
            std::fprintf(terminal(), "plumcrest: recorded %llu script lines into %s\n",
                         recorder.commandCount(), options.recordPath.c_str());
        } else {
            warn("could not write the recording %s", options.recordPath.c_str());
            exitStatus = kExitFailure;
        }
    }
    if (isOutputQuiet())
        std::fprintf(terminal(), "plumcrest: played %.0f s; the game's log is in %s\n",
                     steppedSeconds, gameLogPath.c_str());
    // On the terminal, where a quiet window session keeps its summary.
    if (options.timings) timings.print(isOutputQuiet() ? terminal() : stdout);
    if (player) {
        player->printReport(director.totalSeconds(), timings.longestFrameSeconds);
        if (player->hasFailed()) exitStatus = kExitFailure;
    }
    return exitStatus;
}

}  // namespace launcher
