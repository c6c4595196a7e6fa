// Shrinking a downloaded icon to the size the game shows it at, so that the scenes that
// show icons decode and upload a few tens of kilobytes each, whatever the server sent.
#pragma once

#include "engine/platform/Image.h"

namespace icon_picture {

// `image` scaled down, aspect kept, so that neither side exceeds `maxSidePixels` (at least
// one pixel a side); each target pixel is the average of the source pixels it covers, so
// thin lines and text in a store icon stay readable. A picture already within the bound
// comes back unchanged.
engine::Image fitWithin(const engine::Image& image, int maxSidePixels);

}  // namespace icon_picture
