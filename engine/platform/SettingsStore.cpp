// The settings file is a small XML document, <settings><entry key="k">text</entry>...,
// read with pugixml. flush() replaces it atomically, so a reader only ever sees a whole
// file.
#include "engine/platform/SettingsStore.h"

#include <cassert>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

constexpr const char* kRootElement = "settings";
constexpr const char* kEntryElement = "entry";
constexpr const char* kKeyAttribute = "key";
constexpr const char* kTrueText = "true";
constexpr const char* kFalseText = "false";
// Keeps a value that is only spaces (pugixml drops whitespace-only text by default).
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Returns false for a folder, a missing file or a failed read. The error_code overload keeps the
// file type check from throwing.
bool readRegularFile(const std::string& path, std::string& bytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

SettingsStore& SettingsStore::shared() {
    static SettingsStore store;
    return store;
}

void SettingsStore::open(const std::string& filePath) {
    // The path is kept whatever the load below gives, so flush() has a target even on a first run
    // or after an unreadable file.
    filePath_ = filePath;
    values_.clear();

    std::error_code error;
    // Only a definite "does not exist" is silent; when the check itself fails, control goes on to
    // the read, which logs the problem.
    if (!std::filesystem::exists(filePath, error) && !error) return;  // first run

    // Read here rather than by pugixml, which misreads a folder as a huge file.
    std::string bytes;
    if (!readRegularFile(filePath, bytes)) {
        log("SettingsStore: cannot read \"%s\"; using defaults", filePath.c_str());
        return;
    }
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), kParseOptions);
    // An empty file ends here too, since pugixml reports a missing document element for it.
    if (!parsed) {
        log("SettingsStore: \"%s\" is not a settings file (%s); using defaults", filePath.c_str(),
            parsed.description());
        return;
    }
    pugi::xml_node root = document.child(kRootElement);
    if (!root) {
        log("SettingsStore: \"%s\" has no <%s> element; using defaults", filePath.c_str(),
            kRootElement);
        return;
    }
    for (pugi::xml_node entry : root.children(kEntryElement)) {
        pugi::xml_attribute key = entry.attribute(kKeyAttribute);
        // Entries without a key attribute are skipped, an entry without text gives an empty
        // string, and of two entries with the same key the later one wins.
        if (key) values_[key.value()] = entry.text().get();
    }
}

void SettingsStore::openInWritableDirectory() {
    const std::string& directory = FileSystem::shared().writablePath();
    assert(!directory.empty() && "call FileSystem::setWritablePath before opening the settings");
    // The name is appended with no separator, so the writable path has to end in one.
    open(directory + kFileName);
}

bool SettingsStore::boolForKey(const std::string& key, bool defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // Only the exact texts written by setBoolForKey() count; "1" or "True" gives the default.
    if (found->second == kTrueText) return true;
    if (found->second == kFalseText) return false;
    return defaultValue;
}

int SettingsStore::intForKey(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    // Empty text needs its own test: strtol would stop at its terminator and return 0, which would
    // pass the checks below as a real value.
    if (found == values_.end() || found->second.empty()) return defaultValue;
    const char* text = found->second.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a stale error would
    // reject a good number.
    errno = 0;
    long value = std::strtol(text, &end, 10);
    // The number must reach the end of the text: "12px" stops at "p" and gives the default. The
    // INT limits matter where long is 64 bits wide, as 3000000000 then converts without an error.
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return defaultValue;
    return static_cast<int>(value);
}

std::string SettingsStore::stringForKey(const std::string& key,
                                        const std::string& defaultValue) const {
    auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
    // The setters change memory only; nothing reaches the file until flush().
    values_[key] = value ? kTrueText : kFalseText;
}

void SettingsStore::setIntForKey(const std::string& key, int value) {
    values_[key] = std::to_string(value);
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    values_[key] = value;
}

bool SettingsStore::flush() {
    if (filePath_.empty()) {
        log("SettingsStore: flush without a file; call open() first");
        return false;
    }
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRootElement);
    // The map iterates in key order, so the same values are written in the same order whatever
    // order they were set in.
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = root.append_child(kEntryElement);
        entry.append_attribute(kKeyAttribute).set_value(key.c_str());
        entry.text().set(value.c_str());
    }
    // The whole document is built in memory first, because the replacement takes the finished text
    // in one piece.
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);

    std::string errorText;
    if (replaceFileAtomically(filePath_, text.str(), errorText) != ReplaceOutcome::Replaced) {
        log("SettingsStore: cannot write \"%s\" (%s); the previous file is kept", filePath_.c_str(),
            errorText.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
