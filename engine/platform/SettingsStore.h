// The key-value settings store: booleans, integers and texts kept in one file in the
// writable directory. Reads answer from memory; flush() writes the file atomically
// (temporary file, then rename), so a crash mid-write keeps the last flushed state.
// An unreadable or corrupt file gives defaults and one log line, never a crash.
#pragma once

#include <map>
#include <string>

namespace engine {

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.xml";  // in the writable directory

    static SettingsStore& shared();

    // Loads the store from `filePath` (replacing what is in memory). A missing file is
    // an empty store; an unreadable or corrupt one is empty too and logs one line.
    void open(const std::string& filePath);
    // open() on kFileName in the FileSystem's writable directory (set that first).
    void openInWritableDirectory();
    const std::string& filePath() const { return filePath_; }

    bool boolForKey(const std::string& key, bool defaultValue = false) const;
    int intForKey(const std::string& key, int defaultValue = 0) const;
    std::string stringForKey(const std::string& key, const std::string& defaultValue = "") const;
    void setBoolForKey(const std::string& key, bool value);
    void setIntForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes every value to the file; false (and one log line) when it could not be
    // written, in which case the previous file is left as it was.
    bool flush();

private:
    std::string filePath_;
    std::map<std::string, std::string> values_;  // typed on read; stored as text
};

}  // namespace engine
