// What every fuzz target shares: a private writable directory on a memory file system,
// a silent engine log, and an HTTP client that can reach nothing but a closed local port.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/base/Log.h"

// Undefined behaviour must end the run like any other fault, whatever the build's recover
// setting: the sanitizers read this at start-up. (Each target is one source file, so this
// header is compiled once per executable.)
extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

namespace fuzz {

constexpr const char* kMemoryFileSystem = "/dev/shm";  // fsync there costs nothing
constexpr const char* kDirectoryPattern = "plumcrest-fuzz-XXXXXX";
// Every transfer a reader starts goes to this proxy, where nothing listens, so outside
// addresses in the input are never contacted and each transfer fails at once.
constexpr const char* kUnreachableProxy = "http://127.0.0.1:1";

inline std::string& workDirectory() {
    static std::string directory;
    return directory;
}

// A fresh directory for this process, ending with '/', removed when the process exits
// normally (libFuzzer ends a run with exit(); after a crash it stays for inspection).
inline std::string makeWorkDirectory() {
    std::error_code ignored;
    std::string parent = std::filesystem::is_directory(kMemoryFileSystem, ignored)
                             ? kMemoryFileSystem
                             : std::filesystem::temp_directory_path().string();
    std::string pattern = parent + "/" + kDirectoryPattern;
    if (!::mkdtemp(pattern.data())) std::abort();
    workDirectory() = pattern + "/";
    std::atexit([] {
        std::error_code ignoredOnExit;
        std::filesystem::remove_all(workDirectory(), ignoredOnExit);
    });
    return workDirectory();
}

inline void keepTransfersLocal() {
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
        ::setenv(name, kUnreachableProxy, 1);
    }
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
}

// Logging every line of every input would make the log the bottleneck.
inline void silenceLog() {
    engine::setLogToStandardError(false);
}

inline void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace fuzz
