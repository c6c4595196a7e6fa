// Running a play-through script in the built launcher and checking what it saved: the
// launcher arguments of a headless scripted run, the shots it drew and the gallery photo.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "LauncherProcess.h"

namespace e2e {

// The arguments of a headless run of `script` with a fixed seed that draws its shots into
// `folder`'s "shots", keeps its data in "data" and, `withGallery`, saves photos in
// "gallery". `options` (such as "--offline", "--ads", "fill") come right after "--headless".
std::vector<std::string> scriptedRunArguments(const ScratchFolder& folder,
                                              const std::string& script,
                                              std::initializer_list<std::string> options,
                                              bool withGallery = true);

// Whether every named shot was saved, not empty, as "shots/<name>.png" in `folder`.
testing::AssertionResult shotsSaved(const ScratchFolder& folder,
                                    std::span<const char* const> shots);

// Whether the gallery of `folder` holds exactly one photo, the one the end scene saves by
// itself; its path goes into `photo`.
testing::AssertionResult onePhotoInGallery(const ScratchFolder& folder,
                                           std::filesystem::path& photo);

}  // namespace e2e
