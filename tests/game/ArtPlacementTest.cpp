// Where the paint lies inside the pictures whose placement the scenes depend on: the baking
// cake never shows outside its bowl, risen or not; the bowl buttons stand on their
// canvas's bottom, where the scene puts their shadows; the butter is a low pat that lies in
// the mixing bowl's opening. Read from the shipped pictures, so a regenerated picture that
// moves its paint is caught.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/ImageCodec.h"

namespace {

const std::filesystem::path kImages = std::filesystem::path(PLUMCREST_RESOURCE_DIR) / "Images";

engine::Image picture(const std::string& path) {
    std::ifstream file(kImages / path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string data = bytes.str();
    engine::DecodeResult decoded =
        engine::decodeImage(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    EXPECT_TRUE(decoded.image) << path << ": " << decoded.error;
    return decoded.image ? *decoded.image : engine::Image();
}

bool painted(const engine::Image& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height && image.pixelAt(x, y).a > 0;
}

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

}  // namespace
