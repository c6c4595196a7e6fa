// Where files are: the read-only resource root with its search order (the resource
// directory, e.g. "Images", first, then the root), and the app's writable directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileSystem {
public:
    static FileSystem& shared();

    void setResourceRoot(const std::string& absolutePath);
    const std::string& resourceRoot() const { return resourceRoot_; }
    // A folder under the root searched before the root itself ("Images").
    void setResourceDirectory(const std::string& relativePath);
    const std::string& resourceDirectory() const { return resourceDirectory_; }

    // The absolute path of a resource: an absolute path is returned as it is when the file
    // exists; a relative one is looked up under root/resourceDirectory, then under root.
    // A relative path that climbs out of the root ("../x") is never found.
    // Empty when nothing is found (and, when popup notification is on, one log line).
    std::string fullPathForFilename(const std::string& path) const;
    // The same lookup without any report, for callers that log their own failure line.
    std::string locate(const std::string& path) const;
    bool isFileExist(const std::string& path) const;
    // The full paths of the files in a resource folder and its subfolders (looked up as a
    // relative resource path is), sorted; empty when there is no such folder.
    std::vector<std::string> filesInFolder(const std::string& folder) const;
    // The whole file (resource-relative or absolute); nullopt when it cannot be read, and
    // then, when popup notification is on, a message box naming the file.
    std::optional<std::vector<std::uint8_t>> readFile(const std::string& path) const;

    // The app's writable directory, ending with '/'; created when set.
    void setWritablePath(const std::string& path);  // a relative path is made absolute
    const std::string& writablePath() const { return writablePath_; }

    // Whether a failed lookup is reported (the game turns it off around optional files).
    void setPopupNotify(bool enabled) { popupNotify_ = enabled; }
    bool isPopupNotify() const { return popupNotify_; }

private:
    std::string locateWhere(const std::string& path,
                            bool (*found)(const std::filesystem::path&)) const;

    std::string resourceRoot_;
    std::string resourceDirectory_;
    std::string writablePath_;
    bool popupNotify_ = true;
};

}  // namespace engine
