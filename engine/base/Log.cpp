/*
 * Formats each message into one string before taking the mutex, then writes it to standard error
 * and hands it to the sink while holding the lock. The setters take the same lock, so a change
 * falls between two lines.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {
LogSink& sink() {
    static LogSink instance;
    return instance;
}
bool toStandardError = true;
// Held while a line goes out and while the sink or the switch changes.
std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // This pass only measures; it uses up the copy, leaving args fresh for the second pass.
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
    va_end(args);

    std::lock_guard lock(logMutex());
    if (toStandardError) std::fprintf(stderr, "%s\n", line.c_str());
    // Calling an empty std::function would throw, so no sink means no call.
    if (sink()) sink()(line);
}

void setLogSink(LogSink newSink) {
    std::lock_guard lock(logMutex());
    sink() = std::move(newSink);
}
void setLogToStandardError(bool enabled) {
    std::lock_guard lock(logMutex());
    toStandardError = enabled;
}

}  // namespace engine
