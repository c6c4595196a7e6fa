// Where the paint lies inside the pictures whose placement the scenes depend on: the baking
// cake never shows outside its bowl, risen or not; the bowl buttons stand on their
// canvas's bottom, where the scene puts their shadows; the butter is a low pat that lies in
// the mixing bowl's opening. Read from the shipped pictures, so a regenerated picture that
// moves its paint is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PicturePaint.h"

namespace {

using picture_paint::painted;
using picture_paint::picture;

// Rows from the top: the first and the last that hold paint; -1 when none does.
int firstPaintedRow(const engine::Image& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (painted(image, x, y)) return y;
        }
    }
    return -1;
}
int lastPaintedRow(const engine::Image& image) {
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            if (painted(image, x, y)) return y;
        }
    }
    return -1;
}

// The baking scene puts the cake (anchored at its bottom centre) at 0.43 of the bowl's
// height and the front wall's centre at 0.7, both at half the bowl's width; the cake grows
// upward to a vertical scale of 1.25. A cake pixel may show only above the front wall's top
// edge in its column; below it, the front wall must cover it.
TEST(ArtPlacement, TheBakingCakeNeverShowsOutsideItsBowl) {
    const engine::Image bowl = picture("4_BakingScene/bowl_top.png");
    const engine::Image front = picture("4_BakingScene/bowl.png");
    const engine::Image cake = picture("4_BakingScene/cake.png");
    ASSERT_FALSE(bowl.empty() || front.empty() || cake.empty());
    std::vector<int> frontTop(front.width, front.height);  // first painted row per column
    for (int x = 0; x < front.width; ++x) {
        for (int y = 0; y < front.height; ++y) {
            if (painted(front, x, y)) {
                frontTop[x] = y;
                break;
            }
        }
    }
    // Bowl space: origin lower-left of bowl_top, y up.
    const double cakeLeft = bowl.width * 0.5 - cake.width * 0.5;
    const double cakeBottom = bowl.height * 0.43;
    const double frontLeft = bowl.width * 0.5 - front.width * 0.5;
    const double frontTopY = bowl.height * 0.7 + front.height * 0.5;
    for (double scaleY : {1.0, 1.25}) {
        SCOPED_TRACE("cake scale " + std::to_string(scaleY));
        int showing = 0;
        for (int y = 0; y < cake.height; ++y) {
            for (int x = 0; x < cake.width; ++x) {
                if (!painted(cake, x, y)) continue;
                const double bowlX = cakeLeft + x + 0.5;
                const double bowlY = cakeBottom + (cake.height - y - 0.5) * scaleY;
                const int fx = static_cast<int>(bowlX - frontLeft);
                const int fy = static_cast<int>(frontTopY - bowlY);
                const bool belowTheRim = fx >= 0 && fx < front.width && fy >= frontTop[fx];
                const bool besideTheBowl = fx < 0 || fx >= front.width;
                if ((belowTheRim && !painted(front, fx, fy)) || (besideTheBowl && fy >= 0)) {
                    ++showing;
                }
            }
        }
        EXPECT_EQ(showing, 0) << "cake pixels showing below or beside the bowl";
    }
}

TEST(ArtPlacement, BowlButtonsStandOnTheirCanvasBottomAndTheButterLiesLow) {
    struct Paint {
        const char* path;
        int lowestRowFromBottom;  // at most this many empty rows below the paint
        int highestRowFromTop;    // at least this many empty rows above it; -1: any
    };
    const Paint paints[] = {
        // The scene puts each button's shadow under its canvas's bottom edge.
        {"9_NoodlesBowlScene/bowl_1_grid.png", 4, -1},
        {"9_NoodlesBowlScene/bowl_2_grid.png", 4, -1},
        {"9_NoodlesBowlScene/bowl_3_grid.png", 4, -1},
        // Sits on its dish and, landed, lies behind the mixing bowl's rim: a low pat.
        {"3_CakeMakingScene/ingredients_cooking/butter.png", 4, 45},
    };
    for (const Paint& paint : paints) {
        SCOPED_TRACE(paint.path);
        const engine::Image image = picture(paint.path);
        ASSERT_FALSE(image.empty());
        EXPECT_LE(image.height - 1 - lastPaintedRow(image), paint.lowestRowFromBottom);
        if (paint.highestRowFromTop >= 0) {
            EXPECT_GE(firstPaintedRow(image), paint.highestRowFromTop);
        }
    }
}

// The picker shows a piece of each counter run; both its ends must be the run's closed ends
// (an ink outline across the body), or the thumbnail reads as a cupboard cut off by its box.
TEST(ArtPlacement, CupboardThumbnailsAreClosedAtBothEnds) {
    constexpr int kInkLumaAtMost = 90;  // the outline, antialiased against the body colour
    for (int n = 1; n <= 9; ++n) {
        const std::string path = "Grid/Cupboards/cupboard_" + std::to_string(n) + "_grid.png";
        SCOPED_TRACE(path);
        const engine::Image image = picture(path);
        ASSERT_FALSE(image.empty());
        const picture_paint::PaintBounds paint = picture_paint::paintBounds(image);
        // Across the body: between the worktop and the plinth.
        for (int y = paint.top + (paint.bottom - paint.top) / 3;
             y <= paint.top + 2 * (paint.bottom - paint.top) / 3; ++y) {
            int left = 0;
            while (left < image.width && !painted(image, left, y)) ++left;
            int right = image.width - 1;
            while (right >= 0 && !painted(image, right, y)) --right;
            ASSERT_LT(left, right) << "row " << y;
            auto darkest = [&](int from, int step) {
                int luma = 255;
                for (int x = from; x != from + 3 * step; x += step) {
                    const engine::Color4B c = image.pixelAt(x, y);
                    luma = std::min(luma, (c.r * 299 + c.g * 587 + c.b * 114) / 1000);
                }
                return luma;
            };
            EXPECT_LE(darkest(left, 1), kInkLumaAtMost) << "left end, row " << y;
            EXPECT_LE(darkest(right, -1), kInkLumaAtMost) << "right end, row " << y;
        }
    }
}

// A window wider than the frame stretches a background's outermost pixel columns sideways
// (the background surround), so nothing with an outline may cross them: a bunting rope or
// flag there is smeared into a bar. The wall above the furniture is checked.
TEST(ArtPlacement, NoBuntingCrossesTheSideEdgesOfTheBackgrounds) {
    constexpr int kInkLumaAtMost = 90;
    const struct {
        const char* path;
        int wallRows;  // rows from the top down to the furniture
    } backgrounds[] = {
        {"2_GameSelection/bg_selection.png", 530},
        {"5_CakeDecoration/bg_cake_decoration.png", 500},
    };
    for (const auto& background : backgrounds) {
        SCOPED_TRACE(background.path);
        const engine::Image image = picture(background.path);
        ASSERT_FALSE(image.empty());
        for (const int x : {0, image.width - 1}) {
            int inked = 0;
            for (int y = 0; y < background.wallRows; ++y) {
                const engine::Color4B c = image.pixelAt(x, y);
                if ((c.r * 299 + c.g * 587 + c.b * 114) / 1000 <= kInkLumaAtMost) ++inked;
            }
            EXPECT_EQ(inked, 0) << "outline pixels in column " << x;
        }
    }
}

}  // namespace
