// libcurl GET: header lines that never leave the request's host, connect, read and whole
// transfer time-outs, gzip asked for and decoded (by curl, with zlib), a body cap enforced
// both from Content-Length and while receiving the decoded bytes, and http/https only, so
// an address from a server answer cannot make the client read local files or speak other
// protocols.
#include "engine/platform/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// Only gzip: every server speaks it, and each more decoder is more code facing the network.
constexpr const char* kAcceptedEncodings = "gzip";

struct BodySink {
    std::vector<char>* body;
    std::size_t maxBytes;
    bool overCap = false;
};

// curl hands over decoded bytes, a few kilobytes at a time, so a small gzip answer that
// unpacks to gigabytes is cut off at the cap after decoding little more than the cap.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    std::size_t bytes = size * count;
    if (sink->body->size() + bytes > sink->maxBytes) {
        sink->overCap = true;
        return 0;  // curl fails the transfer with a write error
    }
    sink->body->insert(sink->body->end(), data, data + bytes);
    return bytes;
}

// The read time-out: curl's own low-speed check averages over several seconds, so a few
// early bytes would hide a stall; this measures the time since the last byte instead.
struct ProgressWatch {
    CURL* handle;
    const std::atomic<bool>* abort;
    std::chrono::steady_clock::duration readTimeout;
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
    curl_off_t lastDownloadedBytes = 0;
    bool stalled = false;
};

int watchProgress(void* user, curl_off_t, curl_off_t downloadedBytes, curl_off_t, curl_off_t) {
    auto* watch = static_cast<ProgressWatch*>(user);
    if (watch->abort->load()) return 1;
    if (watch->readTimeout <= std::chrono::steady_clock::duration::zero()) return 0;
    auto now = std::chrono::steady_clock::now();
    curl_off_t connectMicroseconds = 0;
    curl_easy_getinfo(watch->handle, CURLINFO_CONNECT_TIME_T, &connectMicroseconds);
    // Until connected the connect time-out applies instead.
    if (connectMicroseconds == 0 || downloadedBytes != watch->lastDownloadedBytes) {
        watch->lastDownloadedBytes = downloadedBytes;
        watch->lastActivity = now;
        return 0;
    }
    if (now - watch->lastActivity < watch->readTimeout) return 0;
    watch->stalled = true;
    return 1;
}

// curl drops a custom header whose value is blank ("Authorization: "); the ';' form is
// curl's way to send such a header with an empty value instead of dropping it.
std::string curlHeaderLine(const std::string& line) {
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) return line;
    if (line.find_first_not_of(" \t", colon + 1) != std::string::npos) return line;
    return line.substr(0, colon) + ";";
}

long toMilliseconds(double seconds) {
    return seconds > 0 ? static_cast<long>(std::ceil(seconds * 1000.0)) : 0;
}

std::string overCapText(std::size_t maxBytes) {
    return "response body larger than " + std::to_string(maxBytes) + " bytes";
}

std::string readTimeOutText(double seconds) {
    char text[96];
    std::snprintf(text, sizeof text, "read time-out: no data received for %g s", seconds);
    return text;
}

// scheme://host:port of `url`, empty when it does not parse.
std::string originOf(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return {};
    std::string origin;
    for (CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        // The port part asks for the scheme's default when the address names none.
        if (curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
        std::string piece(text);
        curl_free(text);
        std::transform(piece.begin(), piece.end(), piece.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        origin += piece + "|";
    }
    return origin;
}

// The host of `url` when it lies in the reserved ".invalid" domain, which by definition
// never resolves: such a transfer fails at once instead of waiting on a resolver that may
// be slow or unreachable (the build's placeholder addresses live there).
std::optional<std::string> reservedInvalidHost(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    std::string name(host);
    curl_free(host);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!name.empty() && name.back() == '.') name.pop_back();
    const std::string suffix = ".invalid";
    const bool reserved = name == "invalid" ||
                          (name.size() > suffix.size() &&
                           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0);
    return reserved ? std::optional<std::string>(name) : std::nullopt;
}

}  // namespace

void initializeHttpTransfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpGetResult performHttpGet(const HttpGetOptions& options, const std::atomic<bool>& abort) {
    HttpGetResult result;
    if (std::optional<std::string> host = reservedInvalidHost(options.url)) {
        result.errorText = "Could not resolve host: " + *host + " (a reserved .invalid name)";
        return result;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        result.errorText = "cannot create a transfer";
        return result;
    }
    curl_slist* headers = nullptr;
    for (const std::string& line : options.headerLines) {
        headers = curl_slist_append(headers, curlHeaderLine(line).c_str());
    }
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers,
                                                                           &curl_slist_free_all);

    char errorBuffer[CURL_ERROR_SIZE] = {};
    BodySink sink{&result.body, options.maxBodyBytes};
    CURL* handle = curl.get();
    ProgressWatch watch{handle, &abort,
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(options.readTimeoutSeconds))};
    // Header lines may carry a key or a token: with any, redirects are followed here, and
    // only while they stay on the request's scheme, host and port.
    const bool followHere = !options.headerLines.empty();
    const std::string origin = originOf(options.url);
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList.get());
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, kAcceptedEncodings);
    if (!options.userAgent.empty())
        curl_easy_setopt(handle, CURLOPT_USERAGENT, options.userAgent.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, followHere ? 0L : 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     toMilliseconds(options.connectTimeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &watchProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &watch);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);

    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(options.transferTimeoutSeconds));
    std::string url = options.url;
    CURLcode code = CURLE_OK;
    for (long hop = 0;; ++hop) {
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        if (options.transferTimeoutSeconds > 0) {
            auto left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now());
            curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                             std::max(1L, toMilliseconds(left.count())));
        }
        result.body.clear();
        code = curl_easy_perform(handle);
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.responseCode);
        char* next = nullptr;
        if (!followHere || code != CURLE_OK ||
            curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &next) != CURLE_OK || !next) {
            break;
        }
        if (originOf(next) != origin || origin.empty()) {
            result.errorText = "redirect to another host refused (the request has header lines)";
            result.body.clear();
            return result;
        }
        if (hop + 1 > kMaxRedirects) {
            result.errorText = "too many redirects";
            result.body.clear();
            return result;
        }
        url = next;
    }
    if (code == CURLE_FILESIZE_EXCEEDED || sink.overCap) {
        result.body.clear();
        result.body.shrink_to_fit();
        result.errorText = overCapText(options.maxBodyBytes);
    } else if (watch.stalled) {
        result.errorText = readTimeOutText(options.readTimeoutSeconds);
    } else if (code != CURLE_OK) {
        result.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else {
        result.transferCompleted = true;
    }
    return result;
}

}  // namespace engine
