// The game on a writable directory that fails: read-only, full (a small tmpfs), or holding a
// corrupt settings file or a corrupt configuration cache. Each run is a monkey playing a
// minute against the local configuration server; the game must play on, say so in its log,
// and keep the good state it had: the privacy acceptance and the last good answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "LauncherProcess.h"
#include "support/LocalHttpServer.h"
#include "support/TmpfsMount.h"

namespace e2e {
namespace {

constexpr const char* kServerScript = "tools/config-server/serve.py";
constexpr const char* kMonkeySeed = "17";
constexpr const char* kMonkeySeconds = "60";
constexpr std::uintmax_t kTmpfsSizeBytes = 256 * 1024;
constexpr const char* kPrivacyEntry = "<entry key=\"PelkoPrivacyPolicy\">true</entry>";

std::string answerNaming(const std::string& gameName) {
    return R"({"crossPromoMode": false, "adPlacementPriorities": [], "crossPromo":
      {"crossPromoDetails": [{"priority": 1, "gameImpl": {"gameImplementationName": ")" +
           gameName + R"(", "icon": "{{SERVER}}/icons/cpx_icon_pizzaloo.png",
      "link": "market://details?id=org.example.game", "gameImplementationKey": "",
      "packageName": "org.example.game"}}]}})";
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Writes zeros into `path` until the file system has no room left.
void fillUp(const std::string& path) {
    std::ofstream filler(path, std::ios::binary);
    const std::string block(4096, '\0');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
}

LauncherResult runMonkeyOnline(const std::string& dataDirectory, const std::string& shots,
                               const std::string& serverUrl) {
    return runLauncher({"--headless", "--draw", "shots", "--monkey", kMonkeySeed, "--seconds",
                        kMonkeySeconds, "--server", serverUrl, "--data-dir", dataDirectory,
                        "--shots", shots});
}

TEST(StorageFaults, TheGamePlaysOnAndKeepsItsGoodState) {
    ScratchFolder folder;
    // The good state: a first start that accepted the privacy notice and cached an answer.
    const std::string goodData = folder / "good";
    {
        const std::string answer = folder.write("good.json", answerNaming("Good Game"));
        plumcrest::test::LocalHttpServer server(kServerScript,
                                                {"--answer", answer, "--exit-on-stdin-eof"});
        ASSERT_TRUE(server.isRunning());
        const LauncherResult run =
            runLauncher({"--headless", "--draw", "shots", "--server", server.baseUrl(),
                         "--data-dir", goodData, "--shots", folder / "shots", "--script",
                         std::string(PLUMCREST_SOURCE_DIR) + "/tests/e2e/storage_accept.script"});
        ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    }
    const std::string goodSettings = readFile(goodData + "/settings.xml");
    const std::string goodAnswer = readFile(goodData + "/ads.data");
    ASSERT_TRUE(contains(goodSettings, kPrivacyEntry)) << goodSettings;
    ASSERT_TRUE(contains(goodAnswer, "Good Game")) << goodAnswer;

    // Later starts get a newer answer, which the game will want to cache.
    const std::string newer = folder.write("newer.json", answerNaming("Newer Game"));
    plumcrest::test::LocalHttpServer server(kServerScript,
                                            {"--answer", newer, "--exit-on-stdin-eof"});
    ASSERT_TRUE(server.isRunning());

    enum class Storage { Plain, ReadOnlyTmpfs, FullTmpfs };
    const struct {
        const char* name;
        Storage storage;
        const char* settings;    // the settings file's text; null: the good one
        const char* answer;      // ads.data's text; null: the good one
        bool writesFail;         // nothing may change on disk
        const char* loggedLine;  // a part of what the game must log
    } cases[] = {
        {"read-only", Storage::ReadOnlyTmpfs, nullptr, nullptr, true, "can not create file"},
        {"full", Storage::FullTmpfs, nullptr, nullptr, true, "can not write file"},
        {"corrupt settings", Storage::Plain, "<?xml version=\"1.0\"?>\n<settings>\n  <entry ke",
         nullptr, false, "is not a settings file"},
        {"corrupt ads.data", Storage::Plain, nullptr, "{\"crossPromoMode\": fal\x01\xff[[[", false,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string data = folder / (std::string("data-") + std::to_string(&c - cases));
        TmpfsMount tmpfs(data, kTmpfsSizeBytes);
        if (c.storage != Storage::Plain && !tmpfs.mounted()) {
            std::printf("storage fault \"%s\" skipped: cannot mount a tmpfs (%s)\n", c.name,
                        tmpfs.error().c_str());
            continue;
        }
        std::filesystem::create_directories(data);
        folder.write(std::filesystem::relative(data + "/settings.xml", folder.path()).string(),
                     c.settings ? c.settings : goodSettings);
        folder.write(std::filesystem::relative(data + "/ads.data", folder.path()).string(),
                     c.answer ? c.answer : goodAnswer);
        if (c.storage == Storage::FullTmpfs) fillUp(data + "/filler");
        if (c.storage == Storage::ReadOnlyTmpfs) {
            ASSERT_TRUE(tmpfs.makeReadOnly());
        }

        const LauncherResult run = runMonkeyOnline(data, folder / "shots", server.baseUrl());
        EXPECT_EQ(run.exitStatus, 0) << run.standardOutput << run.standardError;
        EXPECT_TRUE(contains(run.standardOutput, "monkey: passed")) << run.standardOutput;
        EXPECT_TRUE(contains(run.standardError, c.loggedLine)) << run.standardError;
        const std::string settings = readFile(data + "/settings.xml");
        const std::string answer = readFile(data + "/ads.data");
        if (c.writesFail) {
            EXPECT_EQ(settings, goodSettings);
            EXPECT_EQ(answer, goodAnswer);
            continue;
        }
        // Writable again: the newer answer replaced the cache whole, and an acceptance the
        // file still held is still there.
        EXPECT_TRUE(contains(answer, "Newer Game")) << answer;
        if (!c.settings) {
            EXPECT_TRUE(contains(settings, kPrivacyEntry)) << settings;
        }
    }
}

}  // namespace
}  // namespace e2e
