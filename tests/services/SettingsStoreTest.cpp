// The settings store: values survive a flush and a reopen, a torn or failed write never
// replaces the last flushed file, a link planted at the temporary name is never written
// through, and a corrupt file gives defaults and one log line.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <iterator>

#include "ServiceTestSupport.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SettingsStore.h"

using plumcrest::test::LogCapture;
using plumcrest::test::readWholeFile;
using plumcrest::test::TemporaryDirectory;

namespace {

// gtest builds a new fixture for each test, so every test starts in its own empty directory and
// settings.xml doesn't exist until the test or a flush creates it.
class SettingsStoreTest : public ::testing::Test {
protected:
    std::string settingsPath() const { return temp_.file("settings.xml"); }
    TemporaryDirectory temp_;
};

TEST_F(SettingsStoreTest, ValuesSurviveFlushAndReopen) {
    // INT_MAX and INT_MIN check that neither end of the range is lost in the text form. Zero must
    // come back as a stored value: the read below passes 7 as default, so a dropped zero would
    // show up as 7.
    const std::pair<const char*, int> ints[] = {{"GameSessionCount", 1},
                                                {"zero", 0},
                                                {"negative", -42},
                                                {"max", INT_MAX},
                                                {"min", INT_MIN}};
    // Each text is one that an XML round trip can damage: blanks and line breaks may be trimmed or
    // folded, and markup characters must be escaped and restored. The empty text must stay
    // distinct from a missing key, which would read as "default".
    const std::pair<const char*, std::string> texts[] = {
        {"empty", ""},
        {"space", " "},
        {"padded", "  padded  "},
        {"newline", "line one\nline two"},
        {"markup", "<entry key=\"x\">&amp;</entry>'"},
        {"unicode", "Küche ✓ 🍰"},
    };
    {
        // This store lives only in the inner block, so what the second store reads can have come
        // only from the file.
        engine::SettingsStore store;
        store.open(settingsPath());
        store.setBoolForKey("isAfterFirstSession", true);
        store.setBoolForKey("PelkoPrivacyPolicy", false);
        for (const auto& [key, value] : ints) store.setIntForKey(key, value);
        for (const auto& [key, value] : texts) store.setStringForKey(key, value);
        ASSERT_TRUE(store.flush());
    }
    engine::SettingsStore reopened;
    reopened.open(settingsPath());
    EXPECT_TRUE(reopened.boolForKey("isAfterFirstSession"));
    // The default is the opposite of the stored value; with a false default, a lost key would pass
    // unnoticed.
    EXPECT_FALSE(reopened.boolForKey("PelkoPrivacyPolicy", true));
    for (const auto& [key, value] : ints) EXPECT_EQ(reopened.intForKey(key, 7), value) << key;
    for (const auto& [key, value] : texts) {
        EXPECT_EQ(reopened.stringForKey(key, "default"), value) << key;
    }
    // Counts the directory's entries; the one allowed is settings.xml itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp_.path()), {}), 1)
        << "no temporary file is left";
}

TEST_F(SettingsStoreTest, AbsentOrMistypedValuesGiveTheDefault) {
    engine::SettingsStore store;
    // The capture has to exist before open, or a line logged while opening would be missed.
    LogCapture log;
    store.open(settingsPath());  // no file yet: the first run
    EXPECT_TRUE(log.lines().empty()) << "a first run is not an error";
    EXPECT_TRUE(store.boolForKey("absent", true));
    EXPECT_EQ(store.intForKey("absent", 5), 5);
    EXPECT_EQ(store.stringForKey("absent", "fallback"), "fallback");

    // These three are stored as strings and read back as other types. 99999999999 is above INT_MAX
    // (2147483647), and "12abc" starts with a number but isn't one as a whole, so reading it as 12
    // would be wrong: all three must give the default 3.
    store.setStringForKey("word", "abc");
    store.setStringForKey("overflow", "99999999999");
    store.setStringForKey("trailing", "12abc");
    EXPECT_EQ(store.intForKey("word", 3), 3);
    EXPECT_EQ(store.intForKey("overflow", 3), 3);
    EXPECT_EQ(store.intForKey("trailing", 3), 3);
    EXPECT_TRUE(store.boolForKey("word", true));
}

TEST_F(SettingsStoreTest, TornTemporaryFileDoesNotReplaceTheFlushedOne) {
    engine::SettingsStore store;
    store.open(settingsPath());
    store.setIntForKey("GameSessionCount", 1);
    ASSERT_TRUE(store.flush());
    // Kept byte for byte, to show later that opening a store beside a torn temporary file leaves
    // the real one untouched.
    std::string flushed = readWholeFile(settingsPath());

    // A crash in the middle of the next flush leaves half a temporary file behind.
    std::string next = flushed;
    const std::size_t count = next.find('1');
    ASSERT_NE(count, std::string::npos) << "the flushed file holds the count";
    next[count] = '2';
    // Keeps only the first half of the text, so a 100-byte file would leave 50 bytes, with the
    // closing markup missing.
    temp_.write("settings.xml.tmp", next.substr(0, next.size() / 2));

    // A second store plays the restarted program: it has none of the first one's memory and must
    // rely on the disk.
    engine::SettingsStore afterCrash;
    afterCrash.open(settingsPath());
    EXPECT_EQ(afterCrash.intForKey("GameSessionCount"), 1);
    EXPECT_EQ(readWholeFile(settingsPath()), flushed);

    // The leftover is still in place here, so this flush has to cope with a temporary name that is
    // already taken.
    afterCrash.setIntForKey("GameSessionCount", 2);
    ASSERT_TRUE(afterCrash.flush()) << "a stale temporary file must not block the next flush";
    engine::SettingsStore reopened;
    reopened.open(settingsPath());
    EXPECT_EQ(reopened.intForKey("GameSessionCount"), 2);
}

TEST_F(SettingsStoreTest, FailedFlushKeepsThePreviousFile) {
    engine::SettingsStore store;
    store.open(settingsPath());
    store.setBoolForKey("PelkoPrivacyPolicy", false);
    ASSERT_TRUE(store.flush());
    const std::string flushedText = readWholeFile(settingsPath());

    // A file size limit makes every write fail, as a full disk would (even for root).
    store.setBoolForKey("PelkoPrivacyPolicy", true);
    // Created after the successful flush, so the single line expected below belongs to the failing
    // one.
    LogCapture log;
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // The default action of SIGXFSZ ends the process. With the signal ignored, write returns an
    // error that the store can handle. The old handler is kept so it can be put back.
    auto* savedHandler = std::signal(SIGXFSZ, SIG_IGN);  // a write over the limit fails instead
    rlimit full = saved;
    // Only the soft limit drops to zero. The hard limit stays as it was, which lets an ordinary
    // process raise the soft one again afterwards.
    full.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &full);
    // The result is stored and checked only after the limit is lifted, because the limit covers
    // the whole process and would also stop a test report being written to a file.
    const bool flushed = store.flush();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    EXPECT_FALSE(flushed);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(readWholeFile(settingsPath()), flushedText);
    EXPECT_TRUE(store.boolForKey("PelkoPrivacyPolicy")) << "memory keeps the new value";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp_.path()), {}), 1)
        << "no temporary file is left";

    // A store that was never opened has no file to write to, so flush must report failure.
    engine::SettingsStore unopened;
    EXPECT_FALSE(unopened.flush());
}

TEST_F(SettingsStoreTest, APlantedLinkAtTheTemporaryNameIsNeverWrittenThrough) {
    // The link's target lies in a subfolder, away from the settings file, and its text is the
    // evidence: it changes if a flush writes through the link.
    const std::string outside = temp_.write("elsewhere/notes.txt", "someone else's file");
    std::filesystem::create_symlink(outside, settingsPath() + ".tmp");
    engine::SettingsStore store;
    store.open(settingsPath());
    store.setIntForKey("GameSessionCount", 3);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readWholeFile(outside), "someone else's file");
    // Guards against a second way to go wrong: renaming the link into place would leave notes.txt
    // intact but turn settings.xml into a link to it.
    EXPECT_FALSE(std::filesystem::is_symlink(settingsPath()));
    engine::SettingsStore reopened;
    reopened.open(settingsPath());
    EXPECT_EQ(reopened.intForKey("GameSessionCount"), 3);
}

TEST_F(SettingsStoreTest, CorruptFileGivesDefaultsAndOneLogLine) {
    // Most of these hold the key with the value true, so a lenient reader that salvaged it would
    // fail the test. "other root" is well-formed XML and is wrong only in its root element. The
    // binary text is given its length, 5, because it begins with a zero byte that would otherwise
    // end the string at once.
    const std::pair<const char*, std::string> corruptions[] = {
        {"empty file", ""},
        {"not XML", "isAfterFirstSession=true"},
        {"cut short", "<settings><entry key=\"isAfterFirstSession\">true</ent"},
        {"other root",
         "<preferences><entry key=\"isAfterFirstSession\">true</entry></preferences>"},
        {"binary junk", std::string("\x00\xff\xfe<\x01", 5)},
    };
    for (const auto& [what, content] : corruptions) {
        temp_.write("settings.xml", content);
        engine::SettingsStore store;
        // A new capture for each round, so the count of one applies to this corruption alone.
        LogCapture log;
        store.open(settingsPath());
        EXPECT_EQ(log.lines().size(), 1u) << what;
        EXPECT_FALSE(store.boolForKey("isAfterFirstSession")) << what;

        // The next flush repairs the file.
        store.setBoolForKey("isAfterFirstSession", true);
        // The store that met the corrupt file does the writing, so a failed open must still leave
        // it able to flush.
        ASSERT_TRUE(store.flush()) << what;
        engine::SettingsStore reopened;
        reopened.open(settingsPath());
        EXPECT_TRUE(reopened.boolForKey("isAfterFirstSession")) << what;
    }
}

TEST_F(SettingsStoreTest, UnreadableFileGivesDefaultsAndOneLogLine) {
    // Something exists at the path but can't be read as a file. That differs from a first run,
    // where nothing exists and nothing is logged.
    std::filesystem::create_directory(settingsPath());  // a folder where the file should be
    engine::SettingsStore store;
    LogCapture log;
    store.open(settingsPath());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(store.intForKey("GameSessionCount", 9), 9);
}

TEST_F(SettingsStoreTest, OpensItsFileInTheWritableDirectory) {
    engine::FileSystem& fileSystem = engine::FileSystem::shared();
    // The file system object is shared by the whole process, so its path is saved here and put
    // back on the last line for the tests that follow.
    std::string savedWritablePath = fileSystem.writablePath();
    // The "data" folder doesn't exist yet, so the flush below succeeds only if it has been created
    // along the way.
    fileSystem.setWritablePath(temp_.file("data"));
    engine::SettingsStore store;
    store.openInWritableDirectory();
    EXPECT_EQ(store.filePath(), temp_.file("data/settings.xml"));
    store.setBoolForKey("PelkoPrivacyPolicy", true);
    // EXPECT, not ASSERT: a failed ASSERT would return at once and skip restoring the writable
    // path.
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(std::filesystem::is_regular_file(temp_.file("data/settings.xml")));
    fileSystem.setWritablePath(savedWritablePath);
}

}  // namespace
