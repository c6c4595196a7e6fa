// Picture decoding by content (PNG, JPEG, TIFF, anything SDL_image reads) into RGBA
// images, and PNG saving with or without the alpha channel. Never throws; failures are
// reported by the return value with SDL_image's reason, and the caller logs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Image.h"

namespace engine {

struct DecodeResult {
    std::optional<Image> image;  // empty when the bytes are no picture we can read
    std::string error;           // why, when `image` is empty
};

// `decoderType` ("PNG", "JPG", "TIF"; see ImageHeader.h) decodes only as that format;
// null detects the format from the bytes. Safe on any thread.
DecodeResult decodeImage(const std::uint8_t* bytes, std::size_t length,
                         const char* decoderType = nullptr);

// Called on the decoding thread as every decode starts, so a test can see which thread
// decodes; an empty function removes it.
void setDecodeObserver(std::function<void()> observer);

// The PNG file `image` would be written as, in memory; nullopt with the reason in
// `error` when given. Safe on any thread.
std::optional<std::vector<std::uint8_t>> encodePng(const Image& image, bool keepAlpha,
                                                   std::string* error = nullptr);
// Reads and decodes the file at `fullPath`. Safe on any thread: it opens no message box
// and keeps no state ("unreadable file" is the error when it cannot be read).
DecodeResult decodeImageFile(const std::string& fullPath);

// Writes `image` to `path` as PNG; without alpha the pixels are written opaque (RGB).
// Encoded in memory and written with the atomic writer: `path` ends up holding the whole
// picture, or, on failure, what it held before (nothing, for a new file). Returns false,
// with the reason in `error` when given, if the file cannot be written. Safe on any thread.
bool savePng(const Image& image, const std::string& path, bool keepAlpha,
             std::string* error = nullptr);

}  // namespace engine
