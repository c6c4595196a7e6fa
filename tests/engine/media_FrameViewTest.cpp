// The fit of a fixed frame into an output of another shape: scale, centring, the visible
// part of the plane, and the mapping of output points back into the frame.
#include <gtest/gtest.h>

#include "engine/render/FrameView.h"

namespace {

using engine::FrameView;
using engine::Point;
using engine::Rect;
using engine::Size;

constexpr Size kFrame{1024, 768};

struct FitCase {
    const char* name;
    Size output;
    float scale;
    Rect visible;  // in frame pixels, origin at the frame's lower left
};

TEST(FrameView, FitsTheFrameToTheOutputsHeightOrWidthAndCentresIt) {
    const FitCase cases[] = {
        {"same shape", kFrame, 1, {0, 0, 1024, 768}},
        {"twice the size", {2048, 1536}, 2, {0, 0, 1024, 768}},
        {"wider: fitted to the height", {2048, 768}, 1, {-512, 0, 2048, 768}},
        {"taller: fitted to the width", {512, 768}, 0.5f, {0, -384, 1024, 1536}},
        {"minimised: the identity view", {0, 0}, 1, {0, 0, 0, 0}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FrameView view = FrameView::fit(kFrame, c.output);
        EXPECT_FLOAT_EQ(view.scale, c.scale);
        const Rect visible = view.visibleFrame();
        EXPECT_FLOAT_EQ(visible.minX(), c.visible.minX());
        EXPECT_FLOAT_EQ(visible.minY(), c.visible.minY());
        EXPECT_FLOAT_EQ(visible.size.width, c.visible.size.width);
        EXPECT_FLOAT_EQ(visible.size.height, c.visible.size.height);
        for (const Point framePoint : {Point(0, 0), Point(1024, 768), Point(-100, 50)}) {
            const Point back = view.toFrame(view.toOutput(framePoint));
            EXPECT_FLOAT_EQ(back.x, framePoint.x);
            EXPECT_FLOAT_EQ(back.y, framePoint.y);
        }
    }
}

TEST(FrameView, TheOutputsCentreIsTheFramesCentre) {
    const FrameView view = FrameView::fit(kFrame, {2340, 1080});
    const Point centre = view.toFrame({1170, 540});
    EXPECT_FLOAT_EQ(centre.x, 512);
    EXPECT_FLOAT_EQ(centre.y, 384);
}

}  // namespace
