// A lost GL context, through the library's lifecycle entry point as a phone's host calls
// it: the pictures, which live only on the GPU once drawn, are decoded again from their
// files, and the same frame is drawn as before.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawingSurface.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "host/NativeEntryPoints.h"
#include "support/HeadlessFrame.h"

namespace {

constexpr int kWidthPixels = 1024;
constexpr int kHeightPixels = 768;
constexpr int kFramesBeforeLoss = 3;

// Draws the scene as it stands with `renderer` and reads the frame back.
engine::Image drawShownFrame(engine::SdlRenderer& renderer) {
    engine::Director& director = engine::Director::shared();
    engine::DrawList list;
    director.buildDrawList(list);
    renderer.renderFrame(list, director.clearColor());
    auto frame = renderer.captureFrame();
    EXPECT_TRUE(frame.has_value());
    return frame ? *frame : engine::Image{};
}

TEST(ContextLoss, ANewSurfaceDecodesThePicturesAgainAndDrawsTheSameFrame) {
    engine::FileSystem::shared().setResourceRoot(PLUMCREST_RESOURCE_DIR);
    engine::AudioEngine::shared().useRecordingBackend();
    auto firstContext =
        engine::SdlRenderer::createHeadless(engine::Size(kWidthPixels, kHeightPixels));
    ASSERT_NE(firstContext, nullptr);
    engine::DrawingSurface::shared().setRenderer(firstContext.get());
    Java_org_plumcrest_engine_EngineRenderer_nativeInit(nullptr, nullptr, kWidthPixels,
                                                        kHeightPixels);
    engine::Director& director = engine::Director::shared();
    for (int i = 0; i < kFramesBeforeLoss; ++i) director.step(1.0 / 60.0);
    ASSERT_GT(engine::TextureCache::shared().textureCount(), 0u);
    const engine::Image before = drawShownFrame(*firstContext);
    testing_media::saveFrameForLooking(before, "context-loss-before");

    // The context goes, and every GPU copy with it; the host makes a new surface.
    firstContext.reset();
    auto secondContext =
        engine::SdlRenderer::createHeadless(engine::Size(kWidthPixels, kHeightPixels));
    ASSERT_NE(secondContext, nullptr);
    engine::DrawingSurface::shared().setRenderer(secondContext.get());
    director.setFrameRenderer(secondContext.get());
    Java_org_plumcrest_engine_EngineRenderer_nativeInit(nullptr, nullptr, kWidthPixels,
                                                        kHeightPixels);
    const engine::Image after = drawShownFrame(*secondContext);
    testing_media::saveFrameForLooking(after, "context-loss-after");

    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < before.rgba.size(); i += 4)
        if (!std::equal(&before.rgba[i], &before.rgba[i] + 4, &after.rgba[i])) ++differing;
    EXPECT_EQ(differing, 0u) << "pixels that differ after the reload";
    director.setFrameRenderer(nullptr);
    engine::DrawingSurface::shared().setRenderer(nullptr);
}

}  // namespace
