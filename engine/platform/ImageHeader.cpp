// PNG: the IHDR chunk that must come first. JPEG: the first start-of-frame segment,
// walking the segments before it. TIFF: the width and length tags of the first directory.
#include "engine/platform/ImageHeader.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kPngWidthOffset = 16;  // signature 8, chunk length 4, "IHDR" 4
// Signature, chunk length and type, then width and height at 4 bytes each: 8 + 4 + 4 + 4 + 4. The
// rest of IHDR isn't needed.
constexpr std::size_t kPngHeaderBytes = 24;
constexpr std::size_t kPngChunkFrameBytes = 12;  // length 4, type 4, CRC 4

constexpr std::uint8_t kJpegMarker = 0xff;
constexpr std::uint8_t kJpegStartOfImage = 0xd8;
constexpr std::uint8_t kJpegEndOfImage = 0xd9;
constexpr std::uint8_t kJpegStartOfScan = 0xda;

constexpr std::uint16_t kTiffImageWidthTag = 256;
constexpr std::uint16_t kTiffImageLengthTag = 257;
constexpr std::uint16_t kTiffShortType = 3;
constexpr std::uint16_t kTiffLongType = 4;
constexpr std::size_t kTiffEntryBytes = 12;

// Reads integers in the byte order given at construction from bytes it doesn't own. Only `has`
// checks bounds; `u16` and `u32` index directly, so callers must ask `has` first.
class Reader {
public:
    Reader(const std::uint8_t* bytes, std::size_t length, bool bigEndian)
        : bytes_(bytes), length_(length), bigEndian_(bigEndian) {}
    // Subtracts instead of adding offset and count, so a huge value taken from the data can't wrap
    // round and pass. With length 10 and offset 8, a count of 4 fails because 4 > 2.
    bool has(std::size_t offset, std::size_t count) const {
        return offset <= length_ && count <= length_ - offset;
    }
    std::uint16_t u16(std::size_t at) const {
        return bigEndian_ ? static_cast<std::uint16_t>(bytes_[at] << 8 | bytes_[at + 1])
                          : static_cast<std::uint16_t>(bytes_[at + 1] << 8 | bytes_[at]);
    }
    // Built from two `u16` reads, swapping which half comes first: 00 00 01 02 is 258 big-endian
    // and 0x02010000 little-endian.
    std::uint32_t u32(std::size_t at) const {
        std::uint32_t high = u16(bigEndian_ ? at : at + 2);
        std::uint32_t low = u16(bigEndian_ ? at + 2 : at);
        return high << 16 | low;
    }

private:
    const std::uint8_t* bytes_;
    std::size_t length_;
    bool bigEndian_;
};

std::optional<ImageHeader> readPng(const std::uint8_t* bytes, std::size_t length) {
    Reader reader(bytes, length, true);
    if (!reader.has(0, kPngHeaderBytes) || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return ImageHeader{ImageFormat::Png, reader.u32(kPngWidthOffset),
                       reader.u32(kPngWidthOffset + 4)};
}

// Start-of-frame markers: 0xc0 to 0xcf except DHT (c4), JPG (c8) and DAC (cc).
bool isStartOfFrame(std::uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers that stand alone, without a length: TEM and the restart markers.
bool standsAlone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}

// `at` stands on a marker's first byte at the top of each pass. Running out of data anywhere
// before the frame segment gives nullopt.
std::optional<ImageHeader> readJpeg(const std::uint8_t* bytes, std::size_t length) {
    Reader reader(bytes, length, true);
    std::size_t at = 2;  // after start-of-image
    while (reader.has(at, 2)) {
        if (bytes[at] != kJpegMarker) return std::nullopt;
        std::uint8_t marker = bytes[at + 1];
        if (marker == kJpegMarker) {  // fill byte before a marker
            ++at;
            continue;
        }
        if (standsAlone(marker) || marker == kJpegStartOfImage) {
            at += 2;
            continue;
        }
        // The frame segment precedes the scan data, so reaching either marker first means no size
        // was declared.
        if (marker == kJpegEndOfImage || marker == kJpegStartOfScan) return std::nullopt;
        if (!reader.has(at + 2, 2)) return std::nullopt;
        std::uint16_t segmentLength = reader.u16(at + 2);
        // The length counts its own two bytes, so 0 or 1 is malformed.
        if (segmentLength < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            // length 2, precision 1, height 2, width 2
            if (segmentLength < 7 || !reader.has(at + 4, 5)) return std::nullopt;
            // From the marker, precision is at +4, height at +5 and width at +7. Height is stored
            // first, hence the reversed offsets.
            return ImageHeader{ImageFormat::Jpeg, reader.u16(at + 7), reader.u16(at + 5)};
        }
        // The length leaves out the two marker bytes: a segment of 16 at offset 2 puts the next
        // marker at 20. A jump past the end stops the loop.
        at += 2 + static_cast<std::size_t>(segmentLength);
    }
    return std::nullopt;
}

std::optional<ImageHeader> readTiff(const std::uint8_t* bytes, std::size_t length, bool bigEndian) {
    Reader reader(bytes, length, bigEndian);
    // The 8-byte header holds the byte order mark, the number 42 and the offset of the first
    // directory.
    if (!reader.has(0, 8) || reader.u16(2) != 42) return std::nullopt;
    std::size_t directory = reader.u32(4);
    if (!reader.has(directory, 2)) return std::nullopt;
    std::size_t entries = reader.u16(directory);
    std::optional<std::uint32_t> width;
    std::optional<std::uint32_t> height;
    for (std::size_t i = 0; i < entries; ++i) {
        std::size_t entry = directory + 2 + i * kTiffEntryBytes;
        // Every entry is visited, even once both sizes are known, so a directory cut short is
        // refused.
        if (!reader.has(entry, kTiffEntryBytes)) return std::nullopt;
        std::uint16_t tag = reader.u16(entry);
        if (tag != kTiffImageWidthTag && tag != kTiffImageLengthTag) continue;
        std::uint16_t type = reader.u16(entry + 2);
        std::uint32_t value;
        if (type == kTiffShortType) {
            // An entry is tag 2, type 2, count 4, value 4. A short fills only the first two value
            // bytes; read as a big-endian long, 640 would become 41943040.
            value = reader.u16(entry + 8);
        } else if (type == kTiffLongType) {
            value = reader.u32(entry + 8);
        } else {
            return std::nullopt;
        }
        // A repeated tag is read at its largest, so the check errs on the side of refusing.
        std::optional<std::uint32_t>& size = tag == kTiffImageWidthTag ? width : height;
        size = size ? std::max(*size, value) : value;
    }
    if (!width || !height) return std::nullopt;
    return ImageHeader{ImageFormat::Tiff, *width, *height};
}

}  // namespace

// Chooses the reader by leading bytes alone. Each length test comes before its comparison, so
// short input falls through to nullopt.
std::optional<ImageHeader> readImageHeader(const std::uint8_t* bytes, std::size_t length) {
    if (!bytes) return std::nullopt;
    if (length >= sizeof kPngSignature &&
        std::memcmp(bytes, kPngSignature, sizeof kPngSignature) == 0)
        return readPng(bytes, length);
    if (length >= 2 && bytes[0] == kJpegMarker && bytes[1] == kJpegStartOfImage)
        return readJpeg(bytes, length);
    if (length >= 4 && std::memcmp(bytes, "II*\0", 4) == 0) return readTiff(bytes, length, false);
    if (length >= 4 && std::memcmp(bytes, "MM\0*", 4) == 0) return readTiff(bytes, length, true);
    return std::nullopt;
}

// Expects the header `readImageHeader` gave for these same bytes: the PNG signature is skipped
// here without being checked again.
bool holdsEveryChunk(const ImageHeader& header, const std::uint8_t* bytes, std::size_t length) {
    if (header.format != ImageFormat::Png) return true;
    Reader reader(bytes, length, true);
    std::size_t at = sizeof kPngSignature;
    while (reader.has(at, kPngChunkFrameBytes)) {
        const std::size_t dataBytes = reader.u32(at);
        const bool last = std::memcmp(bytes + at + 4, "IEND", 4) == 0;
        // Tested before IEND is accepted, so the last chunk must fit as well. After a signature
        // and a 13-byte IHDR, an empty IEND starts at 33 and needs 45 bytes.
        if (!reader.has(at, kPngChunkFrameBytes + dataBytes)) return false;
        if (last) return true;
        at += kPngChunkFrameBytes + dataBytes;
    }
    // The data ended on or just after a chunk without reaching IEND.
    return false;
}

const char* decoderTypeOf(ImageFormat format) {
    switch (format) {
        case ImageFormat::Png:
            return "PNG";
        case ImageFormat::Jpeg:
            return "JPG";
        case ImageFormat::Tiff:
            return "TIF";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

}  // namespace engine
