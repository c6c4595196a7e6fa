// The atomic replace: per-path turns, an exclusive temporary file, sync, rename, folder sync.
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include "engine/platform/FileReplaceHook.h"

namespace engine {
namespace {

constexpr const char* kTemporarySuffix = ".tmp";
constexpr int kTemporaryFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr mode_t kFileMode = 0644;

// Two writers of one path in this process would share its temporary name.
class PathTurns {
public:
    void take(const std::string& path) {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [&] { return busy_.count(path) == 0; });
        busy_.insert(path);
    }
    void give(const std::string& path) {
        {
            std::lock_guard lock(mutex_);
            busy_.erase(path);
        }
        released_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::set<std::string> busy_;
};

PathTurns& pathTurns() {
    static auto* const turns = new PathTurns();  // never destroyed: workers may outlive main
    return *turns;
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
        // A crash may leave the temporary file behind; someone may plant a link there.
        if (::unlink(temporaryPath.c_str()) != 0 && errno != ENOENT) return -1;
    }
    return -1;
}

// Makes the rename itself durable; a failure here only weakens durability, so it is
// not reported as a failed write.
void syncDirectoryOf(const std::string& filePath) {
    const std::filesystem::path parent = std::filesystem::path(filePath).parent_path();
    const std::filesystem::path directory = parent.empty() ? std::filesystem::path(".") : parent;
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    PathTurns& turns = pathTurns();
    turns.take(path);
    ReplaceOutcome outcome =
        writeTemporaryAndRename(path, path + kTemporarySuffix, bytes, errorText);
    turns.give(path);
    return outcome;
}

}  // namespace engine
