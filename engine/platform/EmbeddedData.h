// Unpacking data embedded in text files: base64 (whitespace ignored) and gzip or zlib
// streams, as particle descriptions carry their picture. Bad input gives nullopt.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);
// Inflates a gzip or zlib stream; bytes that are neither come back unchanged. Output
// beyond `maximumBytes` is refused (a hostile stream must not exhaust memory).
std::optional<std::vector<std::uint8_t>> inflateIfCompressed(const std::vector<std::uint8_t>& bytes,
                                                             std::size_t maximumBytes);

}  // namespace engine
