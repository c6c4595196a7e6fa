// The cache file written atomically (temporary file, flush to disk, rename), read back
// with the shipped default answer as fallback, and icons decoded and saved as opaque PNG.
#include "FileOperation.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImageCodec.h"

namespace {

constexpr const char* kTemporarySuffix = ".tmp";  // beside the cache, so rename is atomic
constexpr const char* kIconSuffix = ".png";

// The text up to its first zero byte, as a C reader of the file would see it.
std::string textOf(const std::vector<std::uint8_t>& bytes) {
    std::size_t length = 0;
    while (length < bytes.size() && bytes[length] != 0) ++length;
    return std::string(reinterpret_cast<const char*>(bytes.data()), length);
}

bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

std::string FileOperation::cacheFilePath() {
    return engine::FileSystem::shared().writablePath() + kCacheFileName;
}

void FileOperation::saveToFile(engine::String* text) {
    std::string path = cacheFilePath();
    std::string temporaryPath = path + kTemporarySuffix;
    int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::log("can not create file %s", path.c_str());
        return;
    }
    bool written = writeAll(fd, text ? text->text() : std::string()) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        ::unlink(temporaryPath.c_str());
        engine::log("can not write file %s", path.c_str());
    }
}

engine::String* FileOperation::readFile() {
    engine::FileSystem& files = engine::FileSystem::shared();
    // A first run has no cache; that is no reason for a message box.
    files.setPopupNotify(false);
    engine::String* text = nullptr;
    if (auto cached = files.readFile(cacheFilePath())) {
        text = engine::String::create(textOf(*cached));
    } else if (auto shipped = files.readFile(kDefaultAnswerResource)) {
        text = engine::String::create(textOf(*shipped));
        engine::log("str %s", text->c_str());
    }
    if (text) engine::log("%s", text->c_str());
    return text;
}

bool FileOperation::isSafeIconName(const std::string& gameName) {
    if (gameName.empty() || gameName.find("..") != std::string::npos) return false;
    for (unsigned char c : gameName) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

std::string FileOperation::iconPathFor(const std::string& gameName) {
    if (!isSafeIconName(gameName)) return std::string();
    return engine::FileSystem::shared().writablePath() + gameName + kIconSuffix;
}

bool FileOperation::saveIconAsPng(const std::uint8_t* bytes, std::size_t length,
                                  const std::string& path) {
    engine::DecodeResult decoded = engine::decodeImage(bytes, length);
    if (!decoded.image) return false;
    return engine::savePng(*decoded.image, path, /*keepAlpha=*/false);
}
