// The frame on screen, drawn afresh and read back as an opaque PNG: for a script's shots
// and for the photo, so a frame drawn only when something changed still gives the picture.
// What the game leaves out of captured pictures (the chrome, the banners) is left out, as
// the desktop launcher's captures do.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace web {

// nullopt (and a log line) when there is no frame to read.
std::optional<std::vector<std::uint8_t>> shownFrameAsPng();

}  // namespace web
