// Sprites drawn by the real headless renderer and checked on chosen pixels: transform
// (position, anchor, rotation, scale, flip), opacity and tint, draw order, batching of
// quads of one texture, and clip rectangles.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/ImageCodec.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFrame.h"

using namespace engine;
using testing_media::drawTree;
using testing_media::pixelNear;

namespace {

// Builds small node trees from solid or two-coloured pictures, draws them into a 200×150 headless
// frame, and compares chosen pixels, draw call counts or content sizes with values worked out by
// hand. The fixture gives a test its own renderer and root node; addSprite hangs a sprite on that
// root and drawTree turns the tree into an image. Sizes and positions in points match frame pixels
// one to one, with y counted upwards, so expected coordinates follow directly from a sprite's
// position and size. The clip test goes round the root and fills a draw list itself, and the last
// test only writes and reads PNG files, without a renderer.
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

class SpriteFrame : public testing::Test {
protected:
    void SetUp() override {
        renderer = SdlRenderer::createHeadless({200, 150});
        // A fatal failure here keeps the test body from running, so the bodies dereference
        // renderer without checking it.
        ASSERT_TRUE(renderer) << "no headless renderer: is SDL_VIDEODRIVER=offscreen usable?";
        root = Node::create();
        // This reference is the fixture's own and is paired with the release in TearDown; it keeps
        // root alive even if the autorelease pool is drained during a test.
        root->retain();
    }
    void TearDown() override {
        // TearDown runs even when SetUp stopped at its assertion, and root is then still null.
        if (root) root->release();
        // Objects the test left in the pool go here, while the renderer still exists: it is a
        // member, destroyed only after TearDown.
        AutoreleasePool::current().drain();
    }
    Sprite* addSprite(Image image, Point position) {
        Sprite* sprite = Sprite::createWithTexture(Texture::createWithImage(std::move(image)));
        sprite->setPosition(position);
        root->addChild(sprite);
        return sprite;
    }

    std::unique_ptr<SdlRenderer> renderer;
    Node* root = nullptr;
};

TEST_F(SpriteFrame, HeadlessTargetUsesOpenGlEs2) {
    EXPECT_EQ(renderer->rendererName(), "opengles2")
        << "the headless target fell back to another renderer";
    EXPECT_EQ(renderer->framePixelSize(), Size(200, 150));
}

TEST_F(SpriteFrame, PlacesTheSpriteAroundItsAnchorWithYUp) {
    // The sprite is centred on its position, so it covers x 30..70 and y 20..40; the probes lie 2
    // or 3 pixels inside two opposite corners and 5 pixels outside two edges.
    addSprite(testing_media::solidImage(40, 20, kRed), {50, 30});
    Image frame = drawTree(*renderer, *root);
    EXPECT_TRUE(pixelNear(frame, 50, 30, kRed));
    EXPECT_TRUE(pixelNear(frame, 32, 22, kRed));    // near the lower-left corner
    EXPECT_TRUE(pixelNear(frame, 67, 38, kRed));    // near the upper-right corner
    EXPECT_TRUE(pixelNear(frame, 50, 45, kBlack));  // above it
    EXPECT_TRUE(pixelNear(frame, 75, 30, kBlack));  // right of it
}

TEST_F(SpriteFrame, RotatesClockwiseAndScales) {
    // A 40×10 bar turned 90° stands upright; scaled by 2 it is 80 tall.
    Sprite* bar = addSprite(testing_media::splitImage(40, 10, kRed, kBlue), {100, 75});
    // After both calls the bar covers x 90..110 and y 35..115, with the colours meeting at y 75.
    // Without the rotation it would cover x 60..140, which includes the probe at 125.
    bar->setRotation(90);
    bar->setScale(2);
    Image frame = drawTree(*renderer, *root);
    testing_media::saveFrameForLooking(frame, "sprite_rotated");
    EXPECT_TRUE(pixelNear(frame, 100, 110, kRed));  // clockwise: the left half goes up
    EXPECT_TRUE(pixelNear(frame, 100, 40, kBlue));
    EXPECT_TRUE(pixelNear(frame, 125, 75, kBlack));  // unrotated it would be here
}

TEST_F(SpriteFrame, FlipXMirrorsThePicture) {
    Sprite* sprite = addSprite(testing_media::splitImage(40, 20, kRed, kBlue), {50, 50});
    sprite->setFlipX(true);
    Image frame = drawTree(*renderer, *root);
    // The sprite covers x 30..70 and its halves meet at 50; without the flip, 38 would be red and
    // 62 blue.
    EXPECT_TRUE(pixelNear(frame, 38, 50, kBlue));
    EXPECT_TRUE(pixelNear(frame, 62, 50, kRed));
}

TEST_F(SpriteFrame, OpacityAndColourTintTheTexels) {
    struct Case {
        const char* name;
        std::uint8_t opacity;
        Color3B tint;
        Color4B picture;
        Color4B expected;
    };
    // Over the black background a channel comes out as picture × tint × opacity × texel alpha, the
    // last three as fractions of 255. In the last case green is 255 × 128/255 × 128/255, about 64,
    // so opacity and texel alpha have to multiply.
    const Case cases[] = {
        {"half faded white", 128, colors::white, kWhite, {128, 128, 128, 255}},
        {"invisible", 0, colors::white, kWhite, kBlack},
        {"red tint of white", 255, {255, 0, 0}, kWhite, kRed},
        {"half-transparent texel", 255, colors::white, {255, 255, 255, 128}, {128, 128, 128, 255}},
        {"faded half-transparent texel", 128, colors::white, {0, 255, 0, 128}, {0, 64, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sprite of the previous case would otherwise stay underneath: the half faded white
        // would show through the invisible one.
        root->removeAllChildren();
        Sprite* sprite = addSprite(testing_media::solidImage(20, 20, c.picture), {50, 50});
        sprite->setOpacity(c.opacity);
        sprite->setColor(c.tint);
        Image frame = drawTree(*renderer, *root);
        // The tolerance of 4 leaves room for rounding in the blend.
        EXPECT_TRUE(pixelNear(frame, 50, 50, c.expected, 4));
    }
}

TEST_F(SpriteFrame, LaterSiblingsAndPositiveZDrawOnTop) {
    Sprite* under = addSprite(testing_media::solidImage(30, 30, kRed), {50, 50});
    Sprite* over = addSprite(testing_media::solidImage(30, 30, kBlue), {60, 50});
    (void)under;
    Image frame = drawTree(*renderer, *root);
    // Red covers x 35..65 and blue 45..75, so 55 lies in the overlap and shows whichever is drawn
    // last.
    EXPECT_TRUE(pixelNear(frame, 55, 50, kBlue));
    // A z order below the sibling's outweighs the order of adding, so the same pixel turns red.
    over->setZOrder(-1);
    frame = drawTree(*renderer, *root);
    EXPECT_TRUE(pixelNear(frame, 55, 50, kRed));
}

// A batch ends when the texture or the blend mode changes. Going back to an earlier texture starts
// a new batch, since joining the old one would change the draw order of overlapping quads; all
// sprites here share one position.
TEST_F(SpriteFrame, BatchesConsecutiveQuadsOfOneTextureAndBlend) {
    Texture* shared = Texture::createWithImage(testing_media::solidImage(8, 8, kRed));
    Texture* other = Texture::createWithImage(testing_media::solidImage(8, 8, kBlue));
    auto add = [&](Texture* texture, BlendMode blend) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(20, 20);
        sprite->setBlendMode(blend);
        root->addChild(sprite);
    };
    for (int i = 0; i < 5; ++i) add(shared, BlendMode::Alpha);  // one call
    add(other, BlendMode::Alpha);                               // two
    add(shared, BlendMode::Alpha);                              // three
    add(shared, BlendMode::Additive);                           // four
    drawTree(*renderer, *root);
    EXPECT_EQ(renderer->lastFrameDrawCalls(), 4u);
}

TEST_F(SpriteFrame, ClipRectanglesNestByIntersection) {
    DrawList list;
    Sprite* fill = Sprite::createWithTexture(
        Texture::createWithImage(testing_media::solidImage(200, 150, kWhite)));
    // The white sprite covers the whole frame, so a black pixel can only come from clipping.
    fill->setPosition(100, 75);
    list.pushClip(Rect(10, 10, 100, 100));
    list.pushClip(Rect(50, 50, 100, 100));  // leaves 50..110 × 50..110
    // The clips apply to what is visited between push and pop, so the sprite must be visited
    // before the pops.
    fill->visit(list, AffineTransform::identity());
    list.popClip();
    list.popClip();
    renderer->renderFrame(list, kBlack);
    Image frame = *renderer->captureFrame();
    EXPECT_TRUE(pixelNear(frame, 80, 80, kWhite));
    EXPECT_TRUE(pixelNear(frame, 30, 30, kBlack));    // inside the outer clip only
    EXPECT_TRUE(pixelNear(frame, 130, 130, kBlack));  // inside the inner clip only
    EXPECT_TRUE(pixelNear(frame, 108, 52, kWhite));
    EXPECT_TRUE(pixelNear(frame, 112, 52, kBlack));
}

TEST_F(SpriteFrame, EmptyTextureDrawsNothingAndKeepsItsPlace) {
    Sprite* empty = Sprite::createWithTexture(Texture::createEmpty("missing.png"));
    empty->setPosition(50, 50);
    root->addChild(empty);
    Image frame = drawTree(*renderer, *root);
    EXPECT_TRUE(pixelNear(frame, 50, 50, kBlack));
    EXPECT_EQ(empty->contentSize(), Size(0, 0));
    EXPECT_EQ(renderer->lastFrameDrawCalls(), 0u);
}

TEST_F(SpriteFrame, APictureTooLargeToUploadIsReportedOnceAndSkipped) {
    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    setLogToStandardError(false);
    Sprite* tooWide = addSprite(testing_media::solidImage(40000, 1, kRed), {100, 75});
    // Scaling shrinks the sprite to 40 points across (80..120) but leaves the texture 40000 pixels
    // wide, so the probe at 100 would be red if it were drawn.
    tooWide->setScaleX(0.001f);
    addSprite(testing_media::solidImage(10, 10, kBlue), {20, 20});
    drawTree(*renderer, *root);
    // The second frame shows that the failure is remembered: a report per frame would give two
    // lines.
    Image second = drawTree(*renderer, *root);
    // The sink holds a reference to the local lines, so it must be removed before the test
    // returns.
    setLogSink({});
    setLogToStandardError(true);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_TRUE(pixelNear(second, 100, 75, kBlack));
    EXPECT_TRUE(pixelNear(second, 20, 20, kBlue)) << "the other sprites still draw";
}

TEST_F(SpriteFrame, SetTextureKeepsOrTakesTheSize) {
    Sprite* sprite = addSprite(testing_media::solidImage(40, 20, kRed), {50, 50});
    sprite->setTexture(Texture::createWithImage(testing_media::solidImage(10, 10, kBlue)));
    EXPECT_EQ(sprite->contentSize(), Size(40, 20));
    Image frame = drawTree(*renderer, *root);
    // The old size spans x 30..70; at its own width of 10 the new picture would end at x 55 and
    // leave 67 black.
    EXPECT_TRUE(pixelNear(frame, 67, 50, kBlue));  // the small picture fills the old size
    sprite->setTexture(Texture::createWithImage(testing_media::solidImage(10, 10, kBlue)),
                       Sprite::SizeRule::FromTexture);
    EXPECT_EQ(sprite->contentSize(), Size(10, 10));
}

// Returns an empty vector when the file can't be opened, the same as for an empty file.
std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    if (FILE* file = fopen(path.c_str(), "rb")) {
        // ch is an int so that a 0xFF byte stays distinct from EOF.
        for (int ch; (ch = fgetc(file)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(ch));
        fclose(file);
    }
    return bytes;
}

TEST_F(SpriteFrame, CapturedFrameSavesAsPngThatDecodesToTheSamePixels) {
    addSprite(testing_media::solidImage(20, 20, kRed), {50, 50});
    Image frame = drawTree(*renderer, *root);
    auto folder = testing_media::makeTempFolder("capture");
    auto path = folder / "frame.png";
    ASSERT_TRUE(savePng(frame, path.string(), false));
    auto bytes = readWholeFile(path);
    DecodeResult back = decodeImage(bytes.data(), bytes.size());
    ASSERT_TRUE(back.image) << back.error;
    EXPECT_EQ(back.image->width, 200);
    EXPECT_EQ(back.image->height, 150);
    // PNG is lossless, so the tolerance is 0.
    EXPECT_TRUE(pixelNear(*back.image, 50, 50, kRed, 0));
    EXPECT_TRUE(pixelNear(*back.image, 5, 5, kBlack, 0));
    std::filesystem::remove_all(folder);
}

TEST(PngSave, KeepsOrDropsTheAlphaChannel) {
    // The left half is fully transparent yet has a colour of its own, so the checks also show that
    // saving keeps the colour under zero alpha.
    Image picture = testing_media::splitImage(4, 2, {10, 20, 30, 0}, {200, 100, 50, 128});
    auto folder = testing_media::makeTempFolder("png-alpha");
    for (bool keepAlpha : {true, false}) {
        SCOPED_TRACE(keepAlpha ? "with alpha" : "without alpha");
        auto path = folder / "picture.png";
        ASSERT_TRUE(savePng(picture, path.string(), keepAlpha));
        auto bytes = readWholeFile(path);
        DecodeResult back = decodeImage(bytes.data(), bytes.size());
        ASSERT_TRUE(back.image) << back.error;
        std::uint8_t leftAlpha = keepAlpha ? 0 : 255;
        std::uint8_t rightAlpha = keepAlpha ? 128 : 255;
        EXPECT_EQ(back.image->pixelAt(0, 0), (Color4B{10, 20, 30, leftAlpha}));
        EXPECT_EQ(back.image->pixelAt(3, 1), (Color4B{200, 100, 50, rightAlpha}));
    }
    std::string error;
    // The parent folder doesn't exist, so the write fails and the reason arrives through the
    // optional last argument.
    EXPECT_FALSE(savePng(picture, (folder / "no-such-dir" / "x.png").string(), true, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(savePng(Image{}, (folder / "empty.png").string(), true));
    std::filesystem::remove_all(folder);
}

}  // namespace
