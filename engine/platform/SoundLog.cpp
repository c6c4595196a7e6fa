// Writing the log of started sounds.
#include "engine/platform/SoundLog.h"

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<SoundLog> SoundLog::open(const std::string& path, Clock clock, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<SoundLog>(new SoundLog(file, std::move(clock)));
}

SoundLog::~SoundLog() {
    if (file_) std::fclose(file_);
}

void SoundLog::noteStarted(const std::string& resourcePath) {
    if (!file_) return;
    // Milliseconds: finer than a frame, so two sounds a frame apart never share a stamp.
    if (std::fprintf(file_, "%.3f %s\n", clock_(), resourcePath.c_str()) < 0) failed_ = true;
}

bool SoundLog::finish() {
    if (!file_) return !failed_;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

}  // namespace engine
