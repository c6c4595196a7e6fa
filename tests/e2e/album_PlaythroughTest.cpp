// The photo album after a play-through, run by the built launcher with the desktop Java host:
// the juice play-through saves its end-scene photo, then a returning player opens the album
// from the main menu. The host lists exactly that photo, the album shows it big where a tap
// puts it, and back leads to the page and then to the main menu. With nothing in the gallery
// the album shows its friendly empty picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "AdPictures.h"
#include "HostLog.h"
#include "LauncherProcess.h"
#include "ScriptedRun.h"

namespace e2e {
namespace {

const std::string kE2eFolder = std::string(PLUMCREST_SOURCE_DIR) + "/tests/e2e/";
const std::string kImages = std::string(PLUMCREST_SOURCE_DIR) + "/Resources/Images/";

// Where the album draws, in shot pixels from the top-left at 1024 x 768: a 1024 x 768 photo
// shown big fills 86 % of the height under the banner's 78-point band (593.4 points tall,
// centred 345 points up), and the empty picture sits in the middle.
constexpr double kBigPhotoScale = 0.86 * (768 - 78) / 768.0;
constexpr double kBigPhotoLeft = 512 - 1024 * kBigPhotoScale / 2;
constexpr double kBigPhotoTop = 768 - 345 - 768 * kBigPhotoScale / 2;
constexpr int kEmptyLeft = 512 - 240;
constexpr int kEmptyTop = 384 - 190;

constexpr int kBlockPixels = 32;        // compared as mean colours of blocks of the picture
constexpr int kBlockTolerance = 24;     // per channel, for filtering and rounding
constexpr double kMatchingShare = 0.9;  // of the blocks

// Whether the shot shows `picture` scaled by `scale` with its top-left corner at (left, top):
// most blocks of its opaque pixels have the mean colour of the shot's pixels under them.
bool showsScaled(const std::string& shotPath, const std::string& picturePath, double left,
                 double top, double scale) {
    const auto shot = decodedPng(shotPath);
    const auto picture = decodedPng(picturePath);
    if (!shot || !picture) return false;
    int blocks = 0;
    int matching = 0;
    for (int y0 = 0; y0 + kBlockPixels <= picture->height; y0 += kBlockPixels) {
        for (int x0 = 0; x0 + kBlockPixels <= picture->width; x0 += kBlockPixels) {
            long expected[3] = {}, drawn[3] = {}, count = 0;
            for (int y = y0; y < y0 + kBlockPixels; ++y) {
                for (int x = x0; x < x0 + kBlockPixels; ++x) {
                    const engine::Color4B p = picture->pixelAt(x, y);
                    if (p.a != 255) continue;
                    const engine::Color4B s =
                        shot->pixelAt(static_cast<int>(left + (x + 0.5) * scale),
                                      static_cast<int>(top + (y + 0.5) * scale));
                    expected[0] += p.r, expected[1] += p.g, expected[2] += p.b;
                    drawn[0] += s.r, drawn[1] += s.g, drawn[2] += s.b;
                    ++count;
                }
            }
            if (count == 0) continue;
            ++blocks;
            bool same = true;
            for (int channel = 0; channel < 3; ++channel)
                same =
                    same && std::abs(drawn[channel] - expected[channel]) <= kBlockTolerance * count;
            matching += same;
        }
    }
    return blocks > 0 && matching >= kMatchingShare * blocks;
}

// The paths the host gave for the album's last query (one a line, "\n" in the log's JSON).
std::vector<std::string> listedPhotos(const std::string& hostLog) {
    std::string result;
    std::istringstream lines(hostLog);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(R"("method":"getSavedScreenshots")") == std::string::npos) continue;
        const std::string key = R"("result":")";
        const auto from = line.find(key);
        if (from != std::string::npos)
            result = line.substr(from + key.size(), line.rfind('"') - from - key.size());
    }
    std::vector<std::string> paths;
    for (std::size_t start = 0; start < result.size();) {
        const std::size_t end = std::min(result.find("\\n", start), result.size());
        paths.push_back(result.substr(start, end - start));
        start = end + 2;
    }
    return paths;
}

TEST(AlbumAfterAPlaythrough, ListsAndShowsThePhotoThePlaythroughSaved) {
    ScratchFolder folder;
    const LauncherResult play = runLauncher(
        scriptedRunArguments(folder, kE2eFolder + "juice_playthrough.script", {"--offline"}));
    ASSERT_EQ(play.exitStatus, 0) << play.standardError;
    std::filesystem::path photo;
    ASSERT_TRUE(onePhotoInGallery(folder, photo));

    const LauncherResult album =
        runLauncher(scriptedRunArguments(folder, kE2eFolder + "album_open.script", {"--offline"}));
    ASSERT_EQ(album.exitStatus, 0) << album.standardError;
    const std::string hostLog = readFile(folder / "data/host.jsonl");
    EXPECT_EQ(listedPhotos(hostLog), std::vector<std::string>{photo.string()});
    EXPECT_TRUE(showsScaled(folder / "shots/02_photo_big.png", photo.string(), kBigPhotoLeft,
                            kBigPhotoTop, kBigPhotoScale))
        << "the tapped thumbnail shows the photo big";
    EXPECT_FALSE(showsScaled(folder / "shots/03_album_again.png", photo.string(), kBigPhotoLeft,
                             kBigPhotoTop, kBigPhotoScale))
        << "back closes the big photo";
    const std::vector<std::string> calls = analyticsCalls(hostLog);
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
              (std::vector<std::string>{"GASendEvent:Engagement|Button|Album",
                                        "GASendScreenMeasure:Photo Album",
                                        "GASendScreenMeasure:Home Screen"}))
        << "the album opens from the main menu, and back returns there";
}

TEST(AlbumAfterAPlaythrough, AnEmptyGalleryShowsTheEmptyAlbumPicture) {
    // A returning player (the notice accepted) whose gallery holds nothing of the game.
    ScratchFolder folder;
    const std::string acceptScript = kE2eFolder + "storage_accept.script";
    const LauncherResult accept = runLauncher(scriptedRunArguments(
        folder, acceptScript, {"--offline", "--gallery", folder / "empty"}, false));
    ASSERT_EQ(accept.exitStatus, 0) << accept.standardError;
    folder.write("empty/holiday.png", "not one of the game's photos");

    const LauncherResult album =
        runLauncher(scriptedRunArguments(folder, kE2eFolder + "album_open.script",
                                         {"--offline", "--gallery", folder / "empty"}, false));
    ASSERT_EQ(album.exitStatus, 0) << album.standardError;
    EXPECT_EQ(listedPhotos(readFile(folder / "data/host.jsonl")).size(), 0u);
    EXPECT_TRUE(showsScaled(folder / "shots/01_album.png", kImages + "Album/album_empty.png",
                            kEmptyLeft, kEmptyTop, 1.0));
}

}  // namespace
}  // namespace e2e
