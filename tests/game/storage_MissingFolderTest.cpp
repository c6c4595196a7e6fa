// The game's writers when the writable folder has gone (removed under a running game, or a
// card taken out): the privacy acceptance and the session flags hold for the session, the
// configuration cache falls back to the shipped answer, and each failure is one log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/FileOperation.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Containers.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SettingsStore.h"
#include "support/HeadlessFrame.h"

namespace {

// Fills the settings store and the configuration cache in a temporary folder, deletes the folder,
// then writes to both again. The settings must still answer from memory after the failed flush,
// and the configuration must still give some text after the failed save. Log lines are collected
// through a sink and searched for a part of their text. The file system, the settings store and
// the log sink are shared by the whole process, so the test keeps the old paths at the start and
// puts them back at the end.
constexpr const char* kPrivacyAcceptedKey = "PelkoPrivacyPolicy";

bool anyContains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

TEST(StorageMissingFolder, WritersLogAndTheGameKeepsWhatItKnows) {
    engine::FileSystem& files = engine::FileSystem::shared();
    const std::string savedRoot = files.resourceRoot();
    const std::string savedWritable = files.writablePath();
    const std::filesystem::path folder = testing_media::makeTempFolder("storage-missing");
    files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
    files.setWritablePath(folder.string() + "/");
    engine::SettingsStore& settings = engine::SettingsStore::shared();
    settings.open((folder / engine::SettingsStore::kFileName).string());
    settings.setBoolForKey(kPrivacyAcceptedKey, true);
    // Shows that writing works while the folder exists, so the failure further down can only come
    // from its removal.
    ASSERT_TRUE(settings.flush());
    FileOperation::saveToFile(engine::String::create("{\"crossPromoMode\": false}"));

    std::vector<std::string> logged;
    engine::setLogSink([&logged](const std::string& line) { logged.push_back(line); });
    std::filesystem::remove_all(folder);

    settings.setIntForKey("sessionCount", 1);
    EXPECT_FALSE(settings.flush()) << "a flush into a missing folder reported success";
    EXPECT_TRUE(anyContains(logged, "cannot write")) << "the failed flush was not logged";
    EXPECT_TRUE(settings.boolForKey(kPrivacyAcceptedKey)) << "the acceptance was forgotten";
    EXPECT_EQ(settings.intForKey("sessionCount"), 1);

    // Drops the lines of the failed flush, so that the next search sees only what the save logs.
    logged.clear();
    FileOperation::saveToFile(engine::String::create("{\"crossPromoMode\": true}"));
    EXPECT_TRUE(anyContains(logged, "can not create file")) << "the failed save was not logged";
    engine::String* answer = FileOperation::readFile();
    ASSERT_NE(answer, nullptr) << "no answer at all without the cache";
    EXPECT_FALSE(answer->text().empty());

    // The sink holds a reference to the local list, so it must be taken out before that list goes
    // out of scope.
    engine::setLogSink(nullptr);
    engine::AutoreleasePool::current().drain();
    files.setResourceRoot(savedRoot);
    files.setWritablePath(savedWritable);
    // Removing a folder that is already gone is no error. This clears it in case a writer made it
    // again.
    std::filesystem::remove_all(folder);
}

}  // namespace
