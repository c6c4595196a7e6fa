// The settings file reader: the input is the settings file. The game's keys are read in
// each type, one is changed and flushed, and the file read back must give the same values.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SettingsStore.h"

namespace {

// The keys the game keeps, plus one it never writes.
constexpr const char* kKeys[] = {"isAfterFirstSession", "GameSessionCount", "PelkoPrivacyPolicy",
                                 "neverWritten"};
constexpr const char* kChangedKey = "GameSessionCount";

std::string settingsPath;

struct Values {
    bool flag;
    int number;
    std::string text;
    bool operator==(const Values&) const = default;
};

Values valuesOf(const engine::SettingsStore& store, const char* key) {
    return {store.boolForKey(key), store.intForKey(key), store.stringForKey(key)};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    std::string directory = fuzz::makeWorkDirectory();
    engine::FileSystem::shared().setWritablePath(directory);
    settingsPath = directory + engine::SettingsStore::kFileName;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeFile(settingsPath, data, size);
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.open(settingsPath);
    int sessions = store.intForKey(kChangedKey);
    store.setIntForKey(kChangedKey, sessions == INT_MAX ? 0 : sessions + 1);

    Values before[std::size(kKeys)];
    for (std::size_t i = 0; i < std::size(kKeys); ++i) before[i] = valuesOf(store, kKeys[i]);
    if (!store.flush()) return 0;
    const std::string written = fuzz::readFile(settingsPath);
    store.open(settingsPath);
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        // What was flushed must read back as it was: a lost or changed value is a fault.
        if (!(valuesOf(store, kKeys[i]) == before[i])) std::abort();
    }
    // The same for every key at once: a store read from its own file writes that file
    // again unchanged.
    if (!store.flush() || fuzz::readFile(settingsPath) != written) std::abort();
    return 0;
}
