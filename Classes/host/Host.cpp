// The installed host backend.
#include "host/Host.h"

namespace {

// Null while the default backend serves.
std::unique_ptr<Host>& installedHost() {
    static std::unique_ptr<Host> host;
    return host;
}

}  // namespace

Host& Host::current() {
    std::unique_ptr<Host>& installed = installedHost();
    return installed ? *installed : defaultHost();
}

void Host::install(std::unique_ptr<Host> host) {
    installedHost() = std::move(host);
}
