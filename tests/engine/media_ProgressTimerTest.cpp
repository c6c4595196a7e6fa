// Bar progress nodes drawn by the headless renderer: which part of the picture shows
// for a midpoint, a bar change rate and a percentage.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/ProgressTimer.h"
#include "support/HeadlessFrame.h"

using namespace engine;

namespace {

// Expected wherever the bar leaves the frame uncovered.
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// 100×100: the top half blue, the bottom half red, so a crop shows which half it took.
Image topBlueBottomRed() {
    Image image = testing_media::solidImage(100, 100, kRed);
    // Row 0 is the top of the picture, while the probes below count y upward from the bottom of
    // the frame. The top half of the picture therefore shows at y from 50 to 99.
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Four bytes per pixel and 100 pixels per row: x = 10, y = 2 starts at byte 840. Green
            // and alpha keep the values that kRed gave them.
            std::uint8_t* p = image.rgba.data() + (y * 100 + x) * 4;
            p[0] = 0;
            p[2] = 255;
        }
    }
    return image;
}

TEST(ProgressTimerFrame, ShowsTheCroppedPictureForEachSetting) {
    auto renderer = SdlRenderer::createHeadless({100, 100});
    ASSERT_TRUE(renderer);
    struct Probe {
        int x, y;  // world pixels; the bar covers the whole frame
        Color4B expected;
    };
    struct Case {
        const char* name;
        Point midpoint;
        Point rate;
        float percent;
        bool splitLeftRight;  // else the top/bottom picture
        std::vector<Probe> probes;
    };
    // The visible part grows from the midpoint along the axes that have a rate. From the centre,
    // 50 % on both axes shows 25 to 75, so probes at 40 and 60 hit the picture and those at 20
    // miss it. At 25 % upward it shows 0 to 25, so 20 is inside and 30 is outside.
    const Case cases[] = {
        {"50 % filling upward",
         {0, 0},
         {0, 1},
         50,
         false,
         {{50, 25, kRed}, {5, 45, kRed}, {95, 5, kRed}, {50, 55, kBlack}, {50, 95, kBlack}}},
        {"50 % filling downward",
         {0, 1},
         {0, 1},
         50,
         false,
         {{50, 75, kBlue}, {95, 55, kBlue}, {50, 45, kBlack}}},
        {"25 % upward keeps the bottom of the picture",
         {0, 0},
         {0, 1},
         25,
         false,
         {{50, 20, kRed}, {50, 30, kBlack}}},
        {"50 % growing rightward",
         {0, 0},
         {1, 0},
         50,
         true,
         {{25, 50, kGreen}, {45, 95, kGreen}, {55, 50, kBlack}}},
        {"50 % from the centre in both directions",
         {0.5f, 0.5f},
         {1, 1},
         50,
         true,
         {{40, 50, kGreen}, {60, 50, kWhite}, {20, 50, kBlack}, {50, 20, kBlack}}},
        {"0 % shows nothing", {0, 0}, {0, 1}, 0, false, {{50, 5, kBlack}, {50, 95, kBlack}}},
        {"over 100 % is whole", {0, 0}, {0, 1}, 150, false, {{50, 5, kRed}, {50, 95, kBlue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image picture = c.splitLeftRight ? testing_media::splitImage(100, 100, kGreen, kWhite)
                                         : topBlueBottomRed();
        Sprite* sprite = Sprite::createWithTexture(Texture::createWithImage(picture));
        ProgressTimer* bar = ProgressTimer::create(sprite);
        bar->setType(ProgressTimerType::Bar);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        bar->setPosition(50, 50);
        // The size stays that of the whole picture at each percentage, also at 0 and 150.
        EXPECT_EQ(bar->contentSize(), Size(100, 100));
        Image frame = testing_media::drawTree(*renderer, *bar);
        // Only the first case meets all three conditions, so one picture is saved for looking at.
        if (c.percent == 50 && c.midpoint == Point(0, 0) && c.rate == Point(0, 1)) {
            testing_media::saveFrameForLooking(frame, "progress_50");
        }
        for (const Probe& probe : c.probes) {
            EXPECT_TRUE(testing_media::pixelNear(frame, probe.x, probe.y, probe.expected));
        }
        // Lets go of the nodes and textures of this case before the next one builds its own.
        AutoreleasePool::current().drain();
    }
}

TEST(ProgressTimerFrame, TakesTheSpritesTintAndOpacity) {
    auto renderer = SdlRenderer::createHeadless({100, 100});
    ASSERT_TRUE(renderer);
    Sprite* sprite = Sprite::createWithTexture(
        Texture::createWithImage(testing_media::solidImage(100, 100, kWhite)));
    // Tint and opacity are set on the sprite before the bar is made from it; the bar itself is
    // given neither.
    sprite->setColor({0, 255, 0});
    sprite->setOpacity(128);
    ProgressTimer* bar = ProgressTimer::create(sprite);
    bar->setPercentage(100);
    bar->setPosition(50, 50);
    Image frame = testing_media::drawTree(*renderer, *bar);
    // White tinted green at opacity 128 over black gives 255 × 128 / 255 = 128 in green. The
    // tolerance of 4 leaves room for rounding.
    EXPECT_TRUE(testing_media::pixelNear(frame, 50, 50, {0, 128, 0, 255}, 4));
    AutoreleasePool::current().drain();
}

}  // namespace
