// Spawns `python3 <script>` with pipes on its standard input and output, reads the port
// line, and on destruction closes both pipes and reaps the process.
#include "support/LocalHttpServer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// POSIX leaves this declaration to the program; it is passed on so the child gets the same
// environment.
extern char** environ;

namespace plumcrest::test {
namespace {

constexpr const char* kInterpreter = "python3";
constexpr const char* kPortPrefix = "PORT ";

// Reads one line from `fd` (without the newline); empty at end of file.
std::string readLineFrom(int fd) {
    std::string line;
    // Reads a byte at a time so that nothing after the newline is taken from the pipe and lost to
    // the next call.
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n') line.push_back(c);
    return line;
}

}  // namespace

LocalHttpServer::LocalHttpServer(const std::string& scriptPath,
                                 const std::vector<std::string>& arguments) {
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the parent's pipe ends out of the child. If the child inherited the
    // write end of its own input, it would never see that input end.
    if (::pipe2(toChild, O_CLOEXEC) != 0) return;
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return;
    }
    std::string fullScript = std::string(PLUMCREST_SOURCE_DIR) + "/" + scriptPath;
    std::vector<std::string> words = {kInterpreter, fullScript};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers refer into the strings of words, so words must not change until the spawn is
    // done.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copy, so only descriptors 0 and 1 stay open in the child.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    int spawned = posix_spawnp(&pid_, kInterpreter, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // Stored before the spawn result is checked, so the destructor closes it even after a failure.
    stdinFd_ = toChild[1];
    // posix_spawnp returns an error number. The -1 below tells the destructor that there is no
    // process to wait for.
    if (spawned != 0) {
        pid_ = -1;
        ::close(fromChild[0]);
        return;
    }
    stdoutFd_ = fromChild[0];
    // Blocks until the script prints a line or closes its output.
    std::string line = readLine();
    // rfind with position 0 tests only the start of the line: "PORT 8080" gives 8080, and other
    // text leaves port_ as it was.
    if (line.rfind(kPortPrefix, 0) == 0) port_ = std::atoi(line.c_str() + std::strlen(kPortPrefix));
    if (port_ <= 0)
        std::fprintf(stderr, "LocalHttpServer: %s printed no port\n", scriptPath.c_str());
}

LocalHttpServer::~LocalHttpServer() {
    // The pipes must close before the wait: the end of its input is the only signal the script
    // gets, and waitpid blocks until it exits.
    if (stdinFd_ >= 0) ::close(stdinFd_);
    if (stdoutFd_ >= 0) ::close(stdoutFd_);
    if (pid_ > 0) {
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
}

std::string LocalHttpServer::readLine() {
    return stdoutFd_ >= 0 ? readLineFrom(stdoutFd_) : "";
}

std::string LocalHttpServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

}  // namespace plumcrest::test
