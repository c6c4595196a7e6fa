// The launcher's frame loop. Each frame: window events (window mode), the script's due
// commands, the host's tick, one director step, then the shots asked for. Headless frames
// are a fixed 1/60 s so a scripted run repeats exactly; the window runs in real time.
#include "GameRun.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>

#include "DesktopJavaHost.h"
#include "EngineInput.h"
#include "FrameCapture.h"
#include "FrameClock.h"
#include "ProcessMemory.h"
#include "RunTimings.h"
#include "ScriptRunner.h"
#include "SessionOutput.h"
#include "SessionRecorder.h"
#include "WindowEvents.h"
#include "WindowFit.h"
#include "app/AppDelegate.h"
#include "autoplay/Child.h"
#include "autoplay/Monkey.h"
#include "autoplay/SceneInspection.h"
#include "config/PelkoGRPServer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Arc4Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SoundLog.h"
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

// One run from its set-up to its finish. The members are in the order they come up, so
// they go down in the reverse: the player, the script and the input before the host, the
// host before the recording and the drawing target.
class GameRun {
public:
    GameRun(const LaunchOptions& options, std::vector<ScriptCommand> script)
        : options_(options), script_(std::move(script)), clock_(!options.headless) {}
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Folders, engine, drawing target, recording and host, then the library's launch: the
    // exit status when the run cannot start, nothing when it is ready for its first frame.
    std::optional<int> setUp();
    // One frame: window events, the script's and the player's input, the host's tick, one
    // director step, the shots asked for. False once the run is over.
    bool runFrame();
    // After the last frame: photos and the recording written, the summaries printed; the
    // exit status.
    int finish();

private:
    bool prepareFolders();
    std::optional<int> openDrawingTarget();
    bool openRecording();
    bool openSoundLog();
    void launchLibrary();
    void stepGame(double frameSeconds);
    bool saveShots(const std::vector<std::string>& shots);
    bool hasReachedItsEnd(ScriptRunner::Status status) const;
    void noteFrame(double frameStartSeconds);

    const LaunchOptions& options_;
    std::vector<ScriptCommand> script_;  // handed to the script runner at the launch
    RunTimings timings_;
    std::string shotsDirectory_;
    std::string gameLogPath_;
    FrameClock clock_;
    std::optional<std::uint32_t> seed_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    engine::Size surfacePixels_;
    engine::Size launchFramePixels_;
    SessionRecorder recorder_;
    std::unique_ptr<engine::SoundLog> soundLog_;
    std::unique_ptr<DesktopJavaHost> host_;
    engine::Director* director_ = nullptr;
    std::unique_ptr<EngineInput> input_;
    std::unique_ptr<ScriptRunner> runner_;
    std::unique_ptr<Autoplayer> player_;
    double steppedSeconds_ = 0;
    int exitStatus_ = 0;
};

std::optional<int> GameRun::setUp() {
    if (!options_.headless && !hasDisplay()) {
        warn("%s", kNoDisplay);
        return kExitNoDisplay;
    }
    timings_.runStartedMonotonicSeconds = monotonicSeconds();
    if (!prepareFolders()) return kExitFailure;
    setUpEngine(options_);
    // An autoplayer's run or a recording repeats only if the game's own random choices do too.
    seed_ = gameSeed(options_);
    if (seed_) engine::seedArc4random(*seed_);
    if (const std::optional<int> failed = openDrawingTarget()) return failed;
    timings_.rendererReadyMonotonicSeconds = monotonicSeconds();
    // Opened before the game starts, so a recording that cannot be written stops the run
    // before anything happens.
    if (!openRecording() || !openSoundLog()) return kExitFailure;
    host_ = DesktopJavaHost::start(options_);
    timings_.hostReadyMonotonicSeconds = monotonicSeconds();
    launchLibrary();
    timings_.startupSeconds = clock_.wallSeconds();
    return std::nullopt;
}

bool GameRun::prepareFolders() {
    shotsDirectory_ = options_.shotsDirectory.empty() ? std::string(".") : options_.shotsDirectory;
    if (!makeDirectory(options_.dataDirectory) || !makeDirectory(shotsDirectory_)) return false;
    gameLogPath_ = options_.dataDirectory + "/" + kGameLogName;
    if (!options_.headless && !options_.verbose) {
        std::string error;
        if (!quietOutputInto(gameLogPath_, error))
            warn("cannot write %s (%s): the game's log stays here", gameLogPath_.c_str(),
                 error.c_str());
    }
    return true;
}

std::optional<int> GameRun::openDrawingTarget() {
    // Headless runs read no events, so SDL must not turn Ctrl+C into a quit event that
    // nobody reads: the signals keep their usual effect and end the run.
    if (options_.headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const engine::Size frameSize(static_cast<float>(options_.frameWidthPixels),
                                 static_cast<float>(options_.frameHeightPixels));
    renderer_ = options_.headless ? engine::SdlRenderer::createHeadless(frameSize)
                                  : engine::SdlRenderer::createWindow(frameSize);
    if (!renderer_) {
        warn("no %s to draw into", options_.headless ? "headless target" : "window");
        return kExitFailure;
    }
    // Without a display SDL falls back to a driver that draws into memory.
    if (!options_.headless && isInvisibleVideoDriver(SDL_GetCurrentVideoDriver())) {
        warn("%s", kNoDisplay);
        return kExitNoDisplay;
    }
    // The surface's size is what the window really got (a tiling window manager may give
    // another than asked), in pixels, as a phone's surface reports it. The game's frame is
    // the surface, or on a surface taller than the design frame one of the design's shape
    // fitted into it; it stays: a window resized later shows it fitted (fitFrameToWindow).
    surfacePixels_ = renderer_->framePixelSize();
    launchFramePixels_ = launchFrameForSurface(
        surfacePixels_, {AppDelegate::kDesignFrameWidth, AppDelegate::kDesignFrameHeight});
    engine::DrawingSurface::shared().setRenderer(renderer_.get());
    return std::nullopt;
}

bool GameRun::openRecording() {
    if (options_.recordPath.empty()) return true;
    std::string error;
    const RecordingConditions conditions{static_cast<int>(surfacePixels_.width),
                                         static_cast<int>(surfacePixels_.height), *seed_,
                                         replayArguments(options_), options_.dataDirectory};
    if (recorder_.open(options_.recordPath, conditions, error)) return true;
    warn("cannot record into %s: %s", options_.recordPath.c_str(), error.c_str());
    return false;
}

bool GameRun::openSoundLog() {
    if (options_.soundLogPath.empty()) return true;
    std::string error;
    // Stamped with the director's game time: the clock of the script's waits and the host.
    soundLog_ = engine::SoundLog::open(
        options_.soundLogPath, [] { return engine::Director::shared().totalSeconds(); }, error);
    if (!soundLog_) {
        warn("cannot write the sound log %s: %s", options_.soundLogPath.c_str(), error.c_str());
        return false;
    }
    engine::AudioEngine::shared().setSoundLog(soundLog_.get());
    return true;
}

// The surface is created: the library launches, as on a phone; then come the input, the
// script and the player that feed it.
void GameRun::launchLibrary() {
    Java_org_plumcrest_engine_EngineRenderer_nativeInit(
        nullptr, nullptr, static_cast<int>(launchFramePixels_.width),
        static_cast<int>(launchFramePixels_.height));
    timings_.launchedMonotonicSeconds = monotonicSeconds();
    director_ = &engine::Director::shared();
    director_->setDrawEveryFrame(options_.draw == DrawMode::All);

    input_ = std::make_unique<EngineInput>(director_->frameSize());
    if (launchFramePixels_ != surfacePixels_)
        fitFrameToWindow(*renderer_, *input_, launchFramePixels_);
    if (recorder_.isOpen()) input_->setObserver(&recorder_);
    runner_ = std::make_unique<ScriptRunner>(std::move(script_), *input_);
    if (options_.monkeySeed) player_ = std::make_unique<Monkey>(*options_.monkeySeed, *input_);
    if (options_.childSeed) player_ = std::make_unique<Child>(*options_.childSeed, *input_);
}

bool GameRun::runFrame() {
    const double frameSeconds = clock_.nextFrameSeconds();
    const double frameStartSeconds = clock_.wallSeconds();
    recorder_.startFrame(steppedSeconds_);
    if (!options_.headless && !handleWindowEvents(*input_, *renderer_, launchFramePixels_))
        return false;

    const ScriptRunner::Status status = options_.scriptPath.empty()
                                            ? ScriptRunner::Status::Running
                                            : runner_->runFrame(frameSeconds);
    if (player_) player_->runFrame(frameSeconds);
    const std::vector<std::string> shots = input_->takeRequestedShots();
    stepGame(frameSeconds);
    bool running = !(player_ && player_->hasFailed());
    if (!saveShots(shots)) running = false;
    if (hasReachedItsEnd(status)) running = false;
    noteFrame(frameStartSeconds);
    return running;
}

// The host's tick, then one director step, which the player watches.
void GameRun::stepGame(double frameSeconds) {
    if (host_) host_->tick(director_->totalSeconds());
    // Simulated time has no network delay: a transfer that finishes within the wait is
    // answered before the next frame, so a headless run against a working server
    // repeats exactly.
    if (options_.headless) engine::HttpClient::shared().waitUntilIdle(kHeadlessNetworkWaitSeconds);
    director_->step(frameSeconds);
    steppedSeconds_ += frameSeconds;
    if (player_) player_->observe(director_->totalSeconds());
}

// False, and the run fails, when a shot cannot be saved.
bool GameRun::saveShots(const std::vector<std::string>& shots) {
    bool saved = true;
    for (const std::string& shot : shots) {
        const std::string path = shotsDirectory_ + "/" + shot;
        if (!saveShownFrameAsPng(path)) {
            warn("could not save the shot %s", path.c_str());
            exitStatus_ = kExitFailure;
            saved = false;
        }
    }
    return saved;
}

// The script is done (or failed), the game ended, or --seconds of game time have passed.
bool GameRun::hasReachedItsEnd(ScriptRunner::Status status) const {
    if (status != ScriptRunner::Status::Running || director_->hasEnded()) return true;
    return options_.stopAfterSeconds &&
           steppedSeconds_ + kTimeToleranceSeconds >= *options_.stopAfterSeconds;
}

// The frame's timings and the first screens' moments; then, between frames, what a
// headless run waits for and the memory the game keeps.
void GameRun::noteFrame(double frameStartSeconds) {
    if (timings_.firstFrameSeconds < 0) {
        timings_.firstFrameSeconds = clock_.wallSeconds();
        timings_.firstFrameMonotonicSeconds = monotonicSeconds();
    }
    if (timings_.mainMenuMonotonicSeconds < 0 && shows<MainMenuScene>(*director_)) {
        timings_.mainMenuMonotonicSeconds = monotonicSeconds();
        timings_.mainMenuGameSeconds = director_->totalSeconds();
    }
    if (timings_.playSceneSeconds < 0 && shows<PlayGameScene>(*director_)) {
        timings_.playSceneSeconds = clock_.wallSeconds();
        timings_.playSceneGameSeconds = director_->totalSeconds();
    }
    timings_.addFrame(clock_.wallSeconds() - frameStartSeconds);
    // A headless frame leaves the picture workers less time than a device's frames would:
    // they finish what they began before the next frame, outside its timing, as between a
    // device's frames, so that a run's memory repeats exactly too.
    if (options_.headless) engine::TextureCache::shared().waitForPreloads();
    if (options_.timings) {
        timings_.peakAnonymousKilobytes =
            std::max(timings_.peakAnonymousKilobytes, anonymousResidentKilobytes());
    }
}

int GameRun::finish() {
    // A photo taken in the last frames is still being written: the gallery gets it whole.
    finishPhotoWrites();
    if (!options_.recordPath.empty()) {
        if (recorder_.finish()) {
            std::fprintf(terminal(), "plumcrest: recorded %llu script lines into %s\n",
                         recorder_.commandCount(), options_.recordPath.c_str());
        } else {
            warn("could not write the recording %s", options_.recordPath.c_str());
            exitStatus_ = kExitFailure;
        }
    }
    if (soundLog_) {
        engine::AudioEngine::shared().setSoundLog(nullptr);
        if (!soundLog_->finish()) {
            warn("could not write the sound log %s", options_.soundLogPath.c_str());
            exitStatus_ = kExitFailure;
        }
    }
    if (isOutputQuiet())
        std::fprintf(terminal(), "plumcrest: played %.0f s; the game's log is in %s\n",
                     steppedSeconds_, gameLogPath_.c_str());
    // On the terminal, where a quiet window session keeps its summary.
    if (options_.timings) timings_.print(isOutputQuiet() ? terminal() : stdout);
    if (player_) {
        player_->printReport(director_->totalSeconds(), timings_.longestFrameSeconds);
        if (player_->hasFailed()) exitStatus_ = kExitFailure;
    }
    return exitStatus_;
}

}  // namespace

int runGame(const LaunchOptions& options, std::vector<ScriptCommand> script) {
    GameRun run(options, std::move(script));
    if (const std::optional<int> failed = run.setUp()) return *failed;
    while (run.runFrame()) {
    }
    return run.finish();
}

}  // namespace launcher
