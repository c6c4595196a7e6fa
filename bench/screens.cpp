// Cost of every screen of the real game, headless on the GLES2 target at 1024×768 and
// 2048×1536: each play-through script runs in a child process of its own (the library
// launches once per process, as on a phone), and the table pools its frames by screen.
// Also the frames that build a scene, scene build times, the launcher's start-up (JVM
// included) phase by phase, its longest frame over each dish, peak memory with and without
// the JVM beside a bare program that opens only the same drawing target (and the same
// JVM), and the size of Resources/. Run with no arguments (`--size 1024x768` for the
// screens at one size, `--screens-only` for the screens alone); `--one SCRIPT WIDTH
// HEIGHT` and `--bare [JAR]` are the children.
#include <SDL2/SDL.h>
#include <cxxabi.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "EngineInput.h"
#include "InputScript.h"
#include "JavaVirtualMachine.h"
#include "ScriptRunner.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/platform/Arc4Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawingSurface.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "host/NativeEntryPoints.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kPlayScripts[] = {"kitchen_tour", "cake_playthrough", "juice_playthrough",
                                    "noodles_playthrough"};
const char* const kDishScripts[] = {"cake_playthrough", "juice_playthrough", "noodles_playthrough"};
struct FrameSizePixels {
    int width, height;
};
constexpr FrameSizePixels kSizes[] = {{1024, 768}, {2048, 1536}};
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr unsigned kSeed = 7;
// Start-up: the launcher runs the promotional start until the main menu shows.
constexpr const char* kStartUpScript = "kitchen_tour";
constexpr int kStartUpRuns = 5;
// Frames between a scene being asked for and its first drawing: its build, timed apart.
constexpr const char* kBuildingFrames = "(frames building a scene)";
// The first scene comes from the launch, not a replace: the splash's target judges it.
constexpr const char* kLaunchSuffix = " (launch: library start to first frame)";
// Targets on this machine.
constexpr double kEngineP99TargetMs = 1.0;
constexpr double kWholeOverRawTarget = 1.1;
constexpr double kBuildTargetMs = 50.0;
constexpr double kBuildingFrameEngineMaxTargetMs = 8.0;
constexpr double kBuildingFrameWholeP99TargetMs = 16.7;  // one frame at 60 Hz
constexpr double kLongestFrameTargetMs = 33.0;           // two frames at 60 Hz
constexpr double kSplashTargetMs = 120.0;
constexpr double kGameOwnRssTargetMb = 20.0;
constexpr double kPeakRssWithJvmTargetMb = 150.0;
constexpr double kResourcesTargetMb = 25.0;
// The longest frame is the best of this many runs of each dish (the machine is shared).
constexpr int kLongestFrameRuns = 3;
// The bare baseline draws this many empty frames, so the driver has made its buffers.
constexpr int kBareFrames = 60;
#ifdef PLUMCREST_HOST_JAR
constexpr const char* kHostJar = PLUMCREST_HOST_JAR;
#else
constexpr const char* kHostJar = "";
#endif
// Set for a launcher run without the JVM: a host jar that does not exist.
constexpr const char* kNoHostJar = "PLUMCREST_HOST_JAR=/nonexistent/no-host.jar";

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::string sourceRoot() {
    return PLUMCREST_SOURCE_DIR;
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}

// A screen is named after the game's layer in its scene (the scene itself when bare).
std::string screenName(const engine::Scene* scene) {
    if (!scene) return "(none)";
    if (dynamic_cast<const engine::TransitionScene*>(scene)) return "(transition)";
    for (const engine::Node* child : scene->children()) return demangled(typeid(*child));
    return demangled(typeid(*scene));
}

const engine::Scene* shownScene(const engine::Director& director) {
    const engine::Scene* scene = director.runningScene();
    if (auto* transition = dynamic_cast<const engine::TransitionScene*>(scene))
        return transition->inScene();
    return scene;
}

// Reading one pixel back waits for Mesa to finish the frame.
void waitForGpu(SDL_Renderer* renderer) {
    std::uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// The same draw list sent to SDL by hand: a texture uploaded once, runs of one texture
// and blend in one geometry call, clips as SDL clip rectangles. No engine in between.
class RawSdlReplay {
public:
    explicit RawSdlReplay(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~RawSdlReplay() {
        for (auto& [texture, copy] : copies_) SDL_DestroyTexture(copy.texture);
    }

    // Uploads what the list needs and is not uploaded yet (kept out of the timed part:
    // a hand-written program loads its pictures up front).
    void prepare(const engine::DrawList& list) {
        for (const engine::DrawCommand& command : list.commands()) {
            if (command.kind != engine::DrawCommand::Kind::Quad || !command.texture) continue;
            // The engine drew the list first, so each texture has its GPU copy: a new copy
            // means new pixels (or a new texture where an old one was).
            Copy& copy = copies_[command.texture];
            if (copy.gpuCopy == command.texture->gpuCopy() && copy.texture) continue;
            if (copy.texture) SDL_DestroyTexture(copy.texture);
            copy.gpuCopy = command.texture->gpuCopy();
            copy.texture = nullptr;
            // A picture from a file gave its pixels up once the engine uploaded it.
            std::optional<engine::Image> decoded;
            if (!command.texture->hasPixels() && !command.texture->isEmpty())
                decoded = engine::decodeImageFile(command.texture->sourcePath()).image;
            const engine::Image& image = decoded ? *decoded : command.texture->image();
            if (image.empty()) continue;
            copy.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
            SDL_UpdateTexture(copy.texture, nullptr, image.rgba.data(), image.width * 4);
            SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeLinear);
        }
    }

    void draw(const engine::DrawList& list, engine::Color4B clear, float frameHeight) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer_);
        std::vector<SDL_Rect> clips;
        SDL_Texture* batchTexture = nullptr;
        SDL_BlendMode batchBlend = SDL_BLENDMODE_BLEND;
        vertices_.clear();
        indices_.clear();
        for (const engine::DrawCommand& command : list.commands()) {
            if (command.kind != engine::DrawCommand::Kind::Quad) {
                flush(batchTexture, batchBlend);
                if (command.kind == engine::DrawCommand::Kind::PushClip) {
                    const engine::Rect& r = command.clipRect;
                    SDL_Rect pixels{
                        static_cast<int>(r.minX()), static_cast<int>(frameHeight - r.maxY()),
                        static_cast<int>(r.size.width), static_cast<int>(r.size.height)};
                    SDL_Rect nested = pixels;
                    if (!clips.empty() && !SDL_IntersectRect(&clips.back(), &pixels, &nested))
                        nested = {0, 0, 0, 0};
                    clips.push_back(nested);
                } else if (!clips.empty()) {
                    clips.pop_back();
                }
                SDL_RenderSetClipRect(renderer_, clips.empty() ? nullptr : &clips.back());
                continue;
            }
            SDL_Texture* texture = nullptr;
            if (command.texture) {
                texture = copies_[command.texture].texture;
                if (!texture) continue;
            }
            SDL_BlendMode blend = command.blend == engine::BlendMode::Additive
                                      ? SDL_BLENDMODE_ADD
                                      : SDL_BLENDMODE_BLEND;
            if (texture != batchTexture || blend != batchBlend) {
                flush(batchTexture, batchBlend);
                batchTexture = texture;
                batchBlend = blend;
            }
            const int first = static_cast<int>(vertices_.size());
            for (const engine::DrawVertex& c : command.corners) {
                vertices_.push_back({{c.position.x, frameHeight - c.position.y},
                                     {c.color.r, c.color.g, c.color.b, c.color.a},
                                     {c.u, c.v}});
            }
            for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
        }
        flush(batchTexture, batchBlend);
        SDL_RenderPresent(renderer_);
    }

private:
    struct Copy {
        SDL_Texture* texture = nullptr;
        const void* gpuCopy = nullptr;
    };

    void flush(SDL_Texture* texture, SDL_BlendMode blend) {
        if (vertices_.empty()) return;
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        vertices_.clear();
        indices_.clear();
    }

    SDL_Renderer* renderer_;
    std::unordered_map<const engine::Texture*, Copy> copies_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Draws the engine's frame, notes when its submission started and the frame was done,
// then draws the same quads with raw SDL and times that.
class TimedRenderer : public engine::FrameRenderer {
public:
    explicit TimedRenderer(engine::SdlRenderer& sdl) : sdl_(sdl), raw_(sdl.sdlRenderer()) {}
    engine::Size framePixelSize() const override { return sdl_.framePixelSize(); }
    void renderFrame(const engine::DrawList& list, engine::Color4B clearColor) override {
        submitStarted = Clock::now();
        sdl_.submitFrame(list, clearColor);
        sdl_.present();
        waitForGpu(sdl_.sdlRenderer());
        frameDone = Clock::now();
        drawCalls = sdl_.lastFrameDrawCalls();
        quads = list.quadCount();
        raw_.prepare(list);
        const Clock::time_point rawStart = Clock::now();
        raw_.draw(list, clearColor, sdl_.framePixelSize().height);
        waitForGpu(sdl_.sdlRenderer());
        rawMs = msBetween(rawStart, Clock::now());
        drawn = true;
    }
    // Pictures decoded ahead go to the GPU after the frame is drawn, still inside the
    // director's step: counted in the frame's whole time.
    void upload(const engine::Texture& texture) override {
        const Clock::time_point start = Clock::now();
        sdl_.upload(texture);
        waitForGpu(sdl_.sdlRenderer());
        uploadMs += msBetween(start, Clock::now());
    }

    bool drawn = false;
    Clock::time_point submitStarted, frameDone;
    double rawMs = 0;
    double uploadMs = 0;  // uploads ahead in this frame
    std::size_t drawCalls = 0, quads = 0;

private:
    engine::SdlRenderer& sdl_;
    RawSdlReplay raw_;
};

long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

// The child: one script at one size. Prints one line per frame and per scene built.
int runOne(const std::string& scriptName, int width, int height) {
    const std::string dataDir = std::filesystem::temp_directory_path().string() +
                                "/plumcrest_bench_" + std::to_string(getpid());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::FileSystem& files = engine::FileSystem::shared();
    files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
    files.setWritablePath(dataDir);
    engine::AudioEngine::shared().useRecordingBackend();
    engine::SettingsStore::shared().openInWritableDirectory();
    engine::setMessageBoxesUseWindows(false);
    engine::seedArc4random(kSeed);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    const launcher::ParsedScript script =
        launcher::readInputScript(sourceRoot() + "/tests/e2e/" + scriptName + ".script");
    if (!script.error.empty()) {
        std::fprintf(stderr, "bench: %s:%d: %s\n", script.errorScript.c_str(), script.errorLine,
                     script.error.c_str());
        return 1;
    }
    auto sdl = engine::SdlRenderer::createHeadless(
        engine::Size(static_cast<float>(width), static_cast<float>(height)));
    if (!sdl) return 1;
    TimedRenderer timed(*sdl);
    engine::DrawingSurface::shared().setRenderer(&timed);

    const Clock::time_point launchStart = Clock::now();
    Java_org_plumcrest_engine_EngineRenderer_nativeInit(nullptr, nullptr, width, height);
    engine::Director& director = engine::Director::shared();
    director.setDrawEveryFrame(true);
    // A scene is timed from the start of the frame whose work asked for it (the launch for
    // the first one) to the end of the first frame that draws it.
    Clock::time_point buildStart = launchStart;
    bool buildTimed = true;
    const engine::Scene* firstScene = shownScene(director);

    launcher::EngineInput input(director.frameSize());
    launcher::ScriptRunner runner(script.commands, input);
    std::size_t peakTextureBytes = 0;
    for (bool running = true; running;) {
        const Clock::time_point frameStart = Clock::now();
        const auto status = runner.runFrame(kFrameSeconds);
        input.takeRequestedShots();
        engine::HttpClient::shared().waitUntilIdle();
        const engine::Scene* shownBefore =
            director.frameCount() == 0 ? nullptr : shownScene(director);
        if (director.nextScene() != nullptr && !buildTimed) {
            buildStart = frameStart;
            buildTimed = true;
        }
        const bool buildWasPending = buildTimed;
        timed.drawn = false;
        timed.uploadMs = 0;
        director.step(kFrameSeconds);
        if (timed.drawn) {
            const engine::Scene* shown = shownScene(director);
            // The frames from a scene being asked for to its first drawing are its build,
            // timed as such below, and kept out of the screens' frames.
            const bool building =
                buildWasPending || shown != shownBefore || director.nextScene() != nullptr;
            // The launch's first frame is the start-up's ("first frame" there), not a
            // scene change: it is kept out of the frames' pools.
            if (shownBefore != nullptr) {
                std::printf(
                    "F\t%s\t%.4f\t%.4f\t%.4f\t%zu\t%zu\n",
                    building ? kBuildingFrames : screenName(director.runningScene()).c_str(),
                    msBetween(frameStart, timed.submitStarted),
                    msBetween(frameStart, timed.frameDone) + timed.uploadMs, timed.rawMs,
                    timed.drawCalls, timed.quads);
            }
            if (shown != shownBefore && (shownBefore || shown == firstScene)) {
                std::printf("B\t%s%s\t%.3f\n", screenName(shown).c_str(),
                            shownBefore ? "" : kLaunchSuffix,
                            msBetween(buildTimed ? buildStart : frameStart, timed.frameDone));
                buildTimed = false;
            }
        }
        // A replace called during the step switches at the next one; the scene was built
        // in this frame, so it is timed from this frame's start.
        if (director.nextScene() != nullptr && !buildTimed) {
            buildStart = frameStart;
            buildTimed = true;
        }
        peakTextureBytes = std::max(peakTextureBytes, engine::TextureCache::shared().pixelBytes());
        // Simulated time runs some five times faster than a device's frames here, which
        // would starve the decoding ahead; as the launcher does headless, it finishes
        // between frames, outside their timing.
        engine::TextureCache::shared().waitForPreloads();
        running = status == launcher::ScriptRunner::Status::Running && !director.hasEnded();
    }
    std::printf("M\t%ld\t%zu\t%s\n", peakResidentKb(), peakTextureBytes,
                sdl->rendererName().c_str());
    std::fflush(stdout);
    std::filesystem::remove_all(dataDir);
    // The engine's singletons live to the end of the process; leave without tearing down.
    std::_Exit(0);
}

// The bare baseline: the same headless drawing target, and with `jar` the same JVM with
// the same class path, and nothing else. Its peak RSS is the floor under the launcher's.
int runBare(const std::string& jar) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto sdl = engine::SdlRenderer::createHeadless(engine::Size(1024, 768));
    if (!sdl) return 1;
    if (!jar.empty() && !launcher::JavaVirtualMachine::start(jar, {"plumcrest.headless=true"}))
        return 1;
    engine::DrawList empty;
    for (int frame = 0; frame < kBareFrames; ++frame) sdl->renderFrame(empty, {0, 0, 0, 255});
    std::_Exit(0);
}

// --- The parent ---------------------------------------------------------------------

struct Output {
    std::string text;
    int exitStatus = -1;
    long maxRssKb = 0;
    Clock::time_point started;
};

// `environment` entries ("NAME=value") are set in the child only.
Output runProcess(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment = {}) {
    int pipeEnds[2];
    Output output;
    if (pipe(pipeEnds) != 0) return output;
    output.started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDERR_FILENO);
        close(pipeEnds[0]);
        for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
        std::vector<char*> argv;
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    char buffer[65536];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.text.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    output.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    output.maxRssKb = usage.ru_maxrss;
    return output;
}

std::string selfPath() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t index =
        std::min(values.size() - 1, static_cast<std::size_t>(fraction * (values.size() - 1) + 0.5));
    return values[index];
}

struct ScreenFrames {
    std::vector<double> engineMs, wholeMs, rawMs, drawCalls, quads;
};

struct SizeRun {
    std::map<std::string, ScreenFrames> screens;
    std::map<std::string, std::vector<double>> builds;
    std::size_t peakTextureBytes = 0;
    std::string rendererName;
};

void parseChild(const std::string& text, SizeRun& run) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
        if (f.size() == 7 && f[0] == "F") {
            ScreenFrames& s = run.screens[f[1]];
            s.engineMs.push_back(std::stod(f[2]));
            s.wholeMs.push_back(std::stod(f[3]));
            s.rawMs.push_back(std::stod(f[4]));
            s.drawCalls.push_back(std::stod(f[5]));
            s.quads.push_back(std::stod(f[6]));
        } else if (f.size() == 3 && f[0] == "B") {
            run.builds[f[1]].push_back(std::stod(f[2]));
        } else if (f.size() == 4 && f[0] == "M") {
            run.peakTextureBytes = std::max<std::size_t>(run.peakTextureBytes, std::stoull(f[2]));
            run.rendererName = f[3];
        }
    }
}

const char* mark(bool met) {
    return met ? "" : " **missed**";
}

void printScreens(const SizeRun& run, const FrameSizePixels& size) {
    std::printf("\n### Screens at %d×%d (%s)\n\n", size.width, size.height,
                run.rendererName.c_str());
    std::printf(
        "| screen | frames | engine CPU median / p99 ms | whole frame median / p99 ms | "
        "raw SDL median / p99 ms | whole ÷ raw (median) | draw calls (median / max) | "
        "quads (median / max) |\n|---|---|---|---|---|---|---|---|\n");
    for (const auto& [name, s] : run.screens) {
        // Frames that build a scene answer to the build target below, not the frame ones.
        const bool judged = name != kBuildingFrames;
        const double engineP99 = percentile(s.engineMs, 0.99);
        const double ratio = percentile(s.wholeMs, 0.5) / percentile(s.rawMs, 0.5);
        std::printf(
            "| %s | %zu | %.3f / %.3f%s | %.2f / %.2f | %.2f / %.2f | %.2f%s | %.0f / %.0f | "
            "%.0f / %.0f |\n",
            name.c_str(), s.engineMs.size(), percentile(s.engineMs, 0.5), engineP99,
            mark(!judged || engineP99 <= kEngineP99TargetMs), percentile(s.wholeMs, 0.5),
            percentile(s.wholeMs, 0.99), percentile(s.rawMs, 0.5), percentile(s.rawMs, 0.99), ratio,
            mark(!judged || ratio <= kWholeOverRawTarget), percentile(s.drawCalls, 0.5),
            percentile(s.drawCalls, 1.0), percentile(s.quads, 0.5), percentile(s.quads, 1.0));
    }
    if (auto building = run.screens.find(kBuildingFrames); building != run.screens.end()) {
        const ScreenFrames& b = building->second;
        const double engineMax = percentile(b.engineMs, 1.0);
        const double wholeP99 = percentile(b.wholeMs, 0.99);
        std::printf(
            "\nFrames that build a scene (%zu), ms:\n\n| measure | median | p99 | max |\n"
            "|---|---|---|---|\n| engine CPU | %.3f | %.3f | %.3f%s |\n"
            "| whole frame | %.2f | %.2f%s | %.2f |\n",
            b.engineMs.size(), percentile(b.engineMs, 0.5), percentile(b.engineMs, 0.99), engineMax,
            mark(engineMax <= kBuildingFrameEngineMaxTargetMs), percentile(b.wholeMs, 0.5),
            wholeP99, mark(wholeP99 <= kBuildingFrameWholeP99TargetMs), percentile(b.wholeMs, 1.0));
    }
    std::printf(
        "\nScene built and first drawn (from the start of the frame that asked for it), "
        "ms, worst of every time it was built:\n\n| scene | times | worst ms |\n|---|---|---|\n");
    for (const auto& [name, times] : run.builds) {
        const double worst = percentile(times, 1.0);
        const bool launch = name.ends_with(kLaunchSuffix);
        std::printf("| %s | %zu | %.1f%s |\n", name.c_str(), times.size(), worst,
                    mark(worst <= (launch ? kSplashTargetMs : kBuildTargetMs)));
    }
    std::printf("\nPeak texture memory (decoded pixels kept by the texture cache): %.1f MB\n",
                static_cast<double>(run.peakTextureBytes) / (1024.0 * 1024.0));
}

// The launcher's own start-up, with its JVM, from the fork to the splash's first frame
// and to the main menu's, read from its `--timings` lines, phase by phase.
void printStartUp(const std::string& launcher) {
    std::printf("\n### Start-up of the launcher (headless 1024×768, JVM included), %d runs\n\n",
                kStartUpRuns);
    // From the fork: the process and its libraries loaded, SDL and GL, the JVM and the
    // host's classes, the library's launch (the first scene built), the first frame drawn.
    struct Phase {
        const char* name;
        std::vector<double> ms;
    };
    Phase phases[] = {{"process start and libraries loaded (fork → launcher's run)", {}},
                      {"SDL video and the GLES2 renderer", {}},
                      {"JVM and the desktop host", {}},
                      {"library launch (nativeInit: first scene built)", {}},
                      {"first frame (splash drawn)", {}}};
    std::vector<double> splash, menu, menuGame;
    for (int i = 0; i < kStartUpRuns; ++i) {
        const std::string dataDir = std::filesystem::temp_directory_path().string() +
                                    "/plumcrest_bench_start_" + std::to_string(i);
        std::filesystem::remove_all(dataDir);
        const Output out = runProcess({launcher, "--headless", "--timings", "--mute", "--seconds",
                                       "6", "--data-dir", dataDir, "--shots", dataDir, "--script",
                                       sourceRoot() + "/tests/e2e/" + kStartUpScript + ".script"});
        std::filesystem::remove_all(dataDir);
        const double startedSeconds =
            std::chrono::duration<double>(out.started.time_since_epoch()).count();
        double splashAt = 0, menuAt = 0, menuGameSeconds = 0;
        const char* line = std::strstr(out.text.c_str(), "timings: monotonic clock at first");
        if (line && std::sscanf(line,
                                "timings: monotonic clock at first frame (splash) %lf s, main "
                                "menu %lf s (%lf s of game time)",
                                &splashAt, &menuAt, &menuGameSeconds) == 3) {
            splash.push_back((splashAt - startedSeconds) * 1000.0);
            menu.push_back((menuAt - startedSeconds) * 1000.0);
            menuGame.push_back(menuGameSeconds);
        }
        double runAt = 0, rendererAt = 0, hostAt = 0, launchedAt = 0;
        const char* marks = std::strstr(out.text.c_str(), "timings: monotonic clock at run start");
        if (splashAt > 0 && marks &&
            std::sscanf(marks,
                        "timings: monotonic clock at run start %lf s, renderer %lf s, host %lf "
                        "s, library launched %lf s",
                        &runAt, &rendererAt, &hostAt, &launchedAt) == 4) {
            const double at[] = {startedSeconds, runAt, rendererAt, hostAt, launchedAt, splashAt};
            for (std::size_t p = 0; p < std::size(phases); ++p)
                phases[p].ms.push_back((at[p + 1] - at[p]) * 1000.0);
        }
    }
    if (splash.empty()) {
        std::printf("The launcher printed no start-up timings.\n");
        return;
    }
    const double splashMedian = percentile(splash, 0.5);
    std::printf("| measure | median ms | worst ms |\n|---|---|---|\n");
    for (const Phase& phase : phases) {
        if (phase.ms.empty()) continue;
        std::printf("| %s | %.1f | %.1f |\n", phase.name, percentile(phase.ms, 0.5),
                    percentile(phase.ms, 1.0));
    }
    std::printf("| process start → splash's first frame | %.1f%s | %.1f |\n", splashMedian,
                mark(splashMedian <= kSplashTargetMs), percentile(splash, 1.0));
    std::printf(
        "| process start → main menu's first frame (headless: %.2f s of game time "
        "run as fast as it goes) | %.1f | %.1f |\n",
        percentile(menuGame, 0.5), percentile(menu, 0.5), percentile(menu, 1.0));
}

// A dish's script without its shots: the launcher's own frames, the photo included.
std::string scriptWithoutShots(const std::string& name, const std::string& folder) {
    std::string script;
    std::string error;
    if (!launcher::readInputScriptWithIncludes(sourceRoot() + "/tests/e2e/" + name + ".script",
                                               script, error))
        std::fprintf(stderr, "bench: %s\n", error.c_str());
    std::istringstream lines(script);
    std::ostringstream kept;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line.compare(first, 5, "shot ") == 0) continue;
        kept << line << '\n';
    }
    const std::string path = folder + "/" + name + ".script";
    std::ofstream(path) << kept.str();
    return path;
}

// The longest frame of each dish's play-through by the launcher's own clock (offline,
// filling ads, every frame drawn, no shots), best of kLongestFrameRuns runs.
void printLongestFrames(const std::string& launcher) {
    std::printf(
        "\n### Longest frame of a play-through (launcher with JVM, 1024×768, offline, ads "
        "filling, every frame drawn, no shots), best of %d runs\n\n"
        "| play-through | longest frame of each run ms | best ms |\n|---|---|---|\n",
        kLongestFrameRuns);
    const std::string folder =
        std::filesystem::temp_directory_path().string() + "/plumcrest_bench_longest";
    for (const char* name : kDishScripts) {
        std::vector<double> longest;
        std::string each;
        for (int run = 0; run < kLongestFrameRuns; ++run) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            const std::string script = scriptWithoutShots(name, folder);
            const Output out =
                runProcess({launcher, "--headless", "--timings", "--mute", "--offline", "--ads",
                            "fill", "--draw", "all", "--data-dir", folder + "/data", "--gallery",
                            folder + "/gallery", "--shots", folder, "--script", script});
            double ms = 0;
            const char* line = std::strstr(out.text.c_str(), "timings: start-up");
            if (out.exitStatus == 0 && line &&
                std::sscanf(std::strstr(line, "longest"), "longest %lf ms", &ms) == 1) {
                longest.push_back(ms);
                each += (each.empty() ? "" : ", ") + std::to_string(ms).substr(0, 5);
            } else {
                each += (each.empty() ? "" : ", ") + std::string("exit ") +
                        std::to_string(out.exitStatus);
            }
        }
        std::filesystem::remove_all(folder);
        if (longest.empty()) {
            std::printf("| %s | %s | – **missed** |\n", name, each.c_str());
            continue;
        }
        const double best = *std::min_element(longest.begin(), longest.end());
        std::printf("| %s | %s | %.1f%s |\n", name, each.c_str(), best,
                    mark(best <= kLongestFrameTargetMs));
    }
}

// Peak RSS of the launcher over each dish (every frame drawn), with its JVM and without,
// each beside a bare program run just before it that opens only the same drawing target
// (and the same JVM): the difference is the game's own.
void printMemory(const std::string& launcher, const std::string& self) {
    std::printf(
        "\n### Peak resident memory, 1024×768, every frame drawn\n\n"
        "| play-through | with JVM: launcher / bare / game's own MB | without JVM: launcher / "
        "bare / game's own MB |\n|---|---|---|\n");
    const std::string jar = kHostJar;
    for (const char* name : kDishScripts) {
        std::string cells[2];
        for (int withJvm = 1; withJvm >= 0; --withJvm) {
            if (withJvm && jar.empty()) {
                cells[0] = "(no host jar built)";
                continue;
            }
            const std::string dataDir =
                std::filesystem::temp_directory_path().string() + "/plumcrest_bench_rss";
            std::filesystem::remove_all(dataDir);
            const Output bare = runProcess(withJvm ? std::vector<std::string>{self, "--bare", jar}
                                                   : std::vector<std::string>{self, "--bare"});
            const Output out = runProcess(
                {launcher, "--headless", "--mute", "--draw", "all", "--data-dir", dataDir,
                 "--gallery", dataDir + "/gallery", "--shots", dataDir, "--script",
                 sourceRoot() + "/tests/e2e/" + name + ".script"},
                withJvm ? std::vector<std::string>{} : std::vector<std::string>{kNoHostJar});
            std::filesystem::remove_all(dataDir);
            const double launcherMb = static_cast<double>(out.maxRssKb) / 1024.0;
            const double bareMb = static_cast<double>(bare.maxRssKb) / 1024.0;
            const double ownMb = launcherMb - bareMb;
            char cell[160];
            std::snprintf(cell, sizeof cell, "%.1f%s / %.1f / %.1f%s%s", launcherMb,
                          mark(!withJvm || launcherMb <= kPeakRssWithJvmTargetMb), bareMb, ownMb,
                          mark(ownMb <= kGameOwnRssTargetMb),
                          out.exitStatus == 0 && bare.exitStatus == 0 ? "" : " (a run failed)");
            cells[withJvm ? 0 : 1] = cell;
        }
        std::printf("| %s | %s | %s |\n", name, cells[0].c_str(), cells[1].c_str());
    }
}

void printResources() {
    std::uintmax_t bytes = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(PLUMCREST_RESOURCE_DIR)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    const double mb = static_cast<double>(bytes) / (1024.0 * 1024.0);
    std::printf("\n### Resources/\n\n%.2f MB%s\n", mb, mark(mb < kResourcesTargetMb));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--one") == 0)
        return runOne(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc >= 2 && argc <= 3 && std::strcmp(argv[1], "--bare") == 0)
        return runBare(argc == 3 ? argv[2] : "");

    const std::string self = selfPath();
    const std::string launcher =
        (std::filesystem::path(self).parent_path().parent_path() / "host/desktop/plumcrest")
            .string();
    std::printf(
        "## Plumcrest screens, start-up and memory\n\nTargets: engine CPU p99 ≤ %.1f ms; "
        "whole ÷ raw ≤ %.1f; frames building a scene: engine CPU max ≤ %.0f ms, whole frame "
        "p99 ≤ %.1f ms; scene build ≤ %.0f ms; longest frame of a dish ≤ %.0f ms; splash ≤ "
        "%.0f ms; game's own peak RSS ≤ %.0f MB; peak RSS with the JVM ≤ %.0f MB; "
        "Resources/ < %.0f MB. Missed targets are marked.\n",
        kEngineP99TargetMs, kWholeOverRawTarget, kBuildingFrameEngineMaxTargetMs,
        kBuildingFrameWholeP99TargetMs, kBuildTargetMs, kLongestFrameTargetMs, kSplashTargetMs,
        kGameOwnRssTargetMb, kPeakRssWithJvmTargetMb, kResourcesTargetMb);
    // `--size WxH` measures the screens at that size only; `--screens-only` leaves out the
    // launcher's start-up, longest frames and memory.
    int onlyWidth = 0, onlyHeight = 0;
    bool screensOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &onlyWidth, &onlyHeight);
        else if (std::strcmp(argv[i], "--screens-only") == 0)
            screensOnly = true;
    }
    for (const FrameSizePixels& size : kSizes) {
        if (onlyWidth && (size.width != onlyWidth || size.height != onlyHeight)) continue;
        SizeRun run;
        for (const char* script : kPlayScripts) {
            const Output out = runProcess(
                {self, "--one", script, std::to_string(size.width), std::to_string(size.height)});
            if (out.exitStatus != 0)
                std::printf("\n(%s at %dx%d ended with status %d)\n", script, size.width,
                            size.height, out.exitStatus);
            parseChild(out.text, run);
        }
        printScreens(run, size);
        std::fflush(stdout);
    }
    if (screensOnly) return 0;
    if (std::filesystem::exists(launcher)) {
        printStartUp(launcher);
        printLongestFrames(launcher);
        printMemory(launcher, self);
    } else {
        std::printf("\n(no launcher at %s: start-up and memory not measured)\n", launcher.c_str());
    }
    printResources();
    return 0;
}
