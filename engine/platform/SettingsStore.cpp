// The settings file is a small XML document, <settings><entry key="k">text</entry>...,
// read with pugixml. flush() writes a temporary file beside it, syncs it to disk and
// renames it over the real one, so a reader only ever sees a whole file.
#include "engine/platform/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

constexpr const char* kRootElement = "settings";
constexpr const char* kEntryElement = "entry";
constexpr const char* kKeyAttribute = "key";
constexpr const char* kTemporarySuffix = ".tmp";
constexpr const char* kTrueText = "true";
constexpr const char* kFalseText = "false";
// Keeps a value that is only spaces (pugixml drops whitespace-only text by default).
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

bool writeAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// Makes the rename itself durable; a failure here only weakens durability, so it is
// not reported as a failed flush.
void syncDirectoryOf(const std::string& filePath) {
    const std::filesystem::path parent = std::filesystem::path(filePath).parent_path();
    const std::filesystem::path directory = parent.empty() ? std::filesystem::path(".") : parent;
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes `bytes` to `temporaryPath`, syncs and renames it to `finalPath`. On failure the
// temporary file is removed and `finalPath` is untouched.
bool replaceFileAtomically(const std::string& finalPath, const std::string& temporaryPath,
                           const std::string& bytes, std::string& errorText) {
    int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        errorText = std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) errorText = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        errorText = std::strerror(errno);
    }
    if (ok && ::rename(temporaryPath.c_str(), finalPath.c_str()) != 0) {
        ok = false;
        errorText = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    syncDirectoryOf(finalPath);
    return true;
}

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
    filePath_ = filePath;
    values_.clear();

    std::error_code error;
    if (!std::filesystem::exists(filePath, error) && !error) return;  // first run

    // Read here rather than by pugixml, which misreads a folder as a huge file.
    std::string bytes;
    if (!readRegularFile(filePath, bytes)) {
        log("SettingsStore: cannot read \"%s\"; using defaults", filePath.c_str());
        return;
    }
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), kParseOptions);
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
        if (key) values_[key.value()] = entry.text().get();
    }
}

void SettingsStore::openInWritableDirectory() {
    const std::string& directory = FileSystem::shared().writablePath();
    assert(!directory.empty() && "call FileSystem::setWritablePath before opening the settings");
    open(directory + kFileName);
}

bool SettingsStore::boolForKey(const std::string& key, bool defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (found->second == kTrueText) return true;
    if (found->second == kFalseText) return false;
    return defaultValue;
}

int SettingsStore::intForKey(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end() || found->second.empty()) return defaultValue;
    const char* text = found->second.c_str();
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return defaultValue;
    return static_cast<int>(value);
}

std::string SettingsStore::stringForKey(const std::string& key,
                                        const std::string& defaultValue) const {
    auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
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
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = root.append_child(kEntryElement);
        entry.append_attribute(kKeyAttribute).set_value(key.c_str());
        entry.text().set(value.c_str());
    }
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);

    std::string errorText;
    if (!replaceFileAtomically(filePath_, filePath_ + kTemporarySuffix, text.str(), errorText)) {
        log("SettingsStore: cannot write \"%s\" (%s); the previous file is kept", filePath_.c_str(),
            errorText.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
