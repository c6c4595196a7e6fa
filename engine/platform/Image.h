// A decoded picture in memory: 8-bit RGBA pixels, straight (not premultiplied) alpha,
// rows from the top of the picture down. What codecs produce and screen capture returns.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct Image {
    int width = 0;                   // pixels
    int height = 0;                  // pixels
    std::vector<std::uint8_t> rgba;  // width × height × 4 bytes, row 0 is the top row

    bool empty() const { return width <= 0 || height <= 0; }
    // (x, y) from the top-left corner; asserts the point lies inside.
    Color4B pixelAt(int x, int y) const;
};

}  // namespace engine
