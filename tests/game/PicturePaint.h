// Where the paint lies in a shipped picture: the tests of placements that depend on a
// picture's drawn part (not its canvas) read the file itself, so a regenerated picture that
// moves its paint is caught.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/ImageCodec.h"

namespace picture_paint {

inline engine::Image picture(const std::string& path) {
    const std::filesystem::path images = std::filesystem::path(PLUMCREST_RESOURCE_DIR) / "Images";
    std::ifstream file(images / path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string data = bytes.str();
    engine::DecodeResult decoded =
        engine::decodeImage(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    EXPECT_TRUE(decoded.image) << path << ": " << decoded.error;
    return decoded.image ? *decoded.image : engine::Image();
}

inline bool painted(const engine::Image& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height && image.pixelAt(x, y).a > 0;
}

// The painted pixels' bounds in pixel rows and columns from the top-left, inclusive;
// left > right when nothing is painted.
struct PaintBounds {
    int left, top, right, bottom;
};
inline PaintBounds paintBounds(const engine::Image& image) {
    PaintBounds bounds{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!painted(image, x, y)) continue;
            bounds.left = std::min(bounds.left, x);
            bounds.right = std::max(bounds.right, x);
            bounds.top = std::min(bounds.top, y);
            bounds.bottom = std::max(bounds.bottom, y);
        }
    }
    return bounds;
}

}  // namespace picture_paint
