#include "WebGame.h"

#include <SDL2/SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <optional>

#include "EngineInput.h"
#include "InputScript.h"
#include "ScriptRunner.h"
#include "ShownFrame.h"
#include "WebPage.h"
#include "WindowFit.h"
#include "autoplay/SceneInspection.h"
#include "config/PelkoGRPServer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Arc4Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/DrawingSurface.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "host/NativeEntryPoints.h"
#include "safety/ExitGuard.h"
#include "screens/MainMenuScene.h"

namespace web {
namespace {

EM_JS(void, tickPageHost, (double gameSeconds), { Module.plumcrestHost.tick(gameSeconds); });

constexpr const char* kResourceRoot = "/Resources";  // the preloaded data package
constexpr const char* kWritableRoot = "/data";       // IDBFS, mounted and loaded by the page
constexpr double kScriptFrameSeconds = 1.0 / 60.0;
// A tab in the background gets no frames; coming back, the game resumes rather than
// jumping ahead by the time it was away.
constexpr double kLongestRealFrameSeconds = 0.1;

struct WebGame {
    WebOptions options;
    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<launcher::EngineInput> input;
    std::unique_ptr<launcher::ScriptRunner> runner;
    engine::Size launchFramePixels;
    double lastFrameMilliseconds = 0;
    bool firstFrameShown = false;
    bool mainMenuShown = false;
    bool scriptEnded = false;
    std::string reportedLayers;
    PagePixels askedCanvasPixels;
};

WebGame& game() {
    static WebGame instance;
    return instance;
}

// The page keeps the screens a run went through, as the class names of their layers.
void reportSceneChange(WebGame& session, const engine::Director& director) {
    const engine::Scene* scene = director.runningScene();
    if (!scene) return;
    // The scene's layers and theirs: an overlay such as the privacy notice is a layer
    // inside the screen's own.
    std::string layers;
    for (const engine::Node* child : scene->children()) {
        if (!dynamic_cast<const engine::Layer*>(child)) continue;
        layers += (layers.empty() ? "" : " ") + launcher::className(*child);
        for (const engine::Node* inner : child->children()) {
            if (dynamic_cast<const engine::Layer*>(inner))
                layers += " " + launcher::className(*inner);
        }
    }
    if (layers.empty()) layers = launcher::className(*scene);
    if (layers == session.reportedLayers) return;
    session.reportedLayers = layers;
    tellPageScene(layers, director.totalSeconds());
}

// The canvas holds the window's size in device pixels, so it stays sharp after a resize or
// a rotation (SDL alone would size it in CSS pixels); SDL reports the mouse in those
// pixels too. The launch frame is then shown fitted into it, as a resized desktop window.
void fitToCanvas() {
    WebGame& session = game();
    SDL_Window* window = session.renderer->sdlWindow();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const PagePixels wanted = pageSizeInDevicePixels();
    // Asked once per page size: SDL may keep a window within the screen's size it knows,
    // and asking again would then never end.
    const bool asked = wanted.width == session.askedCanvasPixels.width &&
                       wanted.height == session.askedCanvasPixels.height;
    if (!asked && wanted.width > 0 && wanted.height > 0 &&
        (width != wanted.width || height != wanted.height)) {
        session.askedCanvasPixels = wanted;
        SDL_SetWindowSize(window, wanted.width, wanted.height);  // changes the size once more
        return;
    }
    launcher::fitFrameToWindow(*session.renderer, *session.input, session.launchFramePixels);
}

void handleEvents() {
    WebGame& session = game();
    launcher::EngineInput& input = *session.input;
    auto point = [&input](int x, int y) {
        return input.framePointOfMouse({static_cast<float>(x), static_cast<float>(y)});
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            // A finger arrives as SDL's mouse events made from touches: one finger, as on
            // the desktop.
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.fingerDown(point(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                input.fingerMove(point(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.fingerUp(point(event.button.x, event.button.y));
                break;
            case SDL_KEYDOWN:
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_F11) togglePageFullscreen();
                // The back key leaves the app on a phone's main menu; a page has nowhere
                // to go, so there it does nothing.
                if ((event.key.keysym.sym == SDLK_ESCAPE ||
                     event.key.keysym.sym == SDLK_BACKSPACE ||
                     event.key.keysym.sym == SDLK_AC_BACK) &&
                    !launcher::shows<MainMenuScene>(engine::Director::shared())) {
                    input.backKey();
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fitToCanvas();
                break;
            default:
                break;
        }
    }
}

void sendShot(const std::string& name) {
    if (std::optional<std::vector<std::uint8_t>> png = shownFrameAsPng())
        sendShotToPage(name, *png);
}

void endScript(bool finished, const std::string& reason) {
    WebGame& session = game();
    if (session.scriptEnded) return;
    session.scriptEnded = true;
    tellPageScriptEnded(finished, reason);
}

void runFrame() {
    WebGame& session = game();
    engine::Director& director = engine::Director::shared();
    const double nowMilliseconds = emscripten_get_now();
    double frameSeconds = kScriptFrameSeconds;
    if (!session.runner) {
        frameSeconds = session.lastFrameMilliseconds > 0
                           ? (nowMilliseconds - session.lastFrameMilliseconds) / 1000.0
                           : kScriptFrameSeconds;
        frameSeconds = std::clamp(frameSeconds, 0.0, kLongestRealFrameSeconds);
    }
    session.lastFrameMilliseconds = nowMilliseconds;

    handleEvents();
    launcher::ScriptRunner::Status status = launcher::ScriptRunner::Status::Running;
    if (session.runner && !session.scriptEnded) status = session.runner->runFrame(frameSeconds);
    const std::vector<std::string> shots = session.input->takeRequestedShots();
    tickPageHost(director.totalSeconds());
    director.step(frameSeconds);
    for (const std::string& shot : shots) sendShot(shot);
    reportSceneChange(session, director);

    if (!session.firstFrameShown) {
        session.firstFrameShown = true;
        markPageMoment("first-frame");
    }
    if (!session.mainMenuShown && launcher::shows<MainMenuScene>(director)) {
        session.mainMenuShown = true;
        markPageMoment("main-menu");
    }
    if (session.runner && status != launcher::ScriptRunner::Status::Running) endScript(true, "");
    if (director.hasEnded()) {
        endScript(false, "the game ended");
        emscripten_cancel_main_loop();
    }
}

// The page has written the script and every script it includes into the memory file
// system under their own paths, so the launcher's reader finds the includes beside it.
bool readScript(const std::string& path, std::vector<launcher::ScriptCommand>& commands) {
    launcher::ParsedScript script = launcher::readInputScript(path);
    if (!script.error.empty()) {
        engine::log("Web: %s:%d: %s", script.errorScript.c_str(), script.errorLine,
                    script.error.c_str());
        return false;
    }
    commands = std::move(script.commands);
    return true;
}

void setUpEngine(const WebOptions& options) {
    engine::FileSystem& files = engine::FileSystem::shared();
    files.setResourceRoot(kResourceRoot);
    files.setWritablePath(kWritableRoot);
    engine::AudioEngine::shared().useDeviceBackend();
    engine::SettingsStore::shared().openInWritableDirectory();
    engine::setMessageBoxesUseWindows(false);
    if (!options.serverUrl.empty()) PelkoGRPServer::instance()->setServerBaseUrl(options.serverUrl);
    ExitGuard::setGateOn(true);
    if (options.seed) engine::seedArc4random(*options.seed);
}

}  // namespace

bool startWebGame(const WebOptions& options) {
    WebGame& session = game();
    session.options = options;
    std::vector<launcher::ScriptCommand> commands;
    if (!options.scriptPath.empty() && !readScript(options.scriptPath, commands)) {
        tellPageScriptEnded(false, "the script could not be read");
        return false;
    }
    setUpEngine(options);
    session.launchFramePixels = engine::Size(static_cast<float>(options.frameWidthPixels),
                                             static_cast<float>(options.frameHeightPixels));
    session.renderer = engine::SdlRenderer::createWindow(session.launchFramePixels);
    if (!session.renderer) {
        engine::log("Web: no canvas to draw into");
        return false;
    }
    engine::DrawingSurface::shared().setRenderer(session.renderer.get());
    const engine::Size surface = session.renderer->framePixelSize();
    Java_org_plumcrest_engine_EngineRenderer_nativeInit(
        nullptr, nullptr, static_cast<int>(surface.width), static_cast<int>(surface.height));
    session.input = std::make_unique<launcher::EngineInput>(engine::Director::shared().frameSize());
    if (!options.scriptPath.empty())
        session.runner =
            std::make_unique<launcher::ScriptRunner>(std::move(commands), *session.input);
    emscripten_set_main_loop(runFrame, 0, false);
    return true;
}

}  // namespace web
