// Running a play-through script in the built launcher and checking what it saved.
#include "ScriptedRun.h"

#include "HostLog.h"

namespace e2e {

// The order is fixed: "--headless", the caller's options, the common arguments, then the gallery
// if wanted, and the script last. Without a gallery no "--gallery" is passed at all, so
// onePhotoInGallery has no photo to find.
std::vector<std::string> scriptedRunArguments(const ScratchFolder& folder,
                                              const std::string& script,
                                              std::initializer_list<std::string> options,
                                              bool withGallery) {
    std::vector<std::string> arguments = {"--headless"};
    arguments.insert(arguments.end(), options);
    arguments.insert(arguments.end(), {"--seed", "11", "--draw", "shots", "--data-dir",
                                       folder / "data", "--shots", folder / "shots"});
    if (withGallery) arguments.insert(arguments.end(), {"--gallery", folder / "gallery"});
    arguments.insert(arguments.end(), {"--script", script});
    return arguments;
}

testing::AssertionResult shotsSaved(const ScratchFolder& folder,
                                    std::span<const char* const> shots) {
    // Collects every missing name before failing, so one run reports them all: with "a" and "b"
    // missing the message reads "no shot a b".
    std::string missing;
    for (const char* shot : shots) {
        if (readFile(folder / (std::string("shots/") + shot + ".png")).empty()) {
            missing += std::string(" ") + shot;
        }
    }
    if (missing.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no shot" << missing;
}

testing::AssertionResult onePhotoInGallery(const ScratchFolder& folder,
                                           std::filesystem::path& photo) {
    const std::vector<std::filesystem::path> photos = picturesIn(folder / "gallery");
    // Zero photos and several fail alike, with the count in the message, and `photo` is then left
    // as it was. Callers should assert on the result before using the path.
    if (photos.size() != 1) {
        return testing::AssertionFailure()
               << photos.size() << " photos: the end scene saves one photo by itself";
    }
    photo = photos.front();
    return testing::AssertionSuccess();
}

}  // namespace e2e
