// The size a picture declares, read from its header, per format and for cut-off and
// malformed headers.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ImageHeader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void appendBigEndian(Bytes& bytes, std::uint32_t value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendLittleEndian(Bytes& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Bytes png(std::uint32_t width, std::uint32_t height) {
    Bytes bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    appendBigEndian(bytes, width, 4);
    appendBigEndian(bytes, height, 4);
    return bytes;
}

// Start of image, an APP0 segment of `paddingBytes`, then a baseline frame header.
Bytes jpeg(std::uint16_t width, std::uint16_t height, std::uint16_t paddingBytes = 14) {
    Bytes bytes = {0xff, 0xd8, 0xff, 0xe0};
    appendBigEndian(bytes, paddingBytes + 2u, 2);
    bytes.insert(bytes.end(), paddingBytes, 0);
    bytes.insert(bytes.end(), {0xff, 0xff, 0xc0, 0, 17, 8});  // a fill byte before SOF0
    appendBigEndian(bytes, height, 2);
    appendBigEndian(bytes, width, 2);
    return bytes;
}

// A first directory with the width as LONG and the length as SHORT, in either order.
Bytes tiff(bool bigEndian, std::uint32_t width, std::uint16_t height) {
    auto put = [bigEndian](Bytes& bytes, std::uint32_t value, int widthBytes) {
        bigEndian ? appendBigEndian(bytes, value, widthBytes)
                  : appendLittleEndian(bytes, value, widthBytes);
    };
    Bytes bytes = bigEndian ? Bytes{'M', 'M', 0, 42} : Bytes{'I', 'I', 42, 0};
    put(bytes, 8, 4);    // directory offset
    put(bytes, 2, 2);    // entries
    put(bytes, 256, 2);  // width: LONG
    put(bytes, 4, 2);
    put(bytes, 1, 4);
    put(bytes, width, 4);
    put(bytes, 257, 2);  // length: SHORT, left-justified in the value field
    put(bytes, 3, 2);
    put(bytes, 1, 4);
    put(bytes, height, 2);
    put(bytes, 0, 2);
    return bytes;
}

Bytes cut(Bytes bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
}

TEST(ImageHeaderTest, ReadsTheDeclaredSizeOrNothing) {
    using engine::ImageFormat;
    struct Expected {
        ImageFormat format;
        std::uint32_t width;
        std::uint32_t height;
    };
    const struct {
        const char* name;
        Bytes bytes;
        std::optional<Expected> header;
    } cases[] = {
        {"PNG", png(64, 48), Expected{ImageFormat::Png, 64, 48}},
        {"PNG bomb", png(16000, 16000), Expected{ImageFormat::Png, 16000, 16000}},
        {"PNG beyond 32 bits signed", png(0xffffffff, 1),
         Expected{ImageFormat::Png, 0xffffffff, 1}},
        {"PNG cut before the height", cut(png(64, 48), 22), std::nullopt},
        {"PNG whose first chunk is not IHDR",
         [] {
             Bytes b = png(64, 48);
             b[12] = 'X';
             return b;
         }(),
         std::nullopt},
        {"JPEG", jpeg(640, 480), Expected{ImageFormat::Jpeg, 640, 480}},
        {"JPEG behind a long segment", jpeg(32, 16, 60000), Expected{ImageFormat::Jpeg, 32, 16}},
        {"JPEG cut in its frame header", cut(jpeg(640, 480), 26), std::nullopt},
        {"JPEG with a scan before any frame", Bytes{0xff, 0xd8, 0xff, 0xda, 0, 2}, std::nullopt},
        {"JPEG segment length under 2", Bytes{0xff, 0xd8, 0xff, 0xe0, 0, 1, 0, 0}, std::nullopt},
        {"TIFF little-endian", tiff(false, 70000, 9), Expected{ImageFormat::Tiff, 70000, 9}},
        {"TIFF big-endian", tiff(true, 12, 34), Expected{ImageFormat::Tiff, 12, 34}},
        {"TIFF cut in its directory", cut(tiff(false, 12, 34), 20), std::nullopt},
        {"TIFF directory past the end",
         [] {
             Bytes b = tiff(false, 12, 34);
             b[4] = 0xff;
             b[5] = 0xff;
             return b;
         }(),
         std::nullopt},
        {"GIF is not a format icons come in", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},
         std::nullopt},
        {"empty", Bytes{}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<engine::ImageHeader> header =
            engine::readImageHeader(c.bytes.data(), c.bytes.size());
        ASSERT_EQ(header.has_value(), c.header.has_value());
        if (!header) continue;
        EXPECT_EQ(header->format, c.header->format);
        EXPECT_EQ(header->widthPixels, c.header->width);
        EXPECT_EQ(header->heightPixels, c.header->height);
    }
}

TEST(ImageHeaderTest, APngMustHoldEveryChunkItAnnounces) {
    auto chunk = [](Bytes& bytes, const char* type, std::uint32_t announcedBytes,
                    std::size_t heldBytes) {
        appendBigEndian(bytes, announcedBytes, 4);
        bytes.insert(bytes.end(), type, type + 4);
        bytes.insert(bytes.end(), heldBytes + 4, 0);  // data and CRC
    };
    Bytes whole = png(2, 2);
    whole.insert(whole.end(), 9, 0);  // the rest of IHDR and its CRC
    chunk(whole, "IDAT", 3, 3);
    chunk(whole, "IEND", 0, 0);
    Bytes claimsGigabytes = png(2, 2);
    claimsGigabytes.insert(claimsGigabytes.end(), 9, 0);
    chunk(claimsGigabytes, "tEXt", 0x7fffffff, 3);
    Bytes noEnd = png(2, 2);
    noEnd.insert(noEnd.end(), 9, 0);
    chunk(noEnd, "IDAT", 3, 3);
    const struct {
        const char* name;
        const Bytes* bytes;
        bool held;
    } cases[] = {
        {"whole", &whole, true},
        {"a chunk claiming 2 GB", &claimsGigabytes, false},
        {"no IEND", &noEnd, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<engine::ImageHeader> header =
            engine::readImageHeader(c.bytes->data(), c.bytes->size());
        ASSERT_TRUE(header);
        EXPECT_EQ(engine::holdsEveryChunk(*header, c.bytes->data(), c.bytes->size()), c.held);
    }
    const Bytes jpegBytes = jpeg(4, 4);
    EXPECT_TRUE(
        engine::holdsEveryChunk(*engine::readImageHeader(jpegBytes.data(), jpegBytes.size()),
                                jpegBytes.data(), jpegBytes.size()));
}

}  // namespace
