// The two ways to get an SdlRenderer: a desktop window, or the headless offscreen target
// whose OpenGL ES 2 path on EGL is the one a phone's GPU takes.
#include <SDL2/SDL.h>

#include "engine/base/Log.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

constexpr const char* kWindowTitle = "plumcrest";
constexpr const char* kHeadlessVideoDriver = "offscreen";
constexpr const char* kHeadlessRenderDriver = "opengles2";

// Rounds to the nearest pixel for sizes of zero or more: 719.6 gives 720 and 719.4 gives 719.
int toPixels(float value) {
    return static_cast<int>(value + 0.5f);
}

}  // namespace

// Each failure undoes the steps before it, in reverse order. On success the returned object owns
// the window, the renderer and the video reference.
std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(Size framePixels) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("Window: cannot start SDL video: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, toPixels(framePixels.width),
                                          toPixels(framePixels.height), SDL_WINDOW_RESIZABLE);
    if (!window) {
        log("Window: cannot open a window: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        log("Window: no accelerated renderer (%s); using the software renderer", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        log("Window: no renderer at all: %s", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, renderer, false));
}

// Tries a hidden window with the GL ES renderer, then a fresh window with the software one. A
// single check at the end handles failure of either attempt.
std::unique_ptr<SdlRenderer> SdlRenderer::createHeadless(Size framePixels) {
    // The video driver is chosen when SDL video starts, so one already running is kept and the
    // hint is set only when none is.
    const char* running = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (running && SDL_strcmp(running, kHeadlessVideoDriver) != 0) {
        log("Headless: SDL video already runs on \"%s\"; drawing into a hidden window there",
            running);
    }
    if (!running) SDL_SetHint(SDL_HINT_VIDEODRIVER, kHeadlessVideoDriver);
    // SDL counts these calls, so this adds a reference even when video already runs, and the
    // matching quit leaves the other user's video up.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("Headless: cannot start SDL video: %s", SDL_GetError());
        return nullptr;
    }
    auto openWindow = [&] {
        return SDL_CreateWindow(kWindowTitle, 0, 0, toPixels(framePixels.width),
                                toPixels(framePixels.height), SDL_WINDOW_HIDDEN);
    };
    SDL_Window* window = openWindow();
    SDL_Renderer* renderer = nullptr;
    if (window) {
        // With index -1, SDL tries the driver named by this hint first, so it must be set before
        // the renderer is created.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, kHeadlessRenderDriver);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    }
    // Only a missing renderer leads here; if the first window did not open, no second one is
    // tried.
    if (window && !renderer) {
        log("Headless: no OpenGL ES 2 renderer (%s); using the software renderer", SDL_GetError());
        // A failed GL renderer can leave the window half set up for GL; start afresh.
        SDL_DestroyWindow(window);
        window = openWindow();
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    }
    if (!renderer) {
        log("Headless: no renderer: %s", SDL_GetError());
        // The window is null here if the first or the second opening failed.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, renderer, true));
}

}  // namespace engine
