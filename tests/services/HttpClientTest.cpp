// The HTTP client against a real server on 127.0.0.1: answers, header lines, transport
// faults and the body cap. Tests wait on the client's idle state and then drain the
// main-thread queue, as the director does each frame.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <cctype>
#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <thread>

#include "ServiceTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "support/LocalHttpServer.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using plumcrest::test::LocalHttpServer;
using plumcrest::test::LogCapture;
using plumcrest::test::TemporaryDirectory;

namespace {

constexpr const char* kServerScript = "tests/services/http_test_server.py";
constexpr const char* kOkBody = "plumcrest ok";
constexpr const char* kErrorBody = "{\"error\":\"server fault\"}";

struct Outcome {
    int handlerRuns = 0;
    bool succeed = false;
    long responseCode = -1;
    std::string body;
    std::string error;
    std::string tag;
};

// Counts live instances, to see that the client keeps a handler's owner alive.
class Owner : public engine::Ref {
public:
    static inline int alive = 0;
    Owner() { ++alive; }
    ~Owner() override { --alive; }
};

// A socket bound to a port on 127.0.0.1 that never listens: connecting is refused.
class RefusingPort {
public:
    RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    int port() const { return port_; }

protected:
    int fd_;
    int port_ = 0;
};

// A listener whose accept queue is full: the kernel drops further connection attempts,
// so a client's connect can only end by its own time-out.
class FullBacklogPort : public RefusingPort {
public:
    FullBacklogPort() {
        ::listen(fd_, 0);  // room for exactly one connection
        filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port_));
        ::connect(filler_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        pollfd connected{filler_, POLLOUT, 0};
        filled_ = ::poll(&connected, 1, 5000) == 1 && (connected.revents & POLLOUT);
    }
    ~FullBacklogPort() { ::close(filler_); }
    bool filled() const { return filled_; }

private:
    int filler_ = -1;
    bool filled_ = false;
};

class HttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<LocalHttpServer>(kServerScript); }
    static void TearDownTestSuite() { server_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(server_->isRunning()) << "python3 " << kServerScript << " did not start";
        client().setTimeoutForConnect(30);
        client().setTimeoutForRead(60);
    }
    void TearDown() override {
        client().waitUntilIdle();
        engine::MainThreadQueue::shared().drain();
        engine::AutoreleasePool::current().drain();
    }

    static HttpClient& client() { return HttpClient::shared(); }
    static std::string url(const std::string& path) { return server_->baseUrl() + path; }

    // Sends one request whose handler fills `outcome`.
    static HttpRequest* send(const std::string& address, Outcome& outcome,
                             const std::vector<std::string>& headers = {},
                             engine::Ref* target = nullptr) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(address);
        request->setHeaders(headers);
        request->setTag("tag:" + address);
        request->setResponseCallback(target, [&outcome](HttpClient*, HttpResponse* response) {
            ++outcome.handlerRuns;
            outcome.succeed = response->isSucceed();
            outcome.responseCode = response->responseCode();
            outcome.body.assign(response->responseData().begin(), response->responseData().end());
            outcome.error = response->errorBuffer();
            outcome.tag = response->request()->tag();
        });
        client().send(request);
        return request;
    }

    static Outcome fetch(const std::string& address, const std::vector<std::string>& headers = {}) {
        Outcome outcome;
        send(address, outcome, headers);
        client().waitUntilIdle();
        engine::MainThreadQueue::shared().drain();
        return outcome;
    }

    static inline std::unique_ptr<LocalHttpServer> server_;
};

struct AnswerCase {
    const char* name;
    std::string path;
    bool succeed;
    long responseCode;
    std::string body;           // checked when bodyBytes is 0
    std::size_t bodyBytes;      // checked when not 0
    const char* errorContains;  // null: the error text must be empty
};

TEST_F(HttpClientTest, ReportsEachKindOfAnswer) {
    const std::string cap = std::to_string(HttpClient::kMaxBodyBytes);
    const std::string overCap = std::to_string(HttpClient::kMaxBodyBytes + 1);
    const std::string overCapText = "larger than " + cap + " bytes";
    const AnswerCase cases[] = {
        {"success", "/ok", true, 200, kOkBody, 0, nullptr},
        {"server error keeps its body", "/status500", false, 500, kErrorBody, 0, nullptr},
        {"not found", "/nowhere", false, 404, "no such route", 0, nullptr},
        {"server stops mid-body", "/truncated", false, 200, "", 0, "transfer closed"},
        {"body at the cap", "/big-streamed?n=" + cap, true, 200, "", HttpClient::kMaxBodyBytes,
         nullptr},
        {"declared body over the cap", "/big-declared?n=" + overCap, false, 200, "", 0,
         "larger than"},
        {"streamed body over the cap", "/big-streamed?n=" + overCap, false, 200, "", 0,
         "larger than"},
        {"gzip body, decoded", "/gzip", true, 200, kOkBody, 0, nullptr},
        // 64 KB on the wire: the cap counts the decoded bytes, so it is cut off there.
        {"gzip bomb unpacking to 64 MiB", "/gzip-bomb", false, 200, "", 0, overCapText.c_str()},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome = fetch(url(c.path));
        ASSERT_EQ(outcome.handlerRuns, 1);
        EXPECT_EQ(outcome.succeed, c.succeed);
        EXPECT_EQ(outcome.responseCode, c.responseCode);
        if (c.bodyBytes) {
            EXPECT_EQ(outcome.body.size(), c.bodyBytes);
        } else if (!c.errorContains) {
            EXPECT_EQ(outcome.body, c.body);
        }
        if (c.errorContains) {
            EXPECT_NE(outcome.error.find(c.errorContains), std::string::npos) << outcome.error;
        } else {
            EXPECT_EQ(outcome.error, "");
        }
        EXPECT_EQ(outcome.tag, "tag:" + url(c.path));
    }
}

TEST_F(HttpClientTest, SendsHeaderLinesAsGiven) {
    Outcome outcome = fetch(url("/headers"), {"GIK:123e4567-e89b-12d3-a456-426614174000",
                                              "Authorization: ", "X-Spaced: a b  c"});
    ASSERT_TRUE(outcome.succeed) << outcome.error;
    std::vector<std::string> received;
    std::istringstream lines(outcome.body);
    for (std::string line; std::getline(lines, line);) received.push_back(line);
    auto has = [&](const std::string& line) {
        return std::find(received.begin(), received.end(), line) != received.end();
    };
    EXPECT_TRUE(has("GIK:123e4567-e89b-12d3-a456-426614174000")) << outcome.body;
    // A blank value still sends the header (as an empty value) instead of dropping it.
    EXPECT_TRUE(has("Authorization:")) << outcome.body;
    EXPECT_TRUE(has("X-Spaced: a b  c")) << outcome.body;
}

TEST_F(HttpClientTest, AsksForGzipAndNamesTheUserAgentSet) {
    const struct {
        const char* name;
        std::string userAgent;
        std::vector<std::string> expected;  // lines that must be there
        const char* absentPrefix;           // no line may start so
    } cases[] = {
        {"a user agent set",
         "Plumcrest/1.0",
         {"Accept-Encoding: gzip", "User-Agent: Plumcrest/1.0"},
         nullptr},
        {"none set: no User-Agent line", "", {"Accept-Encoding: gzip"}, "User-Agent:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client().setUserAgent(c.userAgent);
        Outcome outcome = fetch(url("/headers"));
        client().setUserAgent("");
        ASSERT_TRUE(outcome.succeed) << outcome.error;
        std::vector<std::string> received;
        std::istringstream lines(outcome.body);
        for (std::string line; std::getline(lines, line);) received.push_back(line);
        for (const std::string& line : c.expected)
            EXPECT_NE(std::find(received.begin(), received.end(), line), received.end())
                << line << " missing from\n"
                << outcome.body;
        if (c.absentPrefix) {
            for (const std::string& line : received) EXPECT_NE(line.rfind(c.absentPrefix, 0), 0u);
        }
    }
}

TEST_F(HttpClientTest, ReportsTransportFailures) {
    RefusingPort refusing;
    Outcome refused = fetch("http://127.0.0.1:" + std::to_string(refusing.port()) + "/ok");
    ASSERT_EQ(refused.handlerRuns, 1);
    EXPECT_FALSE(refused.succeed);
    EXPECT_EQ(refused.responseCode, 0);
    EXPECT_FALSE(refused.error.empty());

    Outcome notHttp = fetch("file:///etc/hostname");
    ASSERT_EQ(notHttp.handlerRuns, 1);
    EXPECT_FALSE(notHttp.succeed) << "only http and https are fetched";
    EXPECT_TRUE(notHttp.body.empty());

    // The build's placeholder addresses: failed by the client itself, never by a resolver
    // that may take seconds to give up on a machine without one.
    for (const char* url : {"http://config.plumcrest.invalid:81/rest/game/impl",
                            "https://ICONS.Plumcrest.INVALID./a.png"}) {
        Outcome reserved = fetch(url);
        ASSERT_EQ(reserved.handlerRuns, 1) << url;
        EXPECT_FALSE(reserved.succeed) << url;
        EXPECT_NE(reserved.error.find("reserved .invalid name"), std::string::npos)
            << url << ": " << reserved.error;
    }
}

TEST_F(HttpClientTest, ConnectTimeOutEndsAConnectionThatNeverOpens) {
    FullBacklogPort full;
    if (!full.filled()) GTEST_SKIP() << "this kernel accepted the filler connection late";
    client().setTimeoutForConnect(0.3);
    Outcome outcome = fetch("http://127.0.0.1:" + std::to_string(full.port()) + "/ok");
    ASSERT_EQ(outcome.handlerRuns, 1);
    EXPECT_FALSE(outcome.succeed);
    std::string error = outcome.error;
    std::transform(error.begin(), error.end(), error.begin(), ::tolower);
    EXPECT_TRUE(error.find("timed out") != std::string::npos ||
                error.find("timeout") != std::string::npos)
        << outcome.error;
}

TEST_F(HttpClientTest, ReadTimeOutEndsAStalledBody) {
    client().setTimeoutForRead(1);
    Outcome outcome = fetch(url("/stall"));
    ASSERT_EQ(outcome.handlerRuns, 1);
    EXPECT_FALSE(outcome.succeed);
    EXPECT_EQ(outcome.responseCode, 200);
    EXPECT_NE(outcome.error.find("read time-out"), std::string::npos) << outcome.error;
}

TEST_F(HttpClientTest, KeepsRequestAndTargetAliveUntilTheHandlerRuns) {
    Outcome outcome;
    auto* owner = new Owner();
    ASSERT_EQ(Owner::alive, 1);
    send(url("/ok"), outcome, {}, owner);
    owner->release();                            // only the request holds it now
    engine::AutoreleasePool::current().drain();  // and only the client holds the request
    EXPECT_EQ(Owner::alive, 1);

    client().waitUntilIdle();
    EXPECT_EQ(outcome.handlerRuns, 0) << "handlers run on the main thread, at the drain";
    engine::MainThreadQueue::shared().drain();
    EXPECT_EQ(outcome.handlerRuns, 1);
    EXPECT_EQ(outcome.tag, "tag:" + url("/ok"));
    EXPECT_EQ(Owner::alive, 0) << "the target is let go once the handler has run";
}

TEST_F(HttpClientTest, AStalledTransferHoldsBackNoLaterOne) {
    // Handlers run in the order transfers finish: the quick one, sent second, first.
    client().setTimeoutForRead(2);
    std::vector<std::string> order;
    for (const char* path : {"/stall?id=slow", "/ok"}) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(url(path));
        request->setTag(path);
        request->setResponseCallback(nullptr, [&order](HttpClient*, HttpResponse* response) {
            order.push_back(response->request()->tag());
        });
        client().send(request);
    }
    client().waitUntilIdle();
    EXPECT_EQ(engine::MainThreadQueue::shared().drain(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"/ok", "/stall?id=slow"}));
}

TEST_F(HttpClientTest, TransferTimeOutEndsATransferWhateverItsBytesDo) {
    client().setTimeoutForRead(0);  // no read limit: only the whole-transfer deadline ends it
    client().setTimeoutForTransfer(1);
    Outcome outcome = fetch(url("/stall"));
    client().setTimeoutForTransfer(HttpClient::kDefaultTransferTimeoutSeconds);
    ASSERT_EQ(outcome.handlerRuns, 1);
    EXPECT_FALSE(outcome.succeed);
    EXPECT_NE(outcome.error.find("timed out"), std::string::npos) << outcome.error;
}

TEST_F(HttpClientTest, BodyProcessorRunsOffTheMainThreadOnCompletedTransfersWithTheStatus) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> results;
    RefusingPort refusing;
    const std::string refused = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/";
    for (const std::string& address : {url("/ok"), url("/status500"), refused}) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(address);
        request->setBodyProcessor([mainThread](long responseCode, std::vector<char>& body) {
            std::string seen(body.begin(), body.end());
            body.clear();
            return std::string(std::this_thread::get_id() == mainThread ? "main:" : "worker:") +
                   std::to_string(responseCode) + ":" + seen;
        });
        request->setResponseCallback(nullptr, [&results](HttpClient*, HttpResponse* response) {
            const auto* text = std::any_cast<std::string>(&response->processed());
            results.push_back((text ? *text : std::string()) + "|" +
                              std::to_string(response->responseData().size()));
        });
        client().send(request);
        client().waitUntilIdle();
        engine::MainThreadQueue::shared().drain();
    }
    EXPECT_EQ(results,
              (std::vector<std::string>{std::string("worker:200:") + kOkBody + "|0",
                                        std::string("worker:500:") + kErrorBody + "|0", "|0"}));
}

TEST_F(HttpClientTest, AFileJobRunsOnAWorkerAndReportsOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> reports;
    client().runOnFileWorker(
        [mainThread]() -> std::any { return std::this_thread::get_id() != mainThread; },
        [&reports, mainThread](std::any& offMain) {
            reports.push_back(std::string(std::any_cast<bool>(offMain) ? "worker" : "main") +
                              (std::this_thread::get_id() == mainThread ? ", reported on main"
                                                                        : ", reported off main"));
        });
    client().waitUntilIdle();
    EXPECT_TRUE(reports.empty()) << "reports run at the drain";
    engine::MainThreadQueue::shared().drain();
    EXPECT_EQ(reports, (std::vector<std::string>{"worker, reported on main"}));
}

TEST_F(HttpClientTest, HeaderLinesHoldingCrOrLfAreNotSent) {
    LogCapture log;
    Outcome outcome = fetch(url("/headers"), {"Authorization:t0ken\r\nX-Injected: 1", "GIK:key"});
    ASSERT_TRUE(outcome.succeed) << outcome.error;
    EXPECT_EQ(outcome.body.find("X-Injected"), std::string::npos) << outcome.body;
    EXPECT_EQ(outcome.body.find("Authorization"), std::string::npos) << outcome.body;
    EXPECT_NE(outcome.body.find("GIK:key"), std::string::npos) << outcome.body;
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].find("t0ken"), std::string::npos) << "the value may be a secret";
}

// Every transfer worker stalled, and more transfers queued behind them: a file job posted
// then still runs at once (it has a worker of its own), and one posted just before the
// shutdown runs before shutdown() returns, while the transfers end unstarted.
TEST_F(HttpClientTest, FileJobsNeverWaitBehindTransfersAndRunBeforeShutdownReturns) {
    constexpr double kLandsWithinSeconds = 1;
    std::vector<Outcome> stalled(HttpClient::kWorkerThreads + 2);
    for (std::size_t i = 0; i < stalled.size(); ++i)
        send(url("/stall?id=file" + std::to_string(i)), stalled[i]);
    for (int seen = 0; seen < HttpClient::kWorkerThreads;) {
        const std::string line = server_->readLine();
        ASSERT_FALSE(line.empty()) << "the test server exited";
        seen += line.rfind("STALLED file", 0) == 0;
    }
    std::promise<void> ran;
    std::future<void> landed = ran.get_future();
    client().runOnFileWorker(
        [&ran]() -> std::any {
            ran.set_value();
            return {};
        },
        {});
    EXPECT_EQ(landed.wait_for(std::chrono::duration<double>(kLandsWithinSeconds)),
              std::future_status::ready)
        << "the file job waits behind the stalled transfers";

    TemporaryDirectory folder;
    const std::string written = folder.file("written.txt");
    client().runOnFileWorker(
        [written]() -> std::any {
            std::ofstream(written) << "on disk";
            return {};
        },
        {});
    client().shutdown();
    EXPECT_EQ(plumcrest::test::readWholeFile(written), "on disk")
        << "a file job queued at the stop was dropped";
    engine::MainThreadQueue::shared().drain();
    for (const Outcome& outcome : stalled) EXPECT_EQ(outcome.handlerRuns, 0);
}

TEST_F(HttpClientTest, ShutdownAbortsTheRunningTransferAndDropsItsHandler) {
    Outcome stalled;
    send(url("/stall?id=shutdown"), stalled);  // would take the full 60 s read time-out
    Outcome queued;
    send(url("/ok"), queued);
    // Once the server has seen the request, the transfer is running on the worker.
    std::string line;
    while ((line = server_->readLine()) != "STALLED shutdown") {
        ASSERT_FALSE(line.empty()) << "the test server exited";
    }
    client().shutdown();
    engine::MainThreadQueue::shared().drain();
    EXPECT_EQ(stalled.handlerRuns, 0);
    EXPECT_EQ(queued.handlerRuns, 0);

    Outcome after = fetch(url("/ok"));
    EXPECT_EQ(after.handlerRuns, 1) << "a send after shutdown starts a new worker";
    EXPECT_TRUE(after.succeed);
}

}  // namespace
