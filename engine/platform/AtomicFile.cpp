// The atomic replace: leftovers of gone writers removed, a temporary file of this writer's
// own created exclusively, sync, rename, folder sync.
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/FileReplaceHook.h"

namespace engine {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kTemporaryFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr mode_t kFileMode = 0644;
constexpr std::size_t kMostProcessIdDigits = 10;

// Numbers this process's temporary files, so its threads never share one either.
std::atomic<unsigned long long> temporaryCount{0};

std::string temporaryPathFor(const std::string& path) {
    return path + "." + std::to_string(::getpid()) + "." + std::to_string(++temporaryCount) +
           std::string(kTemporarySuffix);
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process id in `entryName` when it is "<baseName>.<pid>.<n>.tmp", else 0.
pid_t writerOfTemporary(std::string_view baseName, std::string_view entryName) {
    // The shortest such name has a one-digit pid and number: "<baseName>.1.1.tmp".
    constexpr std::size_t kShortestMiddle = 3;
    if (entryName.size() < baseName.size() + 1 + kShortestMiddle + kTemporarySuffix.size() ||
        !entryName.starts_with(baseName) || entryName[baseName.size()] != '.' ||
        !entryName.ends_with(kTemporarySuffix))
        return 0;
    std::string_view middle = entryName.substr(baseName.size() + 1);
    middle.remove_suffix(kTemporarySuffix.size());
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos || dot > kMostProcessIdDigits ||
        !allDigits(middle.substr(0, dot)) || !allDigits(middle.substr(dot + 1)))
        return 0;
    return static_cast<pid_t>(std::stoll(std::string(middle.substr(0, dot))));
}

// A process that exists but belongs to someone else answers EPERM: it is alive.
bool isProcessGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

std::filesystem::path folderOf(const std::string& filePath) {
    const std::filesystem::path parent = std::filesystem::path(filePath).parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// A writer that crashed leaves its temporary file behind; one that is still writing must
// keep it, or its rename fails (and, had its name been reused, a reader could be handed
// another writer's empty file).
void removeLeftoversOfGoneWriters(const std::string& path) {
    const std::string baseName = std::filesystem::path(path).filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entries(folderOf(path), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path entry = entries->path();
        const std::string entryName = entry.filename().string();
        const pid_t writer = writerOfTemporary(baseName, entryName);
        if (writer > 0 && writer != ::getpid() && isProcessGone(writer)) ::unlink(entry.c_str());
    }
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) {
            errno = ENOSPC;  // a write that makes no progress would loop for ever
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

int createTemporary(const std::string& temporaryPath) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd;
        do {
            fd = ::open(temporaryPath.c_str(), kTemporaryFlags, kFileMode);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST || attempt > 0) return fd;
        // The name is this process's own: only an earlier process that had this id (and
        // crashed), or someone planting a link, can have left an entry there.
        if (::unlink(temporaryPath.c_str()) != 0 && errno != ENOENT) return -1;
    }
    return -1;
}

// Makes the rename itself durable; a failure here only weakens durability, so it is
// not reported as a failed write.
void syncDirectoryOf(const std::string& filePath) {
    int fd = ::open(folderOf(filePath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    while (::fsync(fd) != 0 && errno == EINTR) {
    }
    ::close(fd);
}

ReplaceOutcome writeTemporaryAndRename(const std::string& path, const std::string& temporaryPath,
                                       std::string_view bytes, std::string& errorText) {
    int fd = createTemporary(temporaryPath);
    if (fd < 0) {
        errorText = std::string("cannot create ") + temporaryPath + ": " + std::strerror(errno);
        return ReplaceOutcome::NotCreated;
    }
    bool ok = writeAll(fd, bytes);
    if (ok) {
        int synced;
        do {
            synced = ::fsync(fd);
        } while (synced != 0 && errno == EINTR);
        ok = synced == 0;
    }
    if (!ok) errorText = std::strerror(errno);
    // close() is not retried on EINTR: on Linux the descriptor is gone either way.
    if (::close(fd) != 0 && ok) {
        ok = false;
        errorText = std::strerror(errno);
    }
    if (ok && ::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        ok = false;
        errorText = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temporaryPath.c_str());
        return ReplaceOutcome::NotWritten;
    }
    syncDirectoryOf(path);
    afterFileReplaced(path);
    return ReplaceOutcome::Replaced;
}

}  // namespace

ReplaceOutcome replaceFileAtomically(const std::string& path, std::string_view bytes,
                                     std::string& errorText) {
    removeLeftoversOfGoneWriters(path);
    return writeTemporaryAndRename(path, temporaryPathFor(path), bytes, errorText);
}

}  // namespace engine
