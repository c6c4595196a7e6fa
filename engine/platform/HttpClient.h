// HTTP GET on a worker thread with completions on the main thread (through the
// MainThreadQueue the director drains). A body over kMaxBodyBytes is a failed transfer.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    using ResponseHandler = std::function<void(HttpClient* client, HttpResponse* response)>;

    static HttpRequest* create();
    bool init() { return true; }

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& url() const { return url_; }
    // Whole header lines as sent, e.g. "GIK:abc".
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& headers() const { return headers_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& tag() const { return tag_; }
    // The handler runs on the main thread; `target` is retained until then, so the
    // object the handler belongs to lives at least as long as the transfer.
    void setResponseCallback(Ref* target, ResponseHandler handler);
    Ref* target() const { return target_.get(); }
    const ResponseHandler& handler() const { return handler_; }

private:
    std::string url_;
    std::vector<std::string> headers_;
    std::string tag_;
    RefPtr<Ref> target_;
    ResponseHandler handler_;
};

class HttpResponse : public Ref {
public:
    bool init(HttpRequest* request);

    HttpRequest* request() const { return request_.get(); }
    // True when the transfer completed (no transport error, body within the cap) with a
    // status of 200-299; the status and the body are kept either way.
    bool isSucceed() const { return succeed_; }
    long responseCode() const { return responseCode_; }
    const std::vector<char>& responseData() const { return body_; }
    // The transfer's error text (curl's), empty on success.
    const std::string& errorBuffer() const { return errorBuffer_; }

    void setSucceed(bool succeed) { succeed_ = succeed; }
    void setResponseCode(long code) { responseCode_ = code; }
    std::vector<char>& mutableResponseData() { return body_; }
    void setErrorBuffer(const std::string& text) { errorBuffer_ = text; }

private:
    RefPtr<HttpRequest> request_;
    bool succeed_ = false;
    long responseCode_ = 0;
    std::vector<char> body_;
    std::string errorBuffer_;
};

class HttpClient {
public:
    static constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;  // larger bodies fail

    static HttpClient& shared();

    // Queues the request on the worker thread (retained until its handler has run).
    void send(HttpRequest* request);
    void setTimeoutForConnect(double seconds) { connectTimeoutSeconds_ = seconds; }
    double timeoutForConnect() const { return connectTimeoutSeconds_; }
    void setTimeoutForRead(double seconds) { readTimeoutSeconds_ = seconds; }
    double timeoutForRead() const { return readTimeoutSeconds_; }

private:
    double connectTimeoutSeconds_ = 30;
    double readTimeoutSeconds_ = 60;
};

}  // namespace engine
