// Redirection of the process's output for a quiet window session. Done on the file
// descriptors, not the C streams, so what libraries print by themselves (the sound
// driver, the Java VM) lands in the log as well.
#include "SessionOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"

namespace launcher {
namespace {

constexpr const char* kPreviousLogSuffix = ".old";
// Engine log lines the launcher writes itself: whether the Java host could start. A person
// wants to know when the host is missing, so these reach the terminal as warnings.
constexpr const char* kLauncherLogPrefix = "launcher: ";

std::FILE* savedTerminal = nullptr;

void vprintTo(std::FILE* stream, const char* format, va_list args) {
    std::fputs("plumcrest: ", stream);
    std::vfprintf(stream, format, args);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

bool quietOutputInto(const std::string& logPath, std::string& error) {
    std::error_code renameError;
    std::filesystem::rename(logPath, logPath + kPreviousLogSuffix, renameError);
    const int logFile = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (logFile < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const int terminalCopy = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    savedTerminal = terminalCopy >= 0 ? fdopen(terminalCopy, "w") : nullptr;
    dup2(logFile, STDOUT_FILENO);
    dup2(logFile, STDERR_FILENO);
    close(logFile);
    // Line by line, so the log is whole up to the last line even after a crash.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    engine::setLogSink([](const std::string& line) {
        if (line.rfind(kLauncherLogPrefix, 0) == 0)
            std::fprintf(terminal(), "plumcrest: %s\n",
                         line.c_str() + std::strlen(kLauncherLogPrefix));
    });
    return true;
}

std::FILE* terminal() {
    return savedTerminal ? savedTerminal : stderr;
}

bool isOutputQuiet() {
    return savedTerminal != nullptr;
}

void warn(const char* format, ...) {
    va_list args;
    va_start(args, format);
    if (isOutputQuiet()) {
        va_list copy;
        va_copy(copy, args);
        vprintTo(stderr, format, copy);
        va_end(copy);
    }
    vprintTo(terminal(), format, args);
    va_end(args);
}

}  // namespace launcher
