// Labels rendered with SDL_ttf and drawn by the headless renderer: font lookup (path,
// the "Arial" family, a missing font), alignment inside the dimensions, word wrap and
// colour, checked on where the ink lands in the frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Label.h"
#include "support/HeadlessFrame.h"

using namespace engine;

namespace {

// Tests skip on a machine without this file, since the checks depend on the measurements of a real
// font.
constexpr const char* kSystemFont =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr Size kFrame{300, 120};

// The start values describe an empty box: min lies above any pixel and max below. width() and
// height() are meaningful only when any() is true; on an empty box width() gives a large negative
// number.
struct InkBox {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;  // world pixels, y up
    bool any() const { return maxX >= 0; }
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

// Every pixel brighter than the black background counts as ink.
InkBox inkOf(const Image& frame) {
    InkBox box;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            Color4B c = testing_media::worldPixel(frame, x, y);
            // Drops faint smoothing at the edges of glyphs: a grey of 60 sums to 180 and is
            // ignored, a grey of 70 sums to 210 and counts. Pure red, at 255, also counts.
            if (c.r + c.g + c.b < 200) continue;
            box.minX = std::min(box.minX, x);
            box.maxX = std::max(box.maxX, x);
            box.minY = std::min(box.minY, y);
            box.maxY = std::max(box.maxY, y);
        }
    }
    return box;
}

class LabelFrame : public testing::Test {
protected:
    void SetUp() override {
        // Skipping here returns before root is set, yet TearDown still runs. That is why it checks
        // for an empty root before deleting anything.
        if (!std::filesystem::exists(kSystemFont)) GTEST_SKIP() << "fonts-liberation2 missing";
        root = testing_media::makeTempFolder("label");
        std::filesystem::create_directories(root / "fonts");
        // The font is copied into a temporary resource root, so a test can delete it without
        // touching the system's copy.
        std::filesystem::copy_file(kSystemFont, root / "fonts" / "LiberationSans-Regular.ttf");
        // Read before it is overwritten. FileSystem::shared() outlives the test, so TearDown has
        // to put the old root back for later tests.
        savedRoot = FileSystem::shared().resourceRoot();
        FileSystem::shared().setResourceRoot(root.string());
        renderer = SdlRenderer::createHeadless(kFrame);
        ASSERT_TRUE(renderer);
        // The sink captures this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
        setLogToStandardError(false);
    }
    void TearDown() override {
        setLogSink({});
        setLogToStandardError(true);
        // Frees autoreleased labels while the renderer still exists: it is a member and is
        // destroyed only after TearDown returns.
        AutoreleasePool::current().drain();
        FileSystem::shared().setResourceRoot(savedRoot);
        if (!root.empty()) std::filesystem::remove_all(root);
    }
    // Expects the label to be anchored at its middle, so a label as large as the frame covers it
    // exactly.
    Image drawCentred(Label* label) {
        label->setPosition(kFrame.width / 2, kFrame.height / 2);
        return testing_media::drawTree(*renderer, *label);
    }

    std::filesystem::path root;
    std::string savedRoot;
    std::unique_ptr<SdlRenderer> renderer;
    std::vector<std::string> logLines;
};

TEST_F(LabelFrame, ArialMapsToTheBundledFontAndPathsResolveLikePictures) {
    std::string bundled = (root / "fonts" / "LiberationSans-Regular.ttf").string();
    EXPECT_EQ(Label::fontFileFor("Arial"), bundled);
    EXPECT_EQ(Label::fontFileFor("fonts/LiberationSans-Regular.ttf"), bundled);
    // An unknown family name gets the bundled font, but a path to a file that isn't there does
    // not. For such a path the fallback happens when the label is made, as the missing-font test
    // checks.
    EXPECT_EQ(Label::fontFileFor("Some Family"), bundled);
    EXPECT_EQ(Label::fontFileFor("fonts/none.ttf"), "");
}

TEST_F(LabelFrame, SizeFollowsTheTextWithoutDimensions) {
    Label* small = Label::create("Hello", "Arial", 20);
    Label* large = Label::create("Hello", "Arial", 40);
    EXPECT_GT(small->contentSize().width, 20);
    // Twice the point size should give twice the measurements; the few pixels of tolerance absorb
    // rounding to whole pixels at each size.
    EXPECT_NEAR(large->contentSize().width, 2 * small->contentSize().width, 4);
    EXPECT_NEAR(large->contentSize().height, 2 * small->contentSize().height, 3);
    Image frame = drawCentred(large);
    // Only for viewing by eye; no check depends on it.
    testing_media::saveFrameForLooking(frame, "label_hello");
    InkBox ink = inkOf(frame);
    ASSERT_TRUE(ink.any()) << "no text drawn";
    EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, kFrame.width / 2, 4);
    EXPECT_LE(ink.width(), large->contentSize().width);
}

TEST_F(LabelFrame, AlignsInsideItsDimensions) {
    struct Case {
        const char* name;
        TextAlignment horizontal;
        VerticalTextAlignment vertical;
        // Derived from the text size: about 30 wide puts the centre 15 from the left edge, or at
        // 300 − 15 = 285 from the right. World y points up, so top is 105 and bottom 15.
        int expectedCentreX;  // of the ink, world pixels
        int expectedCentreY;
    };
    // The box is the whole frame; "Hi" at 30 points is about 30 wide and 22 tall.
    const Case cases[] = {
        {"left top", TextAlignment::Left, VerticalTextAlignment::Top, 15, 105},
        {"centre centre", TextAlignment::Center, VerticalTextAlignment::Center, 150, 60},
        {"right bottom", TextAlignment::Right, VerticalTextAlignment::Bottom, 285, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = Label::create("Hi", "Arial", 30, kFrame, c.horizontal, c.vertical);
        EXPECT_EQ(label->contentSize(), kFrame);
        InkBox ink = inkOf(drawCentred(label));
        ASSERT_TRUE(ink.any());
        // The nearest wrong alignment is 135 pixels away across and 45 up or down, so a tolerance
        // of 12 can't mistake one for another.
        EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, c.expectedCentreX, 12);
        EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, c.expectedCentreY, 12);
    }
}

TEST_F(LabelFrame, WrapsWordsWithinTheWidth) {
    const std::string text = "one two three four five six";
    Label* line = Label::create(text, "Arial", 16);
    Label* wrapped = Label::create(text, "Arial", 16, {90, 120}, TextAlignment::Left,
                                   VerticalTextAlignment::Top);
    InkBox oneLine = inkOf(drawCentred(line));
    Image frame = drawCentred(wrapped);
    testing_media::saveFrameForLooking(frame, "label_wrapped");
    InkBox block = inkOf(frame);
    ASSERT_TRUE(oneLine.any() && block.any());
    // Shows that the text really is too wide for 90 pixels; otherwise the wrapped label would
    // prove nothing.
    EXPECT_GT(oneLine.width(), 90);
    EXPECT_LE(block.width(), 90);
    // The ink of three lines is one line's ink plus two line spacings, and a spacing is larger
    // than the ink, so three times the single line's ink is a lower bound.
    EXPECT_GE(block.height(), 3 * oneLine.height()) << "expected at least three lines";
}

TEST_F(LabelFrame, NodeColourTintsTheGlyphs) {
    Label* label = Label::create("MMMM", "Arial", 40);
    label->setColor({255, 0, 0});
    Image frame = drawCentred(label);
    int redInk = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            Color4B c = testing_media::worldPixel(frame, x, y);
            // Checked on every pixel, so partly covered glyph edges must be tinted too. A black
            // frame would pass this as well, which is why the red pixels are counted.
            EXPECT_EQ(c.g, 0);
            if (c.r > 200) ++redInk;
        }
    }
    EXPECT_GT(redInk, 100);
}

TEST_F(LabelFrame, MissingFontFallsBackToTheBundledOneWithALogLine) {
    Label* label = Label::create("Text", "fonts/none.ttf", 20);
    EXPECT_GT(label->contentSize().width, 0);
    // Fatal on failure, because the next line reads the first entry.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("fonts/none.ttf"), std::string::npos);

    // Now even the fallback is gone. The label must keep the dimensions it was given, log one line
    // and draw nothing instead of failing.
    std::filesystem::remove(root / "fonts" / "LiberationSans-Regular.ttf");
    // Cleared so that the count below covers just the second label.
    logLines.clear();
    Label* nothing = Label::create("Text", "fonts/none.ttf", 20, {50, 20});
    EXPECT_EQ(nothing->contentSize(), Size(50, 20));
    EXPECT_EQ(logLines.size(), 1u);
    InkBox ink = inkOf(drawCentred(nothing));
    EXPECT_FALSE(ink.any());
}

TEST_F(LabelFrame, ChangingTheStringRendersAgain) {
    Label* label = Label::create("i", "Arial", 30);
    float narrow = label->contentSize().width;
    label->setString("WWWW");
    // Without a new measurement the width would still be that of the single "i". Four wide letters
    // exceed three times that by a large margin.
    EXPECT_GT(label->contentSize().width, 3 * narrow);
    label->setString("");
    EXPECT_EQ(label->contentSize(), Size(0, 0));
}

}  // namespace
