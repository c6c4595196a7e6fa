// Small fixtures of the service tests: a fresh temporary directory and a capture of the
// engine log, both undone when they go out of scope.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "engine/base/Log.h"

namespace plumcrest::test {

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable string
        // and holds the real path after the call.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plumcrest-XXXXXX").string();
        // An empty path_ marks a failed creation, and the destructor then removes nothing.
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TemporaryDirectory() {
        // The error_code overload reports a failed removal here instead of throwing out of a
        // destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }

    // Writes `bytes` to `relative`, creating its folders.
    std::string write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path target = file(relative);
        std::filesystem::create_directories(target.parent_path());
        // The unnamed stream is destroyed at the end of this statement, so the bytes are on file
        // before the path is returned. An existing file is replaced, not appended to.
        std::ofstream(target, std::ios::binary) << bytes;
        return target.string();
    }

private:
    std::string path_;
};

// A file that can't be opened gives an empty string, just as an empty file does.
inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LogCapture {
public:
    LogCapture() {
        engine::setLogToStandardError(false);
        // The sink holds a pointer to this object, so it must be removed before lines_ is
        // destroyed; the destructor does that. Captures don't nest, because ending one clears the
        // sink instead of putting an earlier one back.
        engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~LogCapture() {
        engine::setLogSink({});
        engine::setLogToStandardError(true);
    }
    const std::vector<std::string>& lines() const { return lines_; }
    std::size_t countContaining(const std::string& text) const {
        std::size_t count = 0;
        // Adds 0 or 1 per line, so a line that holds the text twice still counts once.
        for (const std::string& line : lines_) count += line.find(text) != std::string::npos;
        return count;
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace plumcrest::test
