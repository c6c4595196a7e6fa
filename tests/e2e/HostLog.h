// Reading what a launcher run left behind: the desktop host's call log and the pictures
// it saved, in the shapes the end-to-end tests compare.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

// The analytics calls of a host log, each as "method:arg|arg|...", in order. Without
// `withAdWaterfall`, the ad service's own request and failure events (categories
// "Monetization" and "CrossPromotion") are left out: they follow the ad networks, not play.
std::vector<std::string> analyticsCalls(const std::string& hostLog, bool withAdWaterfall = false);

// The photos the launcher told the host it could not write (EngineActivity.pictureSaved
// with false, the one report the host logs), in order.
std::vector<std::string> unsavedPictures(const std::string& hostLog);

// The PNG files a folder holds, in no particular order; none when the folder is missing.
std::vector<std::filesystem::path> picturesIn(const std::filesystem::path& folder);

}  // namespace e2e
