// Where a run's words go. Headless and --verbose runs print everything on the terminal.
// A quiet window session sends the process's standard output and error (the game's log,
// the libraries' own chatter) to DATA/game.log and keeps the terminal for the launcher's
// warnings and a closing summary, so a person playing sees only what concerns them.
#pragma once

#include <cstdio>
#include <string>

namespace launcher {

// Sends standard output and error into `logPath`, truncated, keeping the last session's
// log as `logPath`.old. False (with the reason) when the file cannot be opened; the output
// then stays on the terminal.
bool quietOutputInto(const std::string& logPath, std::string& error);

// The terminal: standard error, or what it was before quietOutputInto.
std::FILE* terminal();
bool isOutputQuiet();

// "plumcrest: ..." on the terminal, and in the log too when output is quiet.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace launcher
