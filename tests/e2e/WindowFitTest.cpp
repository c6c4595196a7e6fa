// A window resized after launch to another shape: the launch frame is drawn fitted and
// centred, the background's surround fills the rest of the window (no black), and a click
// lands on the node drawn under it. The window is the headless target made in the new
// shape, fitted through the same call the window's resize event makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "EngineInput.h"
#include "WindowFit.h"
#include "app/AppDelegate.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kitchen/DecorationScene.h"
#include "screens/BackgroundSurround.h"
#include "support/HeadlessFrame.h"
#include "support/HeadlessHarness.h"

namespace launcher {
namespace {

constexpr engine::Size kLaunchFrame{1024, 768};
constexpr engine::Color4B kLeftHalf{200, 40, 40, 255};
constexpr engine::Color4B kRightHalf{40, 40, 200, 255};
constexpr engine::Color4B kButton{40, 220, 40, 255};
constexpr float kButtonPoints = 80;
constexpr engine::Point kButtonCentre{60, 384};  // near the frame's left edge
// A pixel counts as black when its brightest channel is below this. The three colours drawn here
// each have a channel of 200 or more, so none of them can be taken for black.
constexpr int kBlackTolerance = 16;

engine::Sprite* pictureSprite(engine::Image image) {
    return engine::Sprite::createWithTexture(engine::Texture::createWithImage(std::move(image)));
}

// Matches kButton (40, 220, 40) with some room for filtering and rejects both background halves,
// whose green is only 40. Edge pixels blended too far towards the background fall outside, so the
// measured box can be slightly smaller than the button.
bool isButtonPixel(engine::Color4B pixel) {
    return pixel.g > 180 && pixel.r < 100 && pixel.b < 100;
}

struct WindowShape {
    const char* name;
    engine::Size windowPixels;
};

// gtest finds this by argument-dependent lookup and prints the shape's name in failures in place
// of the bytes of the struct.
void PrintTo(const WindowShape& shape, std::ostream* out) {
    *out << shape.name;
}

class WindowFitTest : public ::testing::TestWithParam<WindowShape> {};

TEST_P(WindowFitTest, TheWindowIsFilledAndAClickLandsOnWhatIsDrawnUnderIt) {
    // The harness is given the launch frame while the renderer below is given the window's size.
    // That difference is the resize being tested.
    plumcrest::headless::HeadlessHarness harness(kLaunchFrame);
    const engine::Size window = GetParam().windowPixels;
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::createHeadless(window);
    ASSERT_TRUE(renderer);
    EngineInput input(kLaunchFrame);
    // Renderer and input are fitted in one call, so drawing and the mouse mapping are tested as a
    // pair. For the 2340 x 1080 window the scale is 1080 / 768 = 1.40625: the frame is drawn 1440
    // pixels wide with 450 left over on each side.
    fitFrameToWindow(*renderer, input, kLaunchFrame);
    EXPECT_EQ(renderer->framePixelSize().width, kLaunchFrame.width) << "the frame stays";

    engine::Scene* scene = engine::Scene::create();
    // Two different colours let the checks at the window's left and right edges tell which side of
    // the picture was continued there.
    engine::Sprite* background = pictureSprite(
        testing_media::splitImage(static_cast<int>(kLaunchFrame.width),
                                  static_cast<int>(kLaunchFrame.height), kLeftHalf, kRightHalf));
    background->setPosition(kLaunchFrame.width * 0.5f, kLaunchFrame.height * 0.5f);
    scene->addChild(background);
    BackgroundSurround::addTo(background);
    int clicks = 0;
    engine::MenuItem* button = engine::MenuItem::create([&clicks](engine::MenuItem*) { ++clicks; });
    button->setContentSize({kButtonPoints, kButtonPoints});
    engine::Sprite* face = pictureSprite(testing_media::solidImage(
        static_cast<int>(kButtonPoints), static_cast<int>(kButtonPoints), kButton));
    // The middle of the 80 x 80 item, so the visible square and the clickable area coincide. The
    // clicks below are aimed by the drawn pixels and depend on this.
    face->setPosition(kButtonPoints * 0.5f, kButtonPoints * 0.5f);
    button->addChild(face);
    button->setPosition(kButtonCentre);
    engine::Menu* menu = engine::Menu::create({button});
    // With the menu at the origin, the button's position is in frame points, and kButtonCentre can
    // be compared directly with the mapped click.
    menu->setPosition(0, 0);
    scene->addChild(menu);
    harness.runScene(scene);

    const engine::Image shown = testing_media::drawTree(*renderer, *scene);
    ASSERT_EQ(shown.width, static_cast<int>(window.width));
    ASSERT_EQ(shown.height, static_cast<int>(window.height));
    testing_media::saveFrameForLooking(shown, std::string("window-fit-") + GetParam().name);
    int black = 0;
    // The bounds start inverted, so the first button pixel sets all four. If none is found, right
    // stays -1 and the assertion that right is not below left fails before any click is aimed.
    int buttonLeft = shown.width, buttonRight = -1, buttonTop = shown.height, buttonBottom = -1;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const engine::Color4B pixel = shown.pixelAt(x, y);
            // The count goes up for each dark pixel, but only the first one reports its position,
            // which keeps a black band from producing thousands of failures.
            if (std::max({pixel.r, pixel.g, pixel.b}) < kBlackTolerance && black++ == 0)
                ADD_FAILURE() << "black at window pixel (" << x << ", " << y << ")";
            if (!isButtonPixel(pixel)) continue;
            buttonLeft = std::min(buttonLeft, x);
            buttonRight = std::max(buttonRight, x);
            buttonTop = std::min(buttonTop, y);
            buttonBottom = std::max(buttonBottom, y);
        }
    }
    EXPECT_EQ(black, 0) << "black pixels in the window";
    EXPECT_TRUE(testing_media::pixelNear(shown, 0, shown.height / 2, kLeftHalf))
        << "the left edge continues";
    EXPECT_TRUE(testing_media::pixelNear(shown, shown.width - 1, shown.height / 2, kRightHalf))
        << "the right edge continues";
    ASSERT_GE(buttonRight, buttonLeft) << "the button is drawn";

    {
        SCOPED_TRACE("a click beside the drawn button misses it");
        // buttonRight is the last column with button colour, so 8 pixels further on is outside the
        // button, yet near enough to catch a mapping that is off by a margin or by the scale.
        const engine::Point beside{static_cast<float>(buttonRight + 8),
                                   static_cast<float>(buttonTop + buttonBottom) * 0.5f};
        // The down and the up are each followed by a step, so the engine gets a frame to handle
        // one before the other arrives.
        input.fingerDown(input.framePointOfMouse(beside));
        harness.step();
        input.fingerUp(input.framePointOfMouse(beside));
        harness.step();
        EXPECT_EQ(clicks, 0);
    }
    {
        SCOPED_TRACE("a click in the middle of the drawn button presses it");
        const engine::Point middle{static_cast<float>(buttonLeft + buttonRight) * 0.5f,
                                   static_cast<float>(buttonTop + buttonBottom) * 0.5f};
        const engine::Point framePoint = input.framePointOfMouse(middle);
        // The centre is found from whole pixels, so it can be about half a pixel off. In the 800 x
        // 400 window one pixel covers 768 / 400 = 1.92 frame points, which makes half a pixel
        // 0.96, within the 1.5 allowed.
        EXPECT_NEAR(framePoint.x, kButtonCentre.x, 1.5f);
        // The frame point counts y down from the top and the node's position counts it up from the
        // bottom, hence the subtraction from the frame's height.
        EXPECT_NEAR(kLaunchFrame.height - framePoint.y, kButtonCentre.y, 1.5f);
        input.fingerDown(framePoint);
        harness.step();
        input.fingerUp(framePoint);
        harness.step();
        EXPECT_EQ(clicks, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowFitTest,
                         ::testing::Values(WindowShape{"launch-shape", kLaunchFrame},
                                           WindowShape{"wide", {2340, 1080}},
                                           WindowShape{"tall", {1024, 1366}},
                                           WindowShape{"smaller-wide", {800, 400}}),
                         [](const ::testing::TestParamInfo<WindowShape>& info) {
                             // gtest allows only letters, digits and underscores in a parameter's
                             // name, so "launch-shape" is registered as launch_shape.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(LaunchFrame, IsTheSurfaceUnlessTheSurfaceIsRelativelyTallerThanTheDesignFrame) {
    // A surface at least as wide in proportion as 1024 x 768 is kept whole. A taller one keeps its
    // width and gets three quarters of it as height: 768 wide gives 576. The 1000 x 751 and 1000 x
    // 750 rows stand on either side of that limit, and an empty surface must stay empty.
    const struct {
        engine::Size surface;
        engine::Size launchFrame;
    } cases[] = {
        {{1024, 768}, {1024, 768}}, {{2340, 1080}, {2340, 1080}},
        {{800, 400}, {800, 400}},   {{1024, 1366}, {1024, 768}},
        {{768, 1024}, {768, 576}},  {{1000, 751}, {1000, 750}},
        {{1000, 750}, {1000, 750}}, {{0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(launchFrameForSurface(c.surface, kLaunchFrame), c.launchFrame)
            << c.surface.width << " x " << c.surface.height;
    }
}

// Every enabled item of every running menu under `node`, with the item's box in frame
// points (origin lower-left).
void collectMenuItems(const engine::Node& node, std::vector<const engine::MenuItem*>& items) {
    // Returning here leaves out the whole subtree, so items under a hidden parent are not
    // collected even if they are visible and enabled themselves.
    if (!node.isVisible()) return;
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) {
        // A disabled item is left out, but the walk still goes on into its children.
        if (item->isEnabled()) items.push_back(item);
    }
    for (const engine::Node* child : node.children()) collectMenuItems(*child, items);
}

// The kitchen launched in windows of every shape, the launch frame chosen and fitted as the
// launcher does: each of its buttons (the six item categories, back, next, the camera) lies
// inside the window, so a tall window is no dead end.
TEST(LaunchFrame, EveryButtonOfTheKitchenLiesInsideTheWindow) {
    // The resource paths are set before any scene is made, because the kitchen scene is built from
    // the game's own resources.
    engine::FileSystem::shared().setResourceRoot(PLUMCREST_RESOURCE_DIR);
    engine::FileSystem::shared().setResourceDirectory("Images");
    for (const engine::Size window : {engine::Size{1024, 1366}, engine::Size{768, 1024},
                                      engine::Size{1024, 768}, engine::Size{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(window.width)) + " x " +
                     std::to_string(static_cast<int>(window.height)));
        const engine::Size launch = launchFrameForSurface(
            window, {AppDelegate::kDesignFrameWidth, AppDelegate::kDesignFrameHeight});
        plumcrest::headless::HeadlessHarness harness(launch);
        // The content scale and the visible frame are set before DecorationScene::scene() builds
        // the kitchen, so that its layout can take them into account. Setting them afterwards
        // would test a different order from this one.
        harness.director().setContentScaleFactor(
            AppDelegate::contentScaleForFrameHeight(launch.height));
        const engine::FrameView view = engine::FrameView::fit(launch, window);
        harness.director().setVisibleFrame(view.visibleFrame());
        harness.runScene(DecorationScene::scene());
        harness.advance(2);

        std::vector<const engine::MenuItem*> buttons;
        collectMenuItems(*harness.runningScene(), buttons);
        // A lower bound that keeps the loop below from passing just because few or no buttons were
        // collected.
        EXPECT_GE(buttons.size(), 8u) << "the categories, back and next";
        for (const engine::MenuItem* button : buttons) {
            const engine::Rect box = button->boundingBox();
            const engine::Node* parent = button->parent();
            // The bounding box is in the coordinates of the button's parent, so the parent
            // converts its corners; converting through the button itself would apply its position
            // twice.
            const engine::Point lowerLeft = parent->convertToWorldSpace(box.origin);
            const engine::Point upperRight = parent->convertToWorldSpace({box.maxX(), box.maxY()});
            // Frame points have their origin lower-left, the window's pixels top-left.
            const engine::Point topLeft =
                view.toOutput({lowerLeft.x, launch.height - upperRight.y});
            // Turning y over swaps the edges: the box's upper y gives the top pixel row and its
            // lower y the bottom one.
            const engine::Point bottomRight =
                view.toOutput({upperRight.x, launch.height - lowerLeft.y});
            // Touching the window's edge is allowed, so a button whose right side equals the
            // window's width still passes.
            EXPECT_TRUE(topLeft.x >= 0 && topLeft.y >= 0 && bottomRight.x <= window.width &&
                        bottomRight.y <= window.height)
                << "a button drawn from (" << topLeft.x << ", " << topLeft.y << ") to ("
                << bottomRight.x << ", " << bottomRight.y << ") in the window's pixels";
        }
    }
}

}  // namespace
}  // namespace launcher
