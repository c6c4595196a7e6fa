// Runs the built launcher as a child process, as a developer or CI would, and gives back
// its exit status and everything it printed. Each test gets a fresh working folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace e2e {

struct LauncherResult {
    int exitStatus = -1;  // the exit code, or -1 when the launcher did not exit normally
    std::string standardOutput;
    std::string standardError;
};

// `environment` entries are added to (or replace those of) this process's environment.
LauncherResult runLauncher(const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment = {});

// A new empty folder under the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    // Writes `text` into a file of the folder and returns its path.
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

std::string readFile(const std::string& path);

// A player's report (the lines starting "PREFIX: ") without its longest-frame line: wall
// time, the one part that may differ between two runs of one seed.
std::string reportWithoutTimings(const std::string& output, const std::string& prefix);

}  // namespace e2e
