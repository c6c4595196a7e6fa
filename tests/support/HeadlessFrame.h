// Helpers for tests that draw real frames: a node tree visited into a draw list and
// drawn by the headless SDL renderer, pixels read back in world coordinates (origin
// lower-left), and pictures made in memory or written as fixture files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Node.h"

namespace testing_media {

// A picture of one colour, or with its left half `left` and right half `right`.
engine::Image solidImage(int width, int height, engine::Color4B color);
engine::Image splitImage(int width, int height, engine::Color4B left, engine::Color4B right);

// Visits `root` into a draw list, renders it, and returns the frame read back.
engine::Image drawTree(engine::SdlRenderer& renderer, engine::Node& root,
                       engine::Color4B clearColor = {0, 0, 0, 255});

// The pixel at world point (x, y) — y counted from the bottom, as nodes are placed.
engine::Color4B worldPixel(const engine::Image& frame, int x, int y);

// Passes when every channel is within `tolerance`; the message names the point and
// both colours.
testing::AssertionResult pixelNear(const engine::Image& frame, int x, int y,
                                   engine::Color4B expected, int tolerance = 3);

// A fresh empty folder under the system temp folder, removed by the caller's fixture.
std::filesystem::path makeTempFolder(const std::string& prefix);

// Writes the frame to the temp folder's "plumcrest-frames/NAME.png" for a person to
// look at; the path is returned.
std::filesystem::path saveFrameForLooking(const engine::Image& frame, const std::string& name);

}  // namespace testing_media
