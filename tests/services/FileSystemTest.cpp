// The resource search order (resource directory, then root), paths that climb out of
// the root, whole-file reads, the missing-file notification switch and the writable path.
#include <gtest/gtest.h>

#include "ServiceTestSupport.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/MessageBox.h"

using plumcrest::test::LogCapture;
using plumcrest::test::TemporaryDirectory;

namespace {

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = temp_.file("Resources");
        temp_.write("Resources/Images/both.png", "from images");
        temp_.write("Resources/both.png", "from root");
        temp_.write("Resources/Images/images-only.txt", "images only");
        temp_.write("Resources/root-only.txt", "root only");
        temp_.write("Resources/Sounds/click.wav", "wav");
        temp_.write("outside.txt", "outside the root");
        saved_ = fileSystem();
        fileSystem().setResourceRoot(root_);
        fileSystem().setResourceDirectory("Images");
        fileSystem().setPopupNotify(true);
        engine::clearShownMessageBoxes();
    }
    void TearDown() override {
        fileSystem().setResourceRoot(saved_.resourceRoot());
        fileSystem().setResourceDirectory(saved_.resourceDirectory());
        fileSystem().setPopupNotify(saved_.isPopupNotify());
        engine::clearShownMessageBoxes();
    }
    static engine::FileSystem& fileSystem() { return engine::FileSystem::shared(); }

    TemporaryDirectory temp_;
    std::string root_;
    engine::FileSystem saved_;
};

struct LookupCase {
    const char* path;
    const char* expectedUnderTemp;  // null: not found
};

TEST_F(FileSystemTest, LooksInTheResourceDirectoryFirstAndNeverAboveTheRoot) {
    const LookupCase cases[] = {
        {"both.png", "Resources/Images/both.png"},
        {"images-only.txt", "Resources/Images/images-only.txt"},
        {"root-only.txt", "Resources/root-only.txt"},
        {"Sounds/click.wav", "Resources/Sounds/click.wav"},
        {"Images/../Sounds/click.wav", "Resources/Sounds/click.wav"},
        {"./root-only.txt", "Resources/root-only.txt"},
        {"../outside.txt", nullptr},
        {"../../outside.txt", nullptr},
        {"Sounds/../../outside.txt", nullptr},
        {"missing.png", nullptr},
        {"Sounds", nullptr},  // a folder is not a file
        {"", nullptr},
    };
    LogCapture quiet;
    // The root as the launcher may pass it, with or without the trailing slash.
    for (const std::string& root : {root_, root_ + "/"}) {
        fileSystem().setResourceRoot(root);
        for (const LookupCase& c : cases) {
            std::string expected = c.expectedUnderTemp ? temp_.file(c.expectedUnderTemp) : "";
            EXPECT_EQ(fileSystem().fullPathForFilename(c.path), expected)
                << "path \"" << c.path << "\" with root " << root;
            EXPECT_EQ(fileSystem().isFileExist(c.path), c.expectedUnderTemp != nullptr)
                << "path \"" << c.path << "\" with root " << root;
        }
    }
}

TEST_F(FileSystemTest, AbsolutePathsAreTakenAsTheyAre) {
    std::string outside = temp_.file("outside.txt");
    EXPECT_EQ(fileSystem().fullPathForFilename(outside), outside);
    EXPECT_EQ(fileSystem().readFile(outside),
              std::vector<std::uint8_t>({'o', 'u', 't', 's', 'i', 'd', 'e', ' ', 't', 'h', 'e', ' ',
                                         'r', 'o', 'o', 't'}));
    LogCapture quiet;
    EXPECT_EQ(fileSystem().fullPathForFilename(temp_.file("nothing-here.txt")), "");
}

TEST_F(FileSystemTest, ReadsTheWholeFileIncludingZeroBytes) {
    std::string bytes("a\0b\0\xff", 5);
    temp_.write("Resources/Images/binary.bin", bytes);
    auto read = fileSystem().readFile("binary.bin");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::string(read->begin(), read->end()), bytes);

    temp_.write("Resources/empty.txt", "");
    auto empty = fileSystem().readFile("empty.txt");
    ASSERT_TRUE(empty.has_value()) << "an empty file is readable, not missing";
    EXPECT_TRUE(empty->empty());
}

TEST_F(FileSystemTest, MissingFileIsReportedOnlyWhilePopupNotifyIsOn) {
    {
        LogCapture log;
        EXPECT_FALSE(fileSystem().readFile("missing.json").has_value());
        ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
        EXPECT_NE(engine::shownMessageBoxes()[0].message.find("missing.json"), std::string::npos);
        EXPECT_EQ(log.lines().size(), 1u) << "one line per failed read";

        EXPECT_EQ(fileSystem().fullPathForFilename("missing.png"), "");
        EXPECT_EQ(log.countContaining("missing.png"), 1u);
    }
    engine::clearShownMessageBoxes();
    fileSystem().setPopupNotify(false);
    LogCapture log;
    EXPECT_FALSE(fileSystem().readFile("missing.json").has_value());
    EXPECT_EQ(fileSystem().fullPathForFilename("missing.png"), "");
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FileSystemTest, WritablePathIsCreatedAndEndsWithASlash) {
    std::string wanted = temp_.file("data/nested/dir");
    engine::FileSystem fileSystem;
    fileSystem.setWritablePath(wanted);
    EXPECT_EQ(fileSystem.writablePath(), wanted + "/");
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    fileSystem.setWritablePath(wanted + "/");
    EXPECT_EQ(fileSystem.writablePath(), wanted + "/");
}

// A relative data folder (the launcher's --data-dir data) must not be read back as a path
// under the resource root: a file saved there has to be found again by the same lookup.
TEST_F(FileSystemTest, RelativeWritablePathIsMadeAbsoluteSoSavedFilesAreFoundAgain) {
    const std::filesystem::path previousWorkingDirectory = std::filesystem::current_path();
    std::filesystem::current_path(temp_.file(""));
    fileSystem().setWritablePath("data");
    const std::string saved = fileSystem().writablePath() + "icon.png";
    std::filesystem::current_path(previousWorkingDirectory);

    EXPECT_EQ(fileSystem().writablePath(), temp_.file("data") + "/");
    temp_.write("data/icon.png", "downloaded");
    EXPECT_EQ(fileSystem().fullPathForFilename(saved), saved);
    fileSystem().setWritablePath(saved_.writablePath());
}

}  // namespace
