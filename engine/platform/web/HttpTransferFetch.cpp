// The browser's GET for the HTTP client's workers: the transfer runs as a fetch() on the
// page's main thread (the only thread whose event loop runs while the game plays), and the
// worker waits for its answer with a deadline of its own, so neither a silent server nor a
// page that stops its timers can hold a worker. The desktop's rules hold: http and https
// only, a ".invalid" host fails at once, the body cap applies while receiving, connect
// (until the headers), read (between chunks) and whole-transfer time-outs. A request with
// header lines is not let follow a redirect at all: fetch() cannot say where a redirect
// goes before it has sent those lines there.
#include <emscripten/em_macros.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/HttpTransfer.h"

namespace engine {
namespace {

// The worker's own limit beyond the transfer's: the page answers by its timers well before
// this, so it is reached only when the main thread is frozen.
constexpr double kWorkerGraceSeconds = 5;
// How often a waiting worker looks at the client's abort flag.
constexpr auto kAbortPollInterval = std::chrono::milliseconds(100);
constexpr double kUnlimitedTransferSeconds = 300;

struct FetchState {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    HttpGetResult result;
    // Kept alive until the page has read them.
    std::string url;
    std::string headerLines;  // joined by '\n'
};

std::string lowercaseHost(const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return {};
    std::size_t start = schemeEnd + 3;
    std::size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? end : end - start);
    if (std::size_t at = authority.rfind('@'); at != std::string::npos)
        authority = authority.substr(at + 1);
    if (!authority.empty() && authority.front() == '[') return authority;  // an IPv6 literal
    authority = authority.substr(0, authority.find(':'));
    std::transform(authority.begin(), authority.end(), authority.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!authority.empty() && authority.back() == '.') authority.pop_back();
    return authority;
}

bool isReservedInvalid(const std::string& host) {
    const std::string suffix = ".invalid";
    return host == "invalid" ||
           (host.size() > suffix.size() &&
            host.compare(host.size() - suffix.size(), suffix.size(), suffix) == 0);
}

bool hasHttpScheme(const std::string& url) {
    std::string scheme = url.substr(0, url.find("://"));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return url.find("://") != std::string::npos && (scheme == "http" || scheme == "https");
}

}  // namespace
}  // namespace engine

// In HttpTransferFetch.js; called from a worker, it runs on the main thread.
extern "C" void plumcrestStartFetch(void* state, const char* url, const char* headerLines,
                                    double connectMs, double readMs, double transferMs,
                                    double maxBodyBytes);

// Called on the main thread by the page's fetch once the transfer has ended either way.
// `body` (malloc'd by the page, or null) becomes the result's; `state` is the reference the
// transfer held, released here.
extern "C" EMSCRIPTEN_KEEPALIVE void plumcrest_fetch_finished(void* state, int completed,
                                                              int status, char* body, int bodyBytes,
                                                              int overCap, const char* errorText) {
    auto* held = static_cast<std::shared_ptr<engine::FetchState>*>(state);
    engine::FetchState& fetch = **held;
    {
        std::lock_guard<std::mutex> lock(fetch.mutex);
        fetch.result.responseCode = status;
        fetch.result.transferCompleted = completed != 0;
        if (body && bodyBytes > 0) fetch.result.body.assign(body, body + bodyBytes);
        if (overCap) fetch.result.body.clear();
        fetch.result.errorText = errorText ? errorText : "";
        fetch.done = true;
    }
    std::free(body);
    fetch.finished.notify_all();
    delete held;
}

namespace engine {

void initializeHttpTransfers() {}

HttpGetResult performHttpGet(const HttpGetOptions& options, const std::atomic<bool>& abort) {
    HttpGetResult result;
    if (!hasHttpScheme(options.url)) {
        result.errorText = "Protocol not supported or disabled (http and https only)";
        return result;
    }
    const std::string host = lowercaseHost(options.url);
    if (isReservedInvalid(host)) {
        result.errorText = "Could not resolve host: " + host + " (a reserved .invalid name)";
        return result;
    }
    auto state = std::make_shared<FetchState>();
    state->url = options.url;
    for (const std::string& line : options.headerLines) state->headerLines += line + "\n";
    const double transferSeconds =
        options.transferTimeoutSeconds > 0 ? options.transferTimeoutSeconds : 0;
    // The page holds a reference until it answers, so a worker that stops waiting (an
    // abort, the grace deadline) leaves it a live state to write into.
    auto* pageReference = new std::shared_ptr<FetchState>(state);
    plumcrestStartFetch(pageReference, state->url.c_str(), state->headerLines.c_str(),
                        options.connectTimeoutSeconds * 1000.0, options.readTimeoutSeconds * 1000.0,
                        transferSeconds * 1000.0, static_cast<double>(options.maxBodyBytes));

    const double workerLimitSeconds =
        (transferSeconds > 0 ? transferSeconds : kUnlimitedTransferSeconds) + kWorkerGraceSeconds;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(workerLimitSeconds));
    std::unique_lock<std::mutex> lock(state->mutex);
    while (!state->done) {
        if (abort.load()) {
            result.errorText = "transfer aborted";
            return result;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            result.errorText = "the page did not answer the transfer in time";
            return result;
        }
        state->finished.wait_for(lock, kAbortPollInterval);
    }
    return std::move(state->result);
}

}  // namespace engine
