// Photos and shots written where there is no room for them: a gallery or a shots folder on a
// small tmpfs, full, half a photo from full, or with room for one photo. The run takes two
// photos of the kitchen with the camera button. A photo that cannot be written leaves nothing
// at its name and is reported to the host as not saved; a photo that fits is whole; an
// earlier photo in the gallery stays byte for byte; a shot that cannot be written ends the
// run with exit 1.
#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostLog.h"
#include "LauncherProcess.h"
#include "ScriptedRun.h"
#include "engine/platform/ImageCodec.h"
#include "support/TmpfsMount.h"

namespace e2e {
namespace {

const std::string kScript = std::string(PLUMCREST_SOURCE_DIR) + "/tests/e2e/kitchen_photos.script";
constexpr const char* kEarlierPhoto = "plumcrest-20260101-120000-1.png";  // from another day
constexpr const char* kFiller = "filler";
constexpr std::uintmax_t kPageBytes = 4096;  // tmpfs counts whole pages
constexpr std::uintmax_t kSpareBytes = 256 * 1024;

std::uintmax_t pagesFor(std::uintmax_t bytes) {
    return (bytes + kPageBytes - 1) / kPageBytes;
}

std::uintmax_t freePages(const std::string& folder) {
    struct statvfs stats {};
    if (::statvfs(folder.c_str(), &stats) != 0) return 0;
    return stats.f_bavail * stats.f_frsize / kPageBytes;
}

// Takes space with a file of zeros until `leftPages` pages are free (none: until full).
void fillLeaving(const std::string& folder, std::uintmax_t leftPages) {
    std::ofstream filler(folder + "/" + kFiller, std::ios::binary);
    const std::string page(kPageBytes, '\0');
    while (freePages(folder) > leftPages &&
           filler.write(page.data(), static_cast<std::streamsize>(page.size()))) {
        filler.flush();
    }
}

std::vector<std::filesystem::path> sortedPictures(const std::string& folder) {
    std::vector<std::filesystem::path> pictures = picturesIn(folder);
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

enum class Room { kNone, kHalfAPhoto, kOnePhoto };
enum class Folder { kGallery, kShots };

struct RoomCase {
    const char* name;
    Folder folder;  // the one on the small tmpfs
    Room room;
    std::size_t photosSaved;  // of the two photos
    std::size_t photosLost;   // reported to the host as not saved
    int exitStatus;
};

TEST(PhotosOnAFullDisk, NothingPartialIsLeftAndTheFailureIsReported) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    // A run with room: the two photos' sizes (headless runs repeat exactly), and the earlier
    // photo every case keeps in its gallery.
    ScratchFolder reference;
    const LauncherResult referenceRun =
        runLauncher(scriptedRunArguments(reference, kScript, {"--offline"}));
    ASSERT_EQ(referenceRun.exitStatus, 0) << referenceRun.standardError;
    const std::vector<std::filesystem::path> referencePhotos =
        sortedPictures(reference / "gallery");
    ASSERT_EQ(referencePhotos.size(), 2u) << "the script takes two photos";
    const std::uintmax_t firstPhotoBytes = std::filesystem::file_size(referencePhotos[0]);
    const std::uintmax_t secondPhotoBytes = std::filesystem::file_size(referencePhotos[1]);
    const std::string earlierPhoto = readFile(referencePhotos[1].string());

    const RoomCase cases[] = {
        {"a full gallery", Folder::kGallery, Room::kNone, 0, 2, 0},
        {"half a photo free", Folder::kGallery, Room::kHalfAPhoto, 0, 2, 0},
        {"room for one photo", Folder::kGallery, Room::kOnePhoto, 1, 1, 0},
        {"a full shots folder", Folder::kShots, Room::kNone, 0, 0, 1},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const std::string small = folder / (c.folder == Folder::kGallery ? "gallery" : "shots");
        TmpfsMount mount(small,
                         earlierPhoto.size() + firstPhotoBytes + secondPhotoBytes + kSpareBytes);
        if (!mount.mounted()) GTEST_SKIP() << "cannot mount a tmpfs: " << mount.error();
        if (c.folder == Folder::kGallery)
            folder.write(std::string("gallery/") + kEarlierPhoto, earlierPhoto);
        switch (c.room) {
            case Room::kNone:
                fillLeaving(small, 0);
                break;
            case Room::kHalfAPhoto:
                fillLeaving(small, pagesFor(firstPhotoBytes) / 2);
                break;
            case Room::kOnePhoto:
                fillLeaving(small, pagesFor(firstPhotoBytes) + pagesFor(secondPhotoBytes) / 2);
                break;
        }

        const LauncherResult run =
            runLauncher(scriptedRunArguments(folder, kScript, {"--offline"}));
        EXPECT_EQ(run.exitStatus, c.exitStatus) << run.standardError;

        const std::vector<std::string> lost = unsavedPictures(readFile(folder / "data/host.jsonl"));
        EXPECT_EQ(lost.size(), c.photosLost) << run.standardError;
        for (const std::string& path : lost) {
            EXPECT_FALSE(std::filesystem::exists(path)) << path;
            const std::string line = "Capture: cannot save " + path + ": No space left on device";
            EXPECT_NE((run.standardOutput + run.standardError).find(line), std::string::npos)
                << line;
        }
        std::vector<std::string> expectedEntries = {kFiller};
        std::size_t saved = 0;
        for (const std::filesystem::path& photo : sortedPictures(folder / "gallery")) {
            if (photo.filename() == kEarlierPhoto) continue;
            ++saved;
            expectedEntries.push_back(photo.filename().string());
            EXPECT_TRUE(engine::decodeImageFile(photo.string()).image) << photo << " is whole";
        }
        EXPECT_EQ(saved, c.photosSaved);
        if (c.folder == Folder::kGallery) {
            EXPECT_EQ(readFile(folder / (std::string("gallery/") + kEarlierPhoto)), earlierPhoto)
                << "the earlier photo is untouched";
            expectedEntries.push_back(kEarlierPhoto);
        }
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(small))
            entries.push_back(entry.path().filename().string());
        std::sort(entries.begin(), entries.end());
        std::sort(expectedEntries.begin(), expectedEntries.end());
        EXPECT_EQ(entries, expectedEntries) << "nothing partial, no temporary file";
    }
}

}  // namespace
}  // namespace e2e
