// Reading the launcher's shots and photos on pixels: whether a picture of the game is drawn
// at a place, whether the house banner or the house poster is on screen, and whether two
// photos agree inside a box.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/Image.h"

namespace e2e {

// A box of a shot in pixels from its top-left corner, as an image viewer shows it.
struct PixelBox {
    int left;
    int top;
    int width;
    int height;
};

std::optional<engine::Image> decodedPng(const std::string& path);

// Whether the shot shows the resource picture (path under Resources/Images) with its
// top-left corner at (left, top): a row of samples across its middle matches.
bool showsPicture(const std::string& shotPath, const std::string& picture, int left, int top);
// Whether the shot shows the house banner across the top edge of the window.
bool showsHouseBanner(const std::string& shotPath);
// Whether the shot shows the house poster over the middle of the window: most of a row
// across it takes the poster's own backdrop colour, which no scene of the game uses.
bool showsHouseInterstitial(const std::string& shotPath);

// Whether nearly every pixel of `box` is the same in both pictures (a small tolerance per
// channel allows for the GPU's rounding); the failure says how many differ.
testing::AssertionResult sameInBox(const std::string& photoPath, const std::string& referencePath,
                                   PixelBox box);

}  // namespace e2e
