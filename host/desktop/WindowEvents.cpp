/*
 * Drains SDL's event queue and turns events into calls on the input, the window or the engine's
 * native entry points. Mouse positions pass through the input's frame mapping first, and a change
 * of window size renews that mapping by fitting the launch frame again. A quit event returns at
 * once, leaving the events behind it unread.
 */
#include "WindowEvents.h"

#include <SDL2/SDL.h>

#include "WindowFit.h"
#include "host/NativeEntryPoints.h"

namespace launcher {
namespace {

void toggleFullscreen(SDL_Window* window) {
    // The desktop flag includes the bit of plain fullscreen, so either kind counts as fullscreen
    // here.
    const bool fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

}  // namespace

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
                // Motion is passed on whether or not a button is held; the input decides what to
                // make of it.
                input.fingerMove(mouse(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.fingerUp(mouse(event.button.x, event.button.y));
                break;
            case SDL_KEYDOWN:
                // Repeats are dropped, so holding a key toggles or goes back once.
                if (!event.key.repeat && event.key.keysym.sym == SDLK_F11 && window)
                    toggleFullscreen(window);
                if (!event.key.repeat && isBackKey(event.key.keysym.sym)) input.backKey();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    // Called directly as a C function, outside the VM, hence the null environment
                    // and class.
                    Java_org_plumcrest_engine_EngineRenderer_nativeOnPause(nullptr, nullptr);
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    Java_org_plumcrest_engine_EngineRenderer_nativeOnResume(nullptr, nullptr);
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // SDL sends this event for sizes set by the program as well as by the user, so
                    // the switch to fullscreen is fitted too.
                    fitFrameToWindow(renderer, input, launchFramePixels);
                }
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace launcher
