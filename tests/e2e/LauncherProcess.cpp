// posix_spawn of the launcher with its output captured in files of a scratch folder.
#include "LauncherProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

extern char** environ;

namespace e2e {
namespace {

#ifdef PLUMCREST_LAUNCHER_PATH
constexpr const char* kLauncherPath = PLUMCREST_LAUNCHER_PATH;
#else
constexpr const char* kLauncherPath = "plumcrest";
#endif

// In sanitizer builds the launcher still stops at the first memory error, but its exit
// leak check is off: the embedded JVM and the GPU driver keep lifetime allocations that
// the leak checker cannot tell from ours (and it cannot stop the JVM's threads). The
// launcher's own parts are leak-checked in-process by the other e2e tests.
constexpr const char* kSanitizerOptionsVariable = "ASAN_OPTIONS";
constexpr const char* kNoLeakCheck = "detect_leaks=0";
constexpr const char* kPicturesVariable = "XDG_PICTURES_DIR";

std::vector<std::string> mergedEnvironment(std::map<std::string, std::string> extra) {
    if (!extra.count(kSanitizerOptionsVariable)) {
        const char* inherited = std::getenv(kSanitizerOptionsVariable);
        extra[kSanitizerOptionsVariable] =
            inherited && *inherited ? std::string(inherited) + ":" + kNoLeakCheck : kNoLeakCheck;
    }
    std::vector<std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (!extra.count(name)) merged.push_back(text);
    }
    for (const auto& [name, value] : extra) merged.push_back(name + "=" + value);
    return merged;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string reportWithoutTimings(const std::string& output, const std::string& prefix) {
    const std::string start = prefix + ": ";
    const std::string timings = start + "longest frame";
    std::istringstream lines(output);
    std::string report;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(start, 0) != 0 || line.rfind(timings, 0) == 0) continue;
        report += line + "\n";
    }
    return report;
}

ScratchFolder::ScratchFolder() {
    std::random_device entropy;
    path_ = std::filesystem::temp_directory_path() /
            ("plumcrest-e2e-" + std::to_string(getpid()) + "-" + std::to_string(entropy()));
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::string ScratchFolder::write(const std::string& name, const std::string& text) const {
    const std::string path = *this / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

LauncherResult runLauncher(const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment) {
    ScratchFolder output;
    const std::string outPath = output / "stdout";
    const std::string errPath = output / "stderr";

    std::vector<std::string> argv = {kLauncherPath};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // A run given no gallery saves its photos in this scratch folder, not in the Pictures
    // folder of whoever runs the tests.
    std::map<std::string, std::string> runEnvironment = environment;
    runEnvironment.try_emplace(kPicturesVariable, output / "pictures");
    std::vector<std::string> envp = mergedEnvironment(runEnvironment);
    std::vector<char*> argvPointers = pointersTo(argv);
    std::vector<char*> envpPointers = pointersTo(envp);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    LauncherResult result;
    if (posix_spawn(&child, kLauncherPath, &actions, nullptr, argvPointers.data(),
                    envpPointers.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.standardOutput = readFile(outPath);
    result.standardError = readFile(errPath);
    return result;
}

}  // namespace e2e
