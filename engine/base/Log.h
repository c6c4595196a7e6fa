// The engine log: one line per call, printf-style, to standard error and to any sink
// a test installs (so tests can assert what was logged).
#pragma once

#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Receives every logged line (without the newline). Pass an empty function to remove.
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);
// Whether lines also go to standard error (on by default; tests may silence it).
void setLogToStandardError(bool enabled);

}  // namespace engine
