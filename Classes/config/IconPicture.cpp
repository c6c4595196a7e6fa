// Area-averaging downscale of RGBA pictures.
#include "config/IconPicture.h"

#include <algorithm>
#include <cstdint>

namespace icon_picture {

engine::Image fitWithin(const engine::Image& image, int maxSidePixels) {
    const int longest = std::max(image.width, image.height);
    if (image.empty() || maxSidePixels <= 0 || longest <= maxSidePixels) return image;
    engine::Image scaled;
    scaled.width = std::max(
        1, static_cast<int>(static_cast<long long>(image.width) * maxSidePixels / longest));
    scaled.height = std::max(
        1, static_cast<int>(static_cast<long long>(image.height) * maxSidePixels / longest));
    scaled.rgba.resize(static_cast<std::size_t>(scaled.width) * scaled.height * 4);
    for (int y = 0; y < scaled.height; ++y) {
        // The source rows and columns this target pixel covers: [y0, y1) and [x0, x1).
        const int y0 = static_cast<int>(static_cast<long long>(y) * image.height / scaled.height);
        const int y1 = std::max(
            y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * image.height / scaled.height));
        for (int x = 0; x < scaled.width; ++x) {
            const int x0 = static_cast<int>(static_cast<long long>(x) * image.width / scaled.width);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) *
                                                             image.width / scaled.width));
            std::uint32_t sums[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint8_t* row =
                    image.rgba.data() + (static_cast<std::size_t>(sy) * image.width + x0) * 4;
                for (int sx = x0; sx < x1; ++sx, row += 4) {
                    for (int c = 0; c < 4; ++c) sums[c] += row[c];
                }
            }
            const std::uint32_t count = static_cast<std::uint32_t>((y1 - y0) * (x1 - x0));
            std::uint8_t* out =
                scaled.rgba.data() + (static_cast<std::size_t>(y) * scaled.width + x) * 4;
            for (int c = 0; c < 4; ++c)
                out[c] = static_cast<std::uint8_t>((sums[c] + count / 2) / count);
        }
    }
    return scaled;
}

}  // namespace icon_picture
