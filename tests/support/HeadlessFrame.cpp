/*
 * Builds test pictures in memory, draws node trees into images and compares single pixels. The
 * usual path runs from drawTree, which returns the captured frame, to pixelNear, which reads that
 * frame through worldPixel. Image rows run from the top while world y counts from the bottom, and
 * the flip between them is made only in worldPixel. The two folder helpers stand apart: one gives
 * a unique folder, the other a fixed one.
 */
#include "support/HeadlessFrame.h"

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <sstream>

#include "engine/platform/ImageCodec.h"
#include "engine/render/DrawList.h"

namespace testing_media {

engine::Image solidImage(int width, int height, engine::Color4B color) {
    return splitImage(width, height, color, color);
}

engine::Image splitImage(int width, int height, engine::Color4B left, engine::Color4B right) {
    engine::Image image;
    image.width = width;
    image.height = height;
    // Four bytes per pixel. The cast comes first so that the product is computed in size_t and
    // can't overflow int.
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division puts the odd column on the right: at width 5, columns 0 and 1 are
            // left and 2 to 4 are right.
            engine::Color4B c = x < width / 2 ? left : right;
            // Byte offset of the pixel: at width 4, x = 2 and y = 1 give (1 * 4 + 2) * 4 = 24.
            std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return image;
}

engine::Image drawTree(engine::SdlRenderer& renderer, engine::Node& root,
                       engine::Color4B clearColor) {
    engine::DrawList list;
    root.visit(list, engine::AffineTransform::identity());
    renderer.renderFrame(list, clearColor);
    auto frame = renderer.captureFrame();
    // EXPECT lets the function go on, so a missing frame is recorded as a failure and the caller
    // gets a default image instead of an empty optional being read.
    EXPECT_TRUE(frame.has_value()) << "the headless renderer gave no frame back";
    return frame ? *frame : engine::Image{};
}

engine::Color4B worldPixel(const engine::Image& frame, int x, int y) {
    // In a frame 100 high, world y 0 is row 99 and y 99 is row 0.
    return frame.pixelAt(x, frame.height - 1 - y);
}

testing::AssertionResult pixelNear(const engine::Image& frame, int x, int y,
                                   engine::Color4B expected, int tolerance) {
    // Checked before any pixel is read, so a point off the frame becomes a readable failure, not a
    // bad access.
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) {
        return testing::AssertionFailure() << "point (" << x << ", " << y << ") is outside the "
                                           << frame.width << "x" << frame.height << " frame";
    }
    engine::Color4B actual = worldPixel(frame, x, y);
    // The bound is inclusive: with tolerance 3, 252 matches 255 but 251 doesn't.
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a)) {
        return testing::AssertionSuccess();
    }
    std::ostringstream text;
    // The channels are bytes, which a stream would print as characters without the int casts.
    text << "pixel at (" << x << ", " << y << ") is rgba(" << int(actual.r) << ", " << int(actual.g)
         << ", " << int(actual.b) << ", " << int(actual.a) << "), expected rgba(" << int(expected.r)
         << ", " << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a)
         << ") within " << tolerance;
    return testing::AssertionFailure() << text.str();
}

std::filesystem::path makeTempFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, and the counter separates calls
    // within one of them.
    auto folder = std::filesystem::temp_directory_path() /
                  (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder left by an earlier run may have this name; it is emptied
    // by removal first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path saveFrameForLooking(const engine::Image& frame, const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / "plumcrest-frames";
    std::filesystem::create_directories(folder);
    auto path = folder / (name + ".png");
    engine::savePng(frame, path.string(), true);
    return path;
}

}  // namespace testing_media
