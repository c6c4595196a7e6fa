/*
 * Finds a pixel at byte (y × width + x) × 4; where asserts are compiled out, a point outside the
 * picture gives transparent black.
 */
#include "engine/platform/Image.h"

#include <cassert>

namespace engine {

Color4B Image::pixelAt(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width && y < height && "pixelAt outside the picture");
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine
