/*
 * Turns base64 text into bytes, and gzip or zlib bytes into their inflated content. The two steps
 * are independent: a caller with compressed base64 passes the result of the first to the second.
 * Both build their output in a local vector, so a failure midway yields nullopt and no partial
 * data.
 */
#include "engine/platform/EmbeddedData.h"

#include <zlib.h>

namespace engine {
namespace {

constexpr std::size_t kInflateChunkBytes = 64 * 1024;
constexpr int kDetectGzipOrZlib = 32 + MAX_WBITS;  // zlib's automatic header detection

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Two bytes decide: 0x78 0x9c passes as zlib because the low nibble is 8 and 0x789c = 30876 = 31 *
// 996.
bool looksCompressed(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 2) return false;
    bool gzip = bytes[0] == 0x1f && bytes[1] == 0x8b;
    // A zlib header: deflate method, and the two bytes a multiple of 31.
    bool zlib = (bytes[0] & 0x0f) == 8 && ((bytes[0] << 8) | bytes[1]) % 31 == 0;
    return gzip || zlib;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    unsigned buffer = 0;
    int bits = 0;
    bool padding = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        int value = base64Value(c);
        if (value < 0 || padding) return std::nullopt;  // a stray character, or data after '='
        // Older bits shift out of the top harmlessly; only the low `bits` bits are still pending.
        // "TW" gives 19 and 22, so buffer is 1238 with 12 bits; 1238 >> 4 emits 77 ('M') and 4
        // bits wait.
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xff));
        }
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> inflateIfCompressed(const std::vector<std::uint8_t>& bytes,
                                                             std::size_t maximumBytes) {
    if (!looksCompressed(bytes)) return bytes;
    z_stream stream{};
    if (inflateInit2(&stream, kDetectGzipOrZlib) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<Bytef*>(bytes.data());  // zlib's API is not const-correct
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::vector<std::uint8_t> out;
    int status = Z_OK;
    while (status == Z_OK) {
        if (out.size() >= maximumBytes) {
            // Any status but Z_STREAM_END fails below, and breaking still reaches inflateEnd.
            status = Z_MEM_ERROR;
            break;
        }
        std::size_t before = out.size();
        out.resize(before + kInflateChunkBytes);
        // Taken afresh each round, since resize may move the storage.
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(kInflateChunkBytes);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + kInflateChunkBytes - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // truncated stream
    }
    inflateEnd(&stream);
    // The last chunk can overshoot the limit, so the size is checked again.
    if (status != Z_STREAM_END || out.size() > maximumBytes) return std::nullopt;
    return out;
}

}  // namespace engine
