// The format and pixel size a picture declares, read from its first bytes without
// decoding it, so that a caller can refuse a picture too large to decode before paying
// for it. Only the formats downloaded icons come in: PNG, JPEG and TIFF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

enum class ImageFormat { Png, Jpeg, Tiff };

struct ImageHeader {
    ImageFormat format;
    std::uint32_t widthPixels;
    std::uint32_t heightPixels;
};

// Nullopt when the bytes are none of the three formats or end before the size is known.
// Reads at most `length` bytes; any input is safe.
std::optional<ImageHeader> readImageHeader(const std::uint8_t* bytes, std::size_t length);

// For a PNG, whether its chunks follow one another within the bytes up to IEND: libpng
// spends tens of seconds of CPU stepping over a chunk that claims gigabytes the data does
// not hold, so a picture that fails this is not decoded. True for the other formats.
bool holdsEveryChunk(const ImageHeader& header, const std::uint8_t* bytes, std::size_t length);

// The decoder type name SDL_image knows the format by ("PNG", "JPG", "TIF").
const char* decoderTypeOf(ImageFormat format);

}  // namespace engine
