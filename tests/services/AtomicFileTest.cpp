// The atomic writer, per leftover beside the target and per concurrent writer: what ends
// up in the target, that nothing is written through a link, which temporary files are left.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ServiceTestSupport.h"
#include "engine/platform/AtomicFile.h"

using plumcrest::test::readWholeFile;
using plumcrest::test::TemporaryDirectory;

namespace {

enum class Leftover { kNone, kTornFile, kLinkToOutside, kDanglingLink, kFolder };

// A process id no process can have (above the kernel's largest), standing for a writer that
// crashed; this test's parent stands for a writer that is still at work.
std::string goneWriter() {
    long largest = 0;
    std::ifstream("/proc/sys/kernel/pid_max") >> largest;
    return std::to_string(largest + 1);
}

std::string liveWriter() {
    return std::to_string(::getppid());
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFileTest, ReplacesWholeOrNotAtAllWhateverLeftoversLieBeside) {
    const struct {
        const char* name;
        Leftover leftover;
        bool writerGone;           // the leftover names a process that no longer runs
        const char* leftoverName;  // another name than "target.<writer>.1.tmp", when given
        bool targetInMissingFolder;
        engine::ReplaceOutcome outcome;
        bool leftoverRemains;
    } cases[] = {
        {"nothing there", Leftover::kNone, true, nullptr, false, engine::ReplaceOutcome::Replaced,
         false},
        {"half a file from a crash", Leftover::kTornFile, true, nullptr, false,
         engine::ReplaceOutcome::Replaced, false},
        {"a live writer's file: kept", Leftover::kTornFile, false, nullptr, false,
         engine::ReplaceOutcome::Replaced, true},
        {"a link to a file outside", Leftover::kLinkToOutside, true, nullptr, false,
         engine::ReplaceOutcome::Replaced, false},
        {"a link to nothing", Leftover::kDanglingLink, true, nullptr, false,
         engine::ReplaceOutcome::Replaced, false},
        {"a folder: left, the write goes on", Leftover::kFolder, true, nullptr, false,
         engine::ReplaceOutcome::Replaced, true},
        {"an older build's fixed name: kept", Leftover::kTornFile, true, "target.tmp", false,
         engine::ReplaceOutcome::Replaced, true},
        {"the target's folder missing: fails", Leftover::kNone, true, nullptr, true,
         engine::ReplaceOutcome::NotCreated, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDirectory dir;
        const std::string outside = dir.write("outside.txt", "outside");
        const std::string target =
            c.targetInMissingFolder ? dir.file("missing/target") : dir.write("target", "old");
        const std::string leftoverName =
            c.leftoverName ? c.leftoverName
                           : "target." + (c.writerGone ? goneWriter() : liveWriter()) + ".1.tmp";
        const std::string leftover = dir.file(leftoverName);
        switch (c.leftover) {
            case Leftover::kNone:
                break;
            case Leftover::kTornFile:
                dir.write(leftoverName, "ne");
                break;
            case Leftover::kLinkToOutside:
                std::filesystem::create_symlink(outside, leftover);
                break;
            case Leftover::kDanglingLink:
                std::filesystem::create_symlink(dir.file("nowhere"), leftover);
                break;
            case Leftover::kFolder:
                std::filesystem::create_directory(leftover);
                break;
        }
        std::string errorText;
        EXPECT_EQ(engine::replaceFileAtomically(target, "new", errorText), c.outcome);
        const bool replaced = c.outcome == engine::ReplaceOutcome::Replaced;
        EXPECT_EQ(errorText.empty(), replaced) << errorText;
        EXPECT_EQ(readWholeFile(outside), "outside");
        EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere")));
        if (c.targetInMissingFolder) continue;
        EXPECT_EQ(readWholeFile(target), replaced ? "new" : "old");
        std::vector<std::string> expected{"outside.txt", "target"};
        if (c.leftoverRemains) expected.push_back(leftoverName);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entriesOf(dir.path()), expected) << "no temporary file of this writer is left";
    }
}

TEST(AtomicFileTest, ThreadsWritingOnePathEachLandWhole) {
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
    EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"icon.png"});
}

// Two launchers on one data folder: each process replaces the same file again and again
// while this one reads it. A writer must never lose its temporary file to the other, and
// a reader must only ever see one writer's whole content.
constexpr int kReplacementsPerProcess = 250;
constexpr std::size_t kContentBytes = 16 * 1024;

// Runs in a forked child: the exit status is the number of failed replacements (capped).
[[noreturn]] void replaceRepeatedly(const std::string& target, char fill) {
    const std::string bytes(kContentBytes, fill);
    int failures = 0;
    for (int i = 0; i < kReplacementsPerProcess; ++i) {
        std::string errorText;
        if (engine::replaceFileAtomically(target, bytes, errorText) !=
            engine::ReplaceOutcome::Replaced)
            ++failures;
    }
    std::_Exit(failures);  // at most 250: fits an exit status
}

bool isOneWritersWholeContent(const std::string& content) {
    return content.size() == kContentBytes &&
           content.find_first_not_of(content.front()) == std::string::npos;
}

TEST(AtomicFileTest, TwoProcessesReplacingOnePathNeverFailAndReadersSeeWholeContent) {
    TemporaryDirectory dir;
    const std::string target = dir.write("ads.data", std::string(kContentBytes, 'o'));
    std::vector<pid_t> writers;
    for (char fill : {'a', 'b'}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) replaceRepeatedly(target, fill);
        writers.push_back(child);
    }
    int reads = 0;
    int tornReads = 0;
    std::vector<int> failures;
    // Reads until both writers have exited: bounded by their replacement counts.
    while (failures.size() < writers.size()) {
        std::ifstream in(target, std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(in), {}};
        ++reads;
        if (!isOneWritersWholeContent(content)) ++tornReads;
        int status = 0;
        for (pid_t writer : writers) {
            if (::waitpid(writer, &status, WNOHANG) == writer) {
                failures.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            }
        }
    }
    for (int failed : failures) EXPECT_EQ(failed, 0) << "replacements failed in one writer";
    EXPECT_EQ(tornReads, 0) << "of " << reads << " reads";
    EXPECT_TRUE(isOneWritersWholeContent(readWholeFile(target)));
    EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"ads.data"});
}

}  // namespace
