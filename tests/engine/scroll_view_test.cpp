// Scroll view: offsets and limits, dragging along its direction, bouncing back, clipping,
// the visibility test, and menus inside that still take taps while drags scroll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "support/HeadlessHarness.h"

using namespace engine;
using plumcrest::headless::HeadlessHarness;

namespace {

// A 300×200 view at (100, 100) onto 300×600 of content, scrolled to the top, with a menu of
// two 100×50 items: one near the top of the content, one near the bottom.
struct ScrollFixture : ::testing::Test {
    // The pointers are set in SetUp and own nothing. Callbacks write to taps, so a test reads
    // there which item was activated.
    HeadlessHarness harness;
    ScrollView* view = nullptr;
    MenuItem* topItem = nullptr;
    MenuItem* bottomItem = nullptr;
    std::vector<std::string> taps;

    void SetUp() override {
        Scene* scene = Scene::create();
        view = ScrollView::create(Size(300, 200));
        view->setPosition(100, 100);
        view->setDirection(ScrollDirection::Vertical);
        view->setBounceable(true);
        view->setContentSize(Size(300, 600));
        topItem = MenuItem::create([this](MenuItem*) { taps.push_back("top"); });
        bottomItem = MenuItem::create([this](MenuItem*) { taps.push_back("bottom"); });
        for (MenuItem* item : {topItem, bottomItem}) item->setContentSize(Size(100, 50));
        topItem->setPosition(150, 550);
        bottomItem->setPosition(150, 50);
        view->addChild(Menu::create({topItem, bottomItem}), 1);
        // The content size must be set before this, because the lower limit comes from it: 200 -
        // 600 = -400, which shows content y 400 to 600.
        view->setContentOffset(Point(0, view->minContainerOffset().y));
        scene->addChild(view);
        harness.runScene(scene);
    }
    // Where a point of the content is on screen now.
    Point onScreen(Point contentPoint) const {
        // The result depends on the current offset, so take it before scrolling. At offset -400
        // the content point (150, 550) is at (100 + 150, 100 + 550 - 400) = (250, 250).
        return view->container()->convertToWorldSpace(contentPoint);
    }
};

TEST(ScrollLimits, MinimumOffsetShowsTheFarEndOfTheContent) {
    HeadlessHarness harness;
    struct Case {
        Size view, content;
        float zoom;
        Point expected;
    };
    // On each axis the minimum is the view size less the zoomed content size. At zoom 2 that is
    // 300 - 600 = -300 and 200 - 1200 = -1000. Content smaller than the view gives a positive
    // minimum, above the maximum of 0.
    const Case cases[] = {
        {{300, 200}, {300, 600}, 1, {0, -400}},
        {{300, 200}, {900, 200}, 1, {-600, 0}},
        {{300, 200}, {300, 600}, 2, {-300, -1000}},
        {{300, 200}, {100, 100}, 1, {200, 100}},
    };
    for (const Case& c : cases) {
        ScrollView* view = ScrollView::create(c.view);
        view->setContentSize(c.content);
        view->setZoomScale(c.zoom);
        EXPECT_EQ(view->minContainerOffset(), c.expected)
            << "view " << c.view.width << "x" << c.view.height << " content " << c.content.width
            << "x" << c.content.height << " zoom " << c.zoom;
        EXPECT_EQ(view->maxContainerOffset(), Point(0, 0));
    }
}

TEST_F(ScrollFixture, ScrolledToTheTopTheTopRowIsVisibleAndTheBottomRowIsNot) {
    // The view shows content y 400 to 600 here and 0 to 200 after the offset is set to 0. The top
    // item spans 525 to 575 and the bottom one 25 to 75, so exactly one is in view each time.
    EXPECT_EQ(view->contentOffset(), Point(0, -400));
    EXPECT_TRUE(view->isNodeVisible(topItem));
    EXPECT_FALSE(view->isNodeVisible(bottomItem));
    view->setContentOffset(Point(0, 0));
    EXPECT_FALSE(view->isNodeVisible(topItem));
    EXPECT_TRUE(view->isNodeVisible(bottomItem));
}

TEST_F(ScrollFixture, VisibilityCountsAnEdgeThatJustTouchesTheView) {
    // The bottom item spans y 25..75 of the content; the view shows y 75..275 here.
    view->setContentOffset(Point(0, -75));
    EXPECT_TRUE(view->isNodeVisible(bottomItem));
    // The view now starts at content y 76, one past the item's upper edge at 75.
    view->setContentOffset(Point(0, -76));
    EXPECT_FALSE(view->isNodeVisible(bottomItem));
}

TEST_F(ScrollFixture, ATapOnAnItemInsideTheViewReachesIt) {
    harness.tapAt(onScreen(Point(150, 550)));
    EXPECT_EQ(taps, (std::vector<std::string>{"top"}));
    EXPECT_EQ(view->contentOffset(), Point(0, -400)) << "a tap must not scroll";
}

TEST_F(ScrollFixture, ADragScrollsAlongItsDirectionOnlyAndFollowsTheFinger) {
    const Point from = onScreen(Point(150, 500));
    harness.touchDown(harness.toWindow(from));
    harness.step();
    for (int i = 1; i <= 10; ++i) {
        // The finger goes 30 sideways and 100 up in ten moves. The sideways part is dropped, and
        // the offset goes from -400 to -300 with none of the distance lost to recognising the
        // drag.
        harness.touchMove(harness.toWindow(from + Point(3.0f * i, 10.0f * i)));
        harness.step();
    }
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(view->contentOffset(), Point(0, -300));
    // The finger lifts where the last move left it, so any scrolling beyond -300 comes from the
    // fling.
    harness.touchUp(harness.toWindow(from + Point(30, 100)));
    harness.advance(2);
    EXPECT_FALSE(view->isDragging());
    EXPECT_GT(view->contentOffset().y, -300) << "a fling goes on a little after release";
    EXPECT_LE(view->contentOffset().y, 0);
}

TEST_F(ScrollFixture, ADragThatStartsOnAnItemScrollsAndDoesNotActivateIt) {
    // The item travels with the finger, which is therefore still over it at the end. The tap has
    // to be called off because of the scrolling, not because the finger left the item.
    harness.dragAt(onScreen(Point(150, 550)), onScreen(Point(150, 550)) + Point(0, 60), 0.2);
    EXPECT_TRUE(taps.empty());
    EXPECT_GT(view->contentOffset().y, -400);
}

TEST_F(ScrollFixture, AJitterSmallerThanADragStillCountsAsATap) {
    const Point at = onScreen(Point(150, 550));
    // The offset must stay exactly at -400: a movement this small may neither scroll the content
    // nor take the touch from the menu.
    harness.dragAt(at, at + Point(2, 3), 0.1);
    EXPECT_EQ(taps, (std::vector<std::string>{"top"}));
    EXPECT_EQ(view->contentOffset(), Point(0, -400));
}

TEST_F(ScrollFixture, PulledPastTheEndItBouncesBackInside) {
    const Point from = onScreen(Point(150, 400));
    harness.dragAt(from, from - Point(0, 150), 0.25);  // content moves down past its top end
    // The pull starts at the lower limit of -400 and goes further down. Two seconds give the
    // bounce time to finish, and just the settled offset is checked.
    harness.advance(2);
    EXPECT_EQ(view->contentOffset(), Point(0, -400));
}

TEST_F(ScrollFixture, WithoutBounceADragStopsAtTheEnd) {
    view->setBounceable(false);
    const Point from = onScreen(Point(150, 400));
    harness.touchDown(harness.toWindow(from));
    harness.touchMove(harness.toWindow(from - Point(0, 50)));
    harness.touchMove(harness.toWindow(from - Point(0, 150)));
    // This is checked before the finger lifts, so it is the drag itself that is held at the limit,
    // not a later return to it.
    EXPECT_EQ(view->contentOffset(), Point(0, -400));
    harness.touchUp(harness.toWindow(from - Point(0, 150)));
}

TEST_F(ScrollFixture, DragsOutsideTheViewDoNotScroll) {
    // The view covers x 100 to 400, so a drag at x 700 begins and stays outside it.
    harness.dragAt(Point(700, 150), Point(700, 350), 0.2);
    EXPECT_EQ(view->contentOffset(), Point(0, -400));
}

TEST_F(ScrollFixture, ContentIsDrawnInsideAClipOfTheView) {
    // The items have no pictures, so a colour layer gives the frame something to draw. At 300 by
    // 600 it is taller than the view, and the clip has to cut it.
    view->addChild(LayerColor::create(Color4B{10, 20, 30, 255}, 300, 600));
    harness.step();
    const auto& commands = harness.director().lastDrawList().commands();
    // A fatal check, because the lines below index into the list.
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands.front().kind, DrawCommand::Kind::PushClip);
    // The clip is the view's rectangle on screen and does not move with the content offset.
    EXPECT_EQ(commands.front().clipRect, Rect(100, 100, 300, 200));
    EXPECT_EQ(commands[1].kind, DrawCommand::Kind::Quad);
    EXPECT_EQ(commands.back().kind, DrawCommand::Kind::PopClip);
}

TEST_F(ScrollFixture, AnimatedOffsetArrivesAndStopsThere) {
    view->setContentOffsetInDuration(Point(0, -100), 0.5);
    harness.advance(0.25);
    EXPECT_GT(view->contentOffset().y, -400);
    EXPECT_LT(view->contentOffset().y, -100);
    // Together with the first quarter second this runs past the 0.5 second duration, so an
    // animation that failed to stop would overshoot -100.
    harness.advance(0.5);
    EXPECT_EQ(view->contentOffset(), Point(0, -100));
}

}  // namespace
