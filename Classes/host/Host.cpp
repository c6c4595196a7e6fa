// The installed host backend.
#include "host/Host.h"

#include "host/JniHost.h"

namespace {

// Null while the JNI backend serves.
std::unique_ptr<Host>& installedHost() {
    static std::unique_ptr<Host> host;
    return host;
}

}  // namespace

Host& Host::current() {
    static JniHost jniHost;  // the default: the Java host, or no host when no JVM runs
    std::unique_ptr<Host>& installed = installedHost();
    return installed ? *installed : jniHost;
}

void Host::install(std::unique_ptr<Host> host) {
    installedHost() = std::move(host);
}
