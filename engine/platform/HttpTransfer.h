// One blocking HTTP GET with libcurl on plain data, for the HTTP client's worker thread.
// It touches no engine object, so it is safe off the main thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct HttpGetOptions {
    std::string url;
    std::vector<std::string> headerLines;  // "Name:value", sent as given, to this host only
    std::string userAgent;                 // the User-Agent line's value; empty sends none
    double connectTimeoutSeconds = 30;
    double readTimeoutSeconds = 60;
    double transferTimeoutSeconds = 30;  // the whole transfer, redirects included
    std::size_t maxBodyBytes = 0;        // of the body as decoded from gzip
};

struct HttpGetResult {
    bool transferCompleted = false;  // no transport error and the body within the cap
    long responseCode = 0;
    std::vector<char> body;  // empty when the body went over the cap
    std::string errorText;   // empty when the transfer completed
};

// Must be called once before any transfer, from one thread (the client's constructor).
void initializeHttpTransfers();

// Runs the transfer, asking for gzip and decoding it; returns early with a failure once
// `abort` becomes true.
HttpGetResult performHttpGet(const HttpGetOptions& options, const std::atomic<bool>& abort);

}  // namespace engine
