// The engine log: one line per call, printf-style, to standard error and to any sink
// a test installs (so tests can assert what was logged). Any thread: lines are written one
// at a time, whole, and the sink is called under the log's lock, so it must not log. The
// engine logs on the main thread; the few lines from other threads are a photo that could
// not be written and a thread the Java VM would not attach.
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
