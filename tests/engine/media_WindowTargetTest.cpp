// The window target, opened on SDL's offscreen driver (as ctest sets it): a window's back
// buffer is gone after presenting, so capture works only for a frame asked for in advance.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFrame.h"

using namespace engine;

namespace {

TEST(WindowTarget, CapturesOnlyAFrameAskedForBeforeItIsDrawn) {
    auto window = SdlRenderer::createWindow({160, 120});
    ASSERT_TRUE(window) << "no window even on the offscreen driver";
    EXPECT_FALSE(window->isHeadless());
    EXPECT_EQ(window->framePixelSize(), Size(160, 120));

    Node* root = Node::create();
    Sprite* sprite = Sprite::createWithTexture(
        Texture::createWithImage(testing_media::solidImage(20, 20, {0, 0, 255, 255})));
    sprite->setPosition(40, 30);
    root->addChild(sprite);
    DrawList list;
    root->visit(list, AffineTransform::identity());

    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    setLogToStandardError(false);
    window->renderFrame(list, {0, 0, 0, 255});
    EXPECT_FALSE(window->captureFrame().has_value());
    EXPECT_EQ(lines.size(), 1u);

    window->captureNextFrame();
    window->renderFrame(list, {0, 0, 0, 255});
    auto frame = window->captureFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_TRUE(testing_media::pixelNear(*frame, 40, 30, {0, 0, 255, 255}));
    EXPECT_TRUE(testing_media::pixelNear(*frame, 100, 90, {0, 0, 0, 255}));
    EXPECT_FALSE(window->captureFrame().has_value()) << "one request, one capture";
    setLogSink({});
    setLogToStandardError(true);
    AutoreleasePool::current().drain();
}

}  // namespace
