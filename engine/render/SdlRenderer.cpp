/*
 * Walks a draw list once, gathering quads into shared vertex and index arrays that are flushed
 * whenever texture, blend mode or clip changes, so painting order survives batching. Positions
 * pass through the current view, which flips y and scales the frame to the output. Each texture
 * carries its own GPU copy, tied to this renderer by a liveness token. Pixels are read back before
 * presenting in a window, and on request when headless.
 */
#include "engine/render/SdlRenderer.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kIndicesPerQuad = 6;
// Offsets from a quad's first vertex: the second quad of a batch starts at vertex 4 and gets 4, 5,
// 6, 4, 6, 7.
constexpr int kQuadIndexPattern[kIndicesPerQuad] = {0, 1, 2, 0, 2, 3};  // BL BR TR, BL TR TL

SDL_BlendMode sdlBlendMode(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// A texture's copy on one SDL renderer; a null texture records a failed upload, so it is
// reported once and not tried again every frame. The renderer may go first (it destroys
// its own textures then), so the copy only destroys the SDL texture while the renderer
// lives.
class SdlTextureCopy : public TextureGpuCopy {
public:
    SdlTextureCopy(SDL_Texture* texture, std::weak_ptr<void> rendererAlive)
        : texture(texture), rendererAlive(std::move(rendererAlive)) {}
    ~SdlTextureCopy() override {
        if (texture && !rendererAlive.expired()) SDL_DestroyTexture(texture);
    }
    SDL_Texture* texture;
    std::weak_ptr<void> rendererAlive;
};

}  // namespace

// Takes over the window, the renderer and one reference to SDL's video subsystem; the destructor
// gives all three back.
SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, bool headless)
    : window_(window), renderer_(renderer), headless_(headless) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Size output(static_cast<float>(width), static_cast<float>(height));
    // Frame and output are the same size here, so the view starts at scale 1 with no offset.
    view_ = FrameView::fit(output, output);
    // The prefix matches both "opengl" and "opengles2"; if the renderer info could not be read the
    // name is empty and no finish call is set.
    if (headless_ && rendererName_.starts_with("opengl")) {
        finishGl_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
}

SdlRenderer::~SdlRenderer() {
    // Must come first: texture copies that outlive this object then find the token expired and
    // leave their SDL texture alone, since destroying the renderer frees it.
    liveness_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const FrameView& SdlRenderer::showFrame(Size framePixels) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // A 960x540 frame on a 1920x1200 output gets scale min(2, 2.22) = 2 and starts 60 pixels down,
    // (1200 - 1080) / 2.
    view_ = FrameView::fit(framePixels, {static_cast<float>(width), static_cast<float>(height)});
    return view_;
}

void SdlRenderer::renderFrame(const DrawList& list, Color4B clearColor) {
    submitFrame(list, clearColor);
    // Has to run between submitting and presenting, while the back buffer still holds this frame.
    // The request is then cleared, so it covers one frame only.
    if (captureRequested_ && !headless_) capturedBeforePresent_ = readPixels();
    captureRequested_ = false;
    present();
}

// Returns this renderer's copy of the texture, uploading it on first use. Null means there is
// nothing to draw, either because the picture is empty or because an upload failed.
SDL_Texture* SdlRenderer::textureFor(const Texture* texture) {
    if (texture->isEmpty()) return nullptr;
    auto* copy = dynamic_cast<SdlTextureCopy*>(texture->gpuCopy());
    // A copy made by another renderer, living or gone, does not match the token, so the picture is
    // uploaded again here and that copy replaced. A recorded failure does match and returns null
    // at once.
    if (copy && copy->rendererAlive.lock().get() == liveness_.get()) return copy->texture;

    SDL_Texture* uploaded = nullptr;
    // The pixels may have been released after an earlier upload, so they are brought back before
    // the size and data are read.
    if (texture->restorePixels()) {
        const Image& image = texture->image();
        uploaded = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     image.width, image.height);
        if (!uploaded)
            log("Texture: cannot upload %s (%dx%d): %s", texture->sourcePath().c_str(), image.width,
                image.height, SDL_GetError());
    }
    if (!uploaded) {
        texture->setGpuCopy(std::make_unique<SdlTextureCopy>(nullptr, liveness_));
        return nullptr;
    }
    const Image& image = texture->image();
    SDL_UpdateTexture(uploaded, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    texture->setGpuCopy(std::make_unique<SdlTextureCopy>(uploaded, liveness_));
    // The GPU holds the picture now; what is drawn need not be in memory twice.
    texture->releasePixelsIfReloadable();
    return uploaded;
}

// Draws the gathered quads as one call and empties the arrays, which keep their capacity. Quads
// with textures A, A, B, A take three calls.
void SdlRenderer::flushBatch(SDL_Texture* texture, int blendMode) {
    if (vertices_.empty()) return;
    auto mode = static_cast<SDL_BlendMode>(blendMode);
    // SDL takes the blend mode from the texture when there is one, and from the renderer's draw
    // state for untextured geometry.
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++lastFrameDrawCalls_;
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::applyClip(const std::vector<SDL_Rect>& clipStack) {
    if (clipStack.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_RenderSetClipRect(renderer_, &clipStack.back());
    }
}

void SdlRenderer::submitFrame(const DrawList& list, Color4B clearColor) {
    lastFrameDrawCalls_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);

    // Frame points have their origin lower left; the output's pixels top left.
    const float frameHeight = view_.framePixels.height;
    // Each entry is already intersected with the ones below it, so the top alone is the clip in
    // force and a pop restores the outer one without recomputing.
    std::vector<SDL_Rect> clipStack;
    SDL_Texture* batchTexture = nullptr;
    int batchBlend = SDL_BLENDMODE_BLEND;
    const Texture* lastTexture = nullptr;
    SDL_Texture* lastSdlTexture = nullptr;
    vertices_.clear();
    indices_.clear();

    for (const DrawCommand& command : list.commands()) {
        if (command.kind == DrawCommand::Kind::PushClip) {
            // Quads gathered so far belong to the old clip and must be drawn before it changes.
            flushBatch(batchTexture, batchBlend);
            const Rect& world = command.clipRect;
            // The top edge in the output comes from the rectangle's maxY. With a 540 high frame at
            // scale 2 and no offset, a clip at (10, 20) sized 100x50 has its top at 540 - 70 = 470
            // and becomes 20, 940, 200, 100.
            const Point topLeft = view_.toOutput({world.minX(), frameHeight - world.maxY()});
            SDL_Rect pixels{static_cast<int>(std::floor(topLeft.x)),
                            static_cast<int>(std::floor(topLeft.y)),
                            static_cast<int>(std::ceil(world.size.width * view_.scale)),
                            static_cast<int>(std::ceil(world.size.height * view_.scale))};
            if (!clipStack.empty()) {
                SDL_Rect nested{};
                // Rectangles that do not meet still push an empty entry, so the matching pop
                // removes this one and not its parent.
                if (!SDL_IntersectRect(&clipStack.back(), &pixels, &nested)) nested = {0, 0, 0, 0};
                pixels = nested;
            }
            clipStack.push_back(pixels);
            applyClip(clipStack);
            continue;
        }
        if (command.kind == DrawCommand::Kind::PopClip) {
            flushBatch(batchTexture, batchBlend);
            // A pop without a push is ignored.
            if (!clipStack.empty()) clipStack.pop_back();
            applyClip(clipStack);
            continue;
        }

        SDL_Texture* texture = nullptr;
        if (command.texture) {
            // Runs of one texture are the common case; skip the lookup for them.
            if (command.texture != lastTexture) {
                lastTexture = command.texture;
                lastSdlTexture = textureFor(command.texture);
            }
            texture = lastSdlTexture;
            // Skipping matters because a null SDL texture means a plain coloured quad: without
            // this a failed picture would show as a solid block.
            if (!texture) continue;  // an empty or failed picture draws nothing
        }
        int blend = sdlBlendMode(command.blend);
        if (texture != batchTexture || blend != batchBlend) {
            flushBatch(batchTexture, batchBlend);
            batchTexture = texture;
            batchBlend = blend;
        }
        // Indices count from the start of the batch, so this is read before the four corners are
        // added; it is 0 again after a flush.
        int first = static_cast<int>(vertices_.size());
        for (const DrawVertex& corner : command.corners) {
            const Point output =
                view_.toOutput({corner.position.x, frameHeight - corner.position.y});
            vertices_.push_back(SDL_Vertex{
                SDL_FPoint{output.x, output.y},
                SDL_Color{corner.color.r, corner.color.g, corner.color.b, corner.color.a},
                SDL_FPoint{corner.u, corner.v}});
        }
        for (int index : kQuadIndexPattern) indices_.push_back(first + index);
    }
    // The last run has no following change to trigger its flush.
    flushBatch(batchTexture, batchBlend);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_);
    // Without it the driver keeps every unfinished frame's commands: hundreds of MB a minute.
    if (finishGl_) finishGl_();
}

std::optional<Image> SdlRenderer::readPixels() {
    // The whole output in its real pixels: a resized window is larger than the frame.
    Image image;
    SDL_GetRendererOutputSize(renderer_, &image.width, &image.height);
    // Four bytes per pixel; widening the width first keeps the product out of int arithmetic.
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    if (image.empty() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                              image.rgba.data(), image.width * 4) != 0) {
        log("Screen capture failed: %s", SDL_GetError());
        return std::nullopt;
    }
    return image;
}

std::optional<Image> SdlRenderer::captureFrame() {
    if (headless_) return readPixels();
    // Hands the kept picture over and empties the slot, so a second call without a new request
    // returns nothing.
    if (capturedBeforePresent_) return std::exchange(capturedBeforePresent_, std::nullopt);
    log("Screen capture: no frame kept; call captureNextFrame() before the frame is drawn");
    return std::nullopt;
}

}  // namespace engine
