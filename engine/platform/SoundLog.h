// A text file of every sound effect and spoken line the audio engine started, one a line:
// the clock's seconds, a space, the sound's resource-relative path. Music is not listed.
// Lines are written as they come, so a run that crashes keeps its log up to the crash.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class SoundLog {
public:
    // The time a line is stamped with, in seconds (the launcher's game time).
    using Clock = std::function<double()>;

    // Creates (or empties) `path`; null with the reason when it cannot.
    static std::unique_ptr<SoundLog> open(const std::string& path, Clock clock, std::string& error);
    ~SoundLog();
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    void noteStarted(const std::string& resourcePath);
    // Flushes and closes the file; false when any line could not be written.
    bool finish();

private:
    SoundLog(std::FILE* file, Clock clock) : file_(file), clock_(std::move(clock)) {}

    std::FILE* file_;
    Clock clock_;
    bool failed_ = false;
};

}  // namespace engine
