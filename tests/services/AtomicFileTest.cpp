// The atomic writer, per state of the temporary name and the target: what ends up in the
// target, that nothing is written through a link, and that no temporary file is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ServiceTestSupport.h"
#include "engine/platform/AtomicFile.h"

using plumcrest::test::readWholeFile;
using plumcrest::test::TemporaryDirectory;

namespace {

enum class Leftover { kNone, kTornFile, kLinkToOutside, kDanglingLink, kFolder };

TEST(AtomicFileTest, ReplacesWholeOrNotAtAllWhateverLiesAtTheTemporaryName) {
    const struct {
        const char* name;
        Leftover leftover;
        bool targetInMissingFolder;
        engine::ReplaceOutcome outcome;
    } cases[] = {
        {"nothing there", Leftover::kNone, false, engine::ReplaceOutcome::Replaced},
        {"half a file from a crash", Leftover::kTornFile, false, engine::ReplaceOutcome::Replaced},
        {"a link to a file outside", Leftover::kLinkToOutside, false,
         engine::ReplaceOutcome::Replaced},
        {"a link to nothing", Leftover::kDanglingLink, false, engine::ReplaceOutcome::Replaced},
        {"a folder: fails, the target kept", Leftover::kFolder, false,
         engine::ReplaceOutcome::NotCreated},
        {"the target's folder missing: fails", Leftover::kNone, true,
         engine::ReplaceOutcome::NotCreated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDirectory dir;
        const std::string outside = dir.write("outside.txt", "outside");
        const std::string target =
            c.targetInMissingFolder ? dir.file("missing/target") : dir.write("target", "old");
        const std::string temporary = target + ".tmp";
        switch (c.leftover) {
            case Leftover::kNone:
                break;
            case Leftover::kTornFile:
                dir.write("target.tmp", "ne");
                break;
            case Leftover::kLinkToOutside:
                std::filesystem::create_symlink(outside, temporary);
                break;
            case Leftover::kDanglingLink:
                std::filesystem::create_symlink(dir.file("nowhere"), temporary);
                break;
            case Leftover::kFolder:
                std::filesystem::create_directory(temporary);
                break;
        }
        std::string errorText;
        EXPECT_EQ(engine::replaceFileAtomically(target, "new", errorText), c.outcome);
        const bool replaced = c.outcome == engine::ReplaceOutcome::Replaced;
        EXPECT_EQ(errorText.empty(), replaced) << errorText;
        EXPECT_EQ(readWholeFile(outside), "outside");
        EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere")));
        if (!c.targetInMissingFolder) {
            EXPECT_EQ(readWholeFile(target), replaced ? "new" : "old");
        }
        if (c.leftover != Leftover::kFolder) {
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
        }
    }
}

TEST(AtomicFileTest, WritersOfOnePathTakeTurns) {
    // Side by side they would share the temporary name; each must land whole.
    TemporaryDirectory dir;
    const std::string target = dir.file("icon.png");
    const std::string first(256 * 1024, 'a');
    const std::string second(256 * 1024, 'b');
    std::vector<std::thread> writers;
    for (const std::string* bytes : {&first, &second, &first, &second}) {
        writers.emplace_back([&target, bytes] {
            std::string errorText;
            EXPECT_EQ(engine::replaceFileAtomically(target, *bytes, errorText),
                      engine::ReplaceOutcome::Replaced)
                << errorText;
        });
    }
    for (std::thread& writer : writers) writer.join();
    const std::string content = readWholeFile(target);
    EXPECT_TRUE(content == first || content == second);
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
}

}  // namespace
