// The frame renderer over an SDL_Renderer: turns a DrawList into SDL_RenderGeometry
// calls (runs of quads of one texture and blend mode become one call), applies clip
// rectangles, uploads textures on first use, and reads back the frame just drawn.
// Two targets create it: a window and the headless offscreen target (SdlTargets.cpp).
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Image.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/FrameView.h"

namespace engine {

class Texture;

class SdlRenderer : public FrameRenderer {
public:
    // A window titled "plumcrest" of `framePixels`, resizable; the accelerated renderer
    // when the machine has one, else SDL's software renderer. Null (and a log line) when
    // no window can be opened.
    static std::unique_ptr<SdlRenderer> createWindow(Size framePixels);
    // No window on any display: SDL's "offscreen" video driver with the OpenGL ES 2
    // renderer on EGL, SDL's software renderer only when that fails. Null (and a log
    // line) when neither works.
    static std::unique_ptr<SdlRenderer> createHeadless(Size framePixels);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The frame drawn: the output's size when the renderer was made, until showFrame().
    Size framePixelSize() const override { return view_.framePixels; }
    // From now on a frame of `framePixels` is drawn scaled to fit the output as it is now
    // (call it again when the window changes size) and centred; drawing beyond the frame's
    // edges shows in the rest of the output. The view is returned for mapping input.
    const FrameView& showFrame(Size framePixels);
    void renderFrame(const DrawList& list, Color4B clearColor) override;
    void upload(const Texture& texture) override { textureFor(&texture); }

    // The two halves of renderFrame, apart for benchmarks: clear and queue every draw
    // call of the list, then hand the frame to SDL (flush and swap).
    void submitFrame(const DrawList& list, Color4B clearColor);
    void present();

    // The frame just drawn, RGBA, top row first. The headless target keeps its pixels
    // after presenting and reads them at any time; a window's back buffer is undefined
    // after presenting, so there call captureNextFrame() before the frame is rendered.
    // Empty (and a log line) when there is nothing to read.
    std::optional<Image> captureFrame();
    void captureNextFrame() { captureRequested_ = true; }

    // "opengles2", "opengl", "software", … as SDL names its renderer.
    const std::string& rendererName() const { return rendererName_; }
    bool isHeadless() const { return headless_; }
    // Draw calls (SDL_RenderGeometry) issued for the last submitted frame.
    std::size_t lastFrameDrawCalls() const { return lastFrameDrawCalls_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Window* sdlWindow() const { return window_; }

private:
    struct Liveness {};  // GPU copies hold a weak pointer: no SDL_DestroyTexture after us

    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, bool headless);
    SDL_Texture* textureFor(const Texture* texture);
    void flushBatch(SDL_Texture* texture, int blendMode);
    void applyClip(const std::vector<SDL_Rect>& clipStack);
    std::optional<Image> readPixels();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool headless_;
    std::string rendererName_;
    // Headless GL only: the offscreen surface's swap neither flushes nor waits, so nothing
    // would hold the driver's queue of frames back; present() finishes each frame instead.
    void (*finishGl_)() = nullptr;
    std::shared_ptr<Liveness> liveness_ = std::make_shared<Liveness>();
    std::vector<SDL_Vertex> vertices_;  // reused between frames
    std::vector<int> indices_;
    FrameView view_;
    std::size_t lastFrameDrawCalls_ = 0;
    bool captureRequested_ = false;
    std::optional<Image> capturedBeforePresent_;
};

}  // namespace engine
