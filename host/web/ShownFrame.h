// The frame on screen, drawn afresh and read back as an opaque PNG: for a script's shots
// and for the photo, so a frame drawn only when something changed still gives the picture.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace web {

// nullopt (and a log line) when there is no frame to read.
std::optional<std::vector<std::uint8_t>> shownFrameAsPng();

}  // namespace web
