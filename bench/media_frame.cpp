// Headless frame cost at 1024×768 on the OpenGL ES 2 target: a full-screen background and
// N rotating, fading 128×128 sprites, drawn by the engine (director step: scheduler,
// actions, visit, submission, then present) and, in the same run, the same quads sent
// straight to SDL with no engine in between. Prints both, and the ratio of whole frames.
// Also the time to load a 1024×768 PNG into a texture (decode, and decode plus upload).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

// Used both as the frame size in pixels and as the coordinate space of the two scenes, so one unit
// is one pixel.
constexpr Size kFrame{1024, 768};
constexpr int kSpritePixels = 128;
constexpr double kFrameSeconds = 1.0 / 60.0;
// The engine scene and RawSdlScene both take their motion from these durations; changing them here
// keeps the two workloads alike.
constexpr double kTurnSeconds = 2.0;  // one full turn
constexpr double kFadeSeconds = 1.0;  // each way between the two opacities
constexpr std::uint8_t kFadedOpacity = 64;
constexpr int kWarmUpFrames = 10;

// The floating-point duration keeps fractions of a millisecond, which a cast to whole milliseconds
// would drop.
double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// A picture with bands, a disc and a fine wallpaper pattern, about as costly to decode as
// the game's backgrounds (near 100 KB as PNG), and not noise.
Image artLikePicture(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    // Four bytes per pixel, rows from the top without padding. The cast comes first so that the
    // product is computed as size_t.
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            // Eight horizontal bands, 0 to 7: at height 768, row 95 is still band 0 and row 96
            // starts band 1.
            int band = y * 8 / height;
            float dx = x - width / 2.0f;
            float dy = y - height / 2.0f;
            // Compares squared distances, so no root is needed; at height 768 the disc's radius is
            // 256.
            bool disc = dx * dx + dy * dy < (height / 3.0f) * (height / 3.0f);
            // Three integer patterns with different periods add fine detail. They depend on x and
            // y alone, so every run encodes and decodes the same picture.
            int pattern = ((x / 6 + y / 6) % 5 == 0 ? 24 : 0) +
                          ((x * 7 + y * 3) % 23 == 0 ? 40 : 0) + ((x * x + y) % 37 == 0 ? 30 : 0);
            p[0] = static_cast<std::uint8_t>(disc ? 250 : 30 * band + pattern);
            p[1] = static_cast<std::uint8_t>(disc ? 180 - pattern : 200 - 20 * band);
            p[2] = static_cast<std::uint8_t>(disc ? 90 : 120 + 15 * band - pattern / 2);
            p[3] = 255;
        }
    }
    return image;
}

Image spritePicture() {
    Image image = artLikePicture(kSpritePixels, kSpritePixels);
    // A round sprite with transparent corners, so blending does real work.
    for (int y = 0; y < kSpritePixels; ++y) {
        for (int x = 0; x < kSpritePixels; ++x) {
            float dx = x - kSpritePixels / 2.0f;
            float dy = y - kSpritePixels / 2.0f;
            // Keeps a disc of radius 64. The corner pixel (0, 0) has a squared distance of 8192,
            // above 4096, and turns transparent; pixel (64, 0) has exactly 4096 and stays.
            if (dx * dx + dy * dy > kSpritePixels * kSpritePixels / 4.0f) {
                // Only the alpha byte changes; the colour beneath stays, so linear filtering at
                // the rim does not mix in black.
                image.rgba[(static_cast<std::size_t>(y) * kSpritePixels + x) * 4 + 3] = 0;
            }
        }
    }
    return image;
}

// Where sprite i stands: the same scatter for both paths.
Point spritePosition(int i) {
    // Unsigned multiplication wraps modulo 2^32, so the scatter is the same on every run without a
    // random generator. Sprite 0 lands at x = 433, y = 222.
    std::uint32_t state = 2654435761u * static_cast<std::uint32_t>(i + 1);
    float x = static_cast<float>(state % 1024u);
    // Dividing by 1024 first drops the ten bits that x was taken from. The results lie in 0 to
    // 1023 and 0 to 767, so sprite centres fall within the frame while their edges may reach past
    // it.
    float y = static_cast<float>((state / 1024u) % 768u);
    return {x, y};
}

// Reading one pixel back waits for the GPU (Mesa) to finish the frame.
void waitForGpu(SdlRenderer& renderer) {
    std::uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer.sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

// Hands frames to the SDL renderer and notes when submission ended and the frame was done.
class TimedRenderer : public FrameRenderer {
public:
    explicit TimedRenderer(SdlRenderer& sdl) : sdl_(sdl) {}
    Size framePixelSize() const override { return sdl_.framePixelSize(); }
    // The order defines the two measures: the time stamp sits after submission and before present,
    // so waiting for the GPU counts towards the whole frame but not towards the CPU part.
    void renderFrame(const DrawList& list, Color4B clearColor) override {
        sdl_.submitFrame(list, clearColor);
        submitted = Clock::now();
        sdl_.present();
        waitForGpu(sdl_);
    }
    // Set during the director's step and read by FrameCost straight after it; it holds the time of
    // the latest frame only.
    Clock::time_point submitted;

private:
    SdlRenderer& sdl_;
};

// Expects the director to have been reset and given its renderer already. The caller keeps both
// textures retained.
void buildEngineScene(int spriteCount, Texture* background, Texture* sprite) {
    Director& director = Director::shared();
    Scene* scene = Scene::create();
    Sprite* backdrop = Sprite::createWithTexture(background);
    backdrop->setPosition(kFrame.width / 2, kFrame.height / 2);
    scene->addChild(backdrop);
    for (int i = 0; i < spriteCount; ++i) {
        Sprite* s = Sprite::createWithTexture(sprite);
        s->setPosition(spritePosition(i));
        s->runAction(RepeatForever::create(RotateBy::create(kTurnSeconds, 360)));
        // Fades to 64 and back to 255, one second each way. It runs beside the rotation as an
        // action of its own, and both repeat every two seconds.
        s->runAction(RepeatForever::create(Sequence::create(
            {FadeTo::create(kFadeSeconds, kFadedOpacity), FadeTo::create(kFadeSeconds, 255)})));
        scene->addChild(s);
    }
    director.runWithScene(scene);
}

// The same picture, drawn with nothing but SDL: one geometry call for the background and
// one for all sprites, corners and opacity computed here each frame.
class RawSdlScene {
public:
    RawSdlScene(SDL_Renderer* renderer, const Image& background, const Image& sprite,
                int spriteCount)
        : renderer_(renderer), spriteCount_(spriteCount) {
        background_ = upload(background);
        sprite_ = upload(sprite);
        for (int i = 0; i < spriteCount; ++i) {
            const int first = i * 4;
            // Two triangles per quad, sharing the diagonal from corner 0 to corner 2. Sprite 1
            // gets 4, 5, 6, 4, 6, 7. The indices never change, so they are built once here.
            for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
        }
        // Sized once, so submit() overwrites the corners in place and allocates nothing during a
        // frame.
        vertices_.resize(static_cast<std::size_t>(spriteCount) * 4);
    }
    // The textures belong to the SDL renderer, so this object must go before it; FrameCost
    // declares it after the renderer for that reason.
    ~RawSdlScene() {
        SDL_DestroyTexture(background_);
        SDL_DestroyTexture(sprite_);
    }

    // Draws the picture as it stands at the given animation time. It does not present: the caller
    // does that after taking its time stamp, as TimedRenderer does for the engine.
    void submit(double seconds) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Color white{255, 255, 255, 255};
        // SDL's y axis points down and the image's first row is its top, so the lower corners, at
        // y = 768, take texture v = 1.
        const SDL_Vertex backdrop[4] = {{{0, kFrame.height}, white, {0, 1}},
                                        {{kFrame.width, kFrame.height}, white, {1, 1}},
                                        {{kFrame.width, 0}, white, {1, 0}},
                                        {{0, 0}, white, {0, 0}}};
        const int backdropIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, background_, backdrop, 4, backdropIndices, 6);

        // The fraction of the current turn, in radians: at 0.5 s it is a quarter turn, at 2 s it
        // starts again from 0.
        double turn = std::fmod(seconds / kTurnSeconds, 1.0) * 2 * std::numbers::pi;
        double phase = std::fmod(seconds / (2 * kFadeSeconds), 1.0);
        double fade = phase < 0.5 ? phase * 2 : 2 - phase * 2;  // 0 → 1 → 0
        // At 0.5 s the phase is 0.25 and the fade 0.5, giving 255 - 191 * 0.5 = 159 after
        // truncation; at 1 s the fade is 1 and the opacity 64.
        auto alpha = static_cast<std::uint8_t>(255 - (255 - kFadedOpacity) * fade);
        // Cosine and sine are scaled by half the side once for all sprites, because every sprite
        // shares the same angle; each corner then needs only additions.
        auto c = static_cast<float>(std::cos(turn)) * kSpritePixels / 2;
        auto s = static_cast<float>(std::sin(turn)) * kSpritePixels / 2;
        const SDL_Color color{255, 255, 255, alpha};
        for (int i = 0; i < spriteCount_; ++i) {
            Point at = spritePosition(i);
            float cx = at.x;
            // spritePosition() counts y upwards as the engine does, SDL downwards: y = 222 becomes
            // 546.
            float cy = kFrame.height - at.y;
            SDL_Vertex* v = &vertices_[static_cast<std::size_t>(i) * 4];
            // Corners run lower left, lower right, upper right, upper left. With no rotation c is
            // 64 and s is 0, so this one is (cx - 64, cy + 64).
            v[0] = {{cx - c + s, cy + s + c}, color, {0, 1}};
            v[1] = {{cx + c + s, cy - s + c}, color, {1, 1}};
            v[2] = {{cx + c - s, cy - s - c}, color, {1, 0}};
            v[3] = {{cx - c - s, cy + s - c}, color, {0, 0}};
        }
        SDL_RenderGeometry(renderer_, sprite_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }

private:
    SDL_Texture* upload(const Image& image) {
        SDL_Texture* texture = SDL_CreateTexture(
            renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        // The pitch is the length of one row in bytes, four per pixel.
        SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // Alpha blending is what lets the transparent corners and the per-vertex opacity show.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }

    SDL_Renderer* renderer_;
    int spriteCount_;
    SDL_Texture* background_ = nullptr;
    SDL_Texture* sprite_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Each iteration draws one engine frame and one raw frame back to back, so both meet the same
// state of the machine. The benchmark's own time covers the pair; the counters tell them apart.
void FrameCost(benchmark::State& state) {
    const int spriteCount = static_cast<int>(state.range(0));
    auto sdl = SdlRenderer::createHeadless(kFrame);
    if (!sdl) {
        state.SkipWithError("no headless renderer");
        return;
    }
    state.SetLabel(sdl->rendererName());
    TimedRenderer timed(*sdl);
    Director& director = Director::shared();
    director.reset();
    director.setFrameRenderer(&timed);

    Image backgroundImage =
        artLikePicture(static_cast<int>(kFrame.width), static_cast<int>(kFrame.height));
    Image spriteImage = spritePicture();
    Texture* background = Texture::createWithImage(backgroundImage);
    Texture* sprite = Texture::createWithImage(spriteImage);
    // Holds the textures past the pool drain at the end; the matching releases are the last steps
    // of this function.
    background->retain();
    sprite->retain();
    buildEngineScene(spriteCount, background, sprite);
    RawSdlScene raw(sdl->sdlRenderer(), backgroundImage, spriteImage, spriteCount);

    // Keeps counting from the warm-up into the timed loop, so the raw animation advances by the
    // same step per frame as the engine's.
    double rawSeconds = 0;
    // Untimed frames of both kinds take the first-use costs, such as uploading the engine's
    // textures, out of the averages.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        director.step(kFrameSeconds);
        raw.submit(rawSeconds += kFrameSeconds);
        sdl->present();
        waitForGpu(*sdl);
    }

    double engineCpuMs = 0, engineFrameMs = 0, rawCpuMs = 0, rawFrameMs = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        director.step(kFrameSeconds);
        Clock::time_point engineDone = Clock::now();
        // Covers scheduler, actions, visit and submission; the frame time on the next line adds
        // present and the wait for the GPU.
        engineCpuMs += milliseconds(timed.submitted - start);
        engineFrameMs += milliseconds(engineDone - start);

        start = Clock::now();
        raw.submit(rawSeconds += kFrameSeconds);
        Clock::time_point rawSubmitted = Clock::now();
        sdl->present();
        waitForGpu(*sdl);
        rawCpuMs += milliseconds(rawSubmitted - start);
        rawFrameMs += milliseconds(Clock::now() - start);
    }
    auto average = [](double total) {
        // The library divides the total by the number of iterations, so 300 ms over 200 iterations
        // is shown as 1.5.
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["engine_cpu_ms"] = average(engineCpuMs);
    state.counters["engine_frame_ms"] = average(engineFrameMs);
    state.counters["raw_cpu_ms"] = average(rawCpuMs);
    state.counters["raw_frame_ms"] = average(rawFrameMs);
    // A quotient of two totals over the same frames, so it needs no averaging.
    state.counters["frame_ratio"] = rawFrameMs > 0 ? engineFrameMs / rawFrameMs : 0;

    // The scene goes first, then whatever the pool still holds, and only then this function's own
    // references to the textures.
    director.reset();
    AutoreleasePool::current().drain();
    background->release();
    sprite->release();
}
// Wall-clock time decides the iteration count, since much of a frame may be spent waiting and
// would not show as CPU time.
BENCHMARK(FrameCost)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

std::filesystem::path writeBackgroundPng() {
    auto path = std::filesystem::temp_directory_path() / "plumcrest-bench-background.png";
    savePng(artLikePicture(static_cast<int>(kFrame.width), static_cast<int>(kFrame.height)),
            path.string(), false);
    return path;
}

void TextureLoadPng1024x768(benchmark::State& state) {
    const std::string path = writeBackgroundPng().string();
    state.counters["file_kb"] = static_cast<double>(std::filesystem::file_size(path)) / 1024;
    for (auto _ : state) {
        // Without emptying the cache, later iterations could get the stored texture back and
        // decode nothing. The clearing is part of the timed loop.
        TextureCache::shared().removeAllTextures();
        AutoreleasePool::current().drain();
        Texture* texture = TextureCache::shared().addImage(path);
        benchmark::DoNotOptimize(texture);
    }
    // Leaves the shared cache empty for whichever benchmark runs next.
    TextureCache::shared().removeAllTextures();
    AutoreleasePool::current().drain();
}
BENCHMARK(TextureLoadPng1024x768)->Unit(benchmark::kMillisecond);

// Decode plus the upload of the first draw, as a scene's first frame pays it.
void TextureLoadAndUploadPng1024x768(benchmark::State& state) {
    const std::string path = writeBackgroundPng().string();
    auto sdl = SdlRenderer::createHeadless(kFrame);
    if (!sdl) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) {
        TextureCache::shared().removeAllTextures();
        AutoreleasePool::current().drain();
        Sprite* sprite = Sprite::createWithTexture(TextureCache::shared().addImage(path));
        sprite->setPosition(kFrame.width / 2, kFrame.height / 2);
        DrawList list;
        // The sprite is visited directly, without scene or director, so little besides loading and
        // drawing is timed.
        sprite->visit(list, AffineTransform::identity());
        sdl->submitFrame(list, {0, 0, 0, 255});
        // Without this wait the loop could end while the upload is still queued. The frame is not
        // presented.
        waitForGpu(*sdl);
    }
    // Runs while the renderer, a local of this function, still exists.
    TextureCache::shared().removeAllTextures();
    AutoreleasePool::current().drain();
}
BENCHMARK(TextureLoadAndUploadPng1024x768)->Unit(benchmark::kMillisecond);

}  // namespace
