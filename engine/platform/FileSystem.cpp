// Resource lookup (resource directory first, then the root), whole-file reads and the
// writable directory. Lookups are lexical: a relative path may move between folders of
// the root ("Images/../Sounds/a.wav") but never above it.
#include "engine/platform/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kMissingFileTitle = "Missing file";

// The error_code overload makes a missing or unreadable path answer false instead of throwing.
bool isRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// `base`/`relative` when it stays inside `root`, otherwise nothing.
std::optional<fs::path> joinInsideRoot(const fs::path& root, const fs::path& base,
                                       const fs::path& relative) {
    // Normalizing comes first so that inner ".." steps are spent before the check. With root "/r"
    // and base "/r/Images", "../Sounds/a.wav" becomes "/r/Sounds/a.wav" and passes, while
    // "../../x" becomes "/x", which is "../x" from the root, and is refused.
    fs::path joined = (base / relative).lexically_normal();
    fs::path fromRoot = joined.lexically_relative(root.lexically_normal());
    // Comparing the whole first element, not a text prefix, still lets a file named "..a" through.
    if (fromRoot.empty() || *fromRoot.begin() == "..") return std::nullopt;
    return joined;
}

// An empty path stays empty, so an unset directory never turns into "/".
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

}  // namespace

FileSystem& FileSystem::shared() {
    static FileSystem fileSystem;
    return fileSystem;
}

void FileSystem::setResourceRoot(const std::string& absolutePath) {
    resourceRoot_ = absolutePath;
}

void FileSystem::setResourceDirectory(const std::string& relativePath) {
    resourceDirectory_ = relativePath;
}

std::string FileSystem::locate(const std::string& path) const {
    return locateWhere(path, isRegularFile);
}

std::string FileSystem::locateWhere(const std::string& path, bool (*found)(const fs::path&)) const {
    // Joined to a base, an empty path would name the base folder itself, and filesInFolder("")
    // would list it.
    if (path.empty()) return {};
    fs::path requested(path);
    // Absolute paths skip the root check, which is how files under the writable path are found.
    if (requested.is_absolute()) return found(requested) ? path : std::string();

    fs::path root = resourceRoot_.empty() ? fs::path(".") : fs::path(resourceRoot_);
    std::vector<fs::path> bases;
    if (!resourceDirectory_.empty()) bases.push_back(root / resourceDirectory_);
    bases.push_back(root);
    for (const fs::path& base : bases) {
        std::optional<fs::path> candidate = joinInsideRoot(root, base, requested);
        // Each base is judged separately: "../a.png" is refused against the root but, joined to
        // "Images", names a.png in the root.
        if (candidate && found(*candidate)) return candidate->string();
    }
    return {};
}

std::vector<std::string> FileSystem::filesInFolder(const std::string& folder) const {
    std::vector<std::string> files;
    const std::string found = locateWhere(folder, isFolder);
    if (found.empty()) return files;
    std::error_code error;
    // A failed open or increment ends the walk without throwing, and the files gathered so far are
    // still returned.
    for (fs::recursive_directory_iterator entry(found, error), end; !error && entry != end;
         entry.increment(error)) {
        if (isRegularFile(entry->path())) files.push_back(entry->path().string());
    }
    // Directory iteration order is unspecified, so sorting keeps the result the same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

std::string FileSystem::fullPathForFilename(const std::string& path) const {
    std::string found = locate(path);
    if (found.empty() && popupNotify_) log("FileSystem: file not found: \"%s\"", path.c_str());
    return found;
}

bool FileSystem::isFileExist(const std::string& path) const {
    return !locate(path).empty();
}

std::optional<std::vector<std::uint8_t>> FileSystem::readFile(const std::string& path) const {
    std::string found = locate(path);
    if (!found.empty()) {
        std::ifstream in(found, std::ios::binary);
        if (in) {
            // An empty file gives an empty vector, which callers must tell apart from nullopt.
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
            if (!in.bad()) return bytes;
        }
    }
    if (popupNotify_) showMessageBox("Cannot read file \"" + path + "\"", kMissingFileTitle);
    return std::nullopt;
}

void FileSystem::setWritablePath(const std::string& path) {
    // Kept absolute: files written there are read back through the same lookup, which
    // takes a relative path as one under the resource root.
    std::error_code error;
    writablePath_ =
        path.empty() ? std::string() : withTrailingSlash(fs::absolute(path, error).string());
    // Also reached when fs::absolute fails, since it then returns an empty path.
    if (writablePath_.empty()) return;
    fs::create_directories(writablePath_, error);
    // After a failure writablePath_ stays set; the log line is the only sign.
    if (error) {
        log("FileSystem: cannot create writable directory \"%s\": %s", writablePath_.c_str(),
            error.message().c_str());
    }
}

}  // namespace engine
