// Starts a Python HTTP server script on 127.0.0.1 for a test and stops it afterwards.
// The script prints "PORT <n>" on standard output once it listens, and exits when its
// standard input closes, so no test ever waits on a clock for it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace plumcrest::test {

class LocalHttpServer {
public:
    // `scriptPath` is relative to the source tree (e.g. "tests/services/http_test_server.py").
    explicit LocalHttpServer(const std::string& scriptPath,
                             const std::vector<std::string>& arguments = {});
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // False when the script could not be started or never printed its port.
    bool isRunning() const { return port_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;
    // The next line the script prints after its port line (blocks until it comes); empty
    // once the script has exited. Scripts use it to say that a request has arrived.
    std::string readLine();

private:
    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int stdoutFd_ = -1;
    int port_ = 0;
};

}  // namespace plumcrest::test
