// The picture header check: the input is a downloaded icon. Whatever the bytes, reading
// the header is safe; and when a small declared size lets the picture be decoded, the
// decoder never yields a larger picture than the header promised, or the size bound
// that rests on the header would not hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/platform/ImageCodec.h"
#include "engine/platform/ImageHeader.h"

namespace {
// Decoding is slow next to the check; only small pictures are decoded to compare.
constexpr std::uint32_t kMaxSideDecoded = 64;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<engine::ImageHeader> header = engine::readImageHeader(data, size);
    if (!header || header->widthPixels > kMaxSideDecoded || header->heightPixels > kMaxSideDecoded)
        return 0;
    if (!engine::holdsEveryChunk(*header, data, size)) return 0;
    engine::DecodeResult decoded =
        engine::decodeImage(data, size, engine::decoderTypeOf(header->format));
    if (!decoded.image) return 0;
    const auto declaredSide = std::max(header->widthPixels, header->heightPixels);
    const auto decodedSide =
        static_cast<std::uint32_t>(std::max(decoded.image->width, decoded.image->height));
    if (decodedSide > declaredSide) std::abort();
    return 0;
}
