// The configuration request of a signed-in player, with the real JVM host answering the
// Google Play queries: the address and token the host gives go out as they are (" " when
// the host had none), and neither appears in any log line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "config/PelkoGRPServer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "support/jvm_host.h"

namespace {

// Scripts the JVM host's answers, starts the service through a GameManager made for the run, then
// reads the request that PelkoGRPServer recorded and the lines a log sink caught. The server and
// the sink outlive a single test, so setup clears the recorded requests and teardown puts the
// delegate and the sink back.
class SignedInRequestTest : public jvmhost::JvmHostTest {
protected:
    void SetUp() override {
        JvmHostTest::SetUp();
        PelkoGRPServer::instance()->clearRecordedRequests();
        engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    }
    void TearDown() override {
        // Done before the drain releases the managers the tests made, so the server is not left
        // pointing at one of them.
        PelkoGRPServer::instance()->setAdDelegate(GameManager::sharedGameManager());
        // The sink captures this fixture, so it has to be gone before the fixture is destroyed.
        engine::setLogSink({});
        engine::AutoreleasePool::current().drain();
        JvmHostTest::TearDown();
    }

    std::vector<std::string> logLines_;
};

TEST_F(SignedInRequestTest, TheHostsAddressAndTokenGoOutUnloggedAndASpaceWhenItHasNone) {
    // A missing answer and an empty one differ: nullopt goes out as a single space, while "" stays
    // "".
    const struct {
        const char* name;
        std::optional<std::string> hostEmail;
        std::optional<std::string> hostToken;
        const char* sentEmail;
        const char* sentToken;
    } cases[] = {
        {"both given", "kid@family.invalid", "gp-token-5f3a9c", "kid@family.invalid",
         "gp-token-5f3a9c"},
        {"host has none", std::nullopt, std::nullopt, " ", " "},
        {"host gives empty texts", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One host, server and sink serve all the cases, so each is cleared before the run;
        // otherwise the second case would count two requests.
        host().reset();
        host().setBooleanResult("isSignedIn", true);
        host().setStringResult("getUserEmailAddress", c.hostEmail);
        host().setStringResult("getUserGPAuthToken", c.hostToken);
        PelkoGRPServer::instance()->clearRecordedRequests();
        logLines_.clear();

        // A new manager per case keeps anything stored in the object by the previous run out of
        // this one.
        engine::RefPtr<GameManager> run = engine::createAutoreleased<GameManager>();
        run->initiatePelkoGRPSDK();

        const auto& requests = PelkoGRPServer::instance()->recordedRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].email, c.sentEmail);
        EXPECT_EQ(requests[0].token, c.sentToken);
        for (const std::string& line : logLines_) {
            // An absent answer cannot be dereferenced, and find("") matches at position 0 of every
            // line, so an empty one would fail on any log output.
            if (c.hostEmail && !c.hostEmail->empty()) {
                EXPECT_EQ(line.find(*c.hostEmail), std::string::npos) << line;
            }
            if (c.hostToken && !c.hostToken->empty()) {
                EXPECT_EQ(line.find(*c.hostToken), std::string::npos) << line;
            }
        }
    }
}

TEST_F(SignedInRequestTest, WithoutSignInTheHostIsNotAskedForAddressOrToken) {
    host().setBooleanResult("isSignedIn", false);
    // The answers are there to be had, so a request that took them without sign-in would show
    // them.
    host().setStringResult("getUserEmailAddress", "kid@family.invalid");
    host().setStringResult("getUserGPAuthToken", "gp-token-5f3a9c");

    engine::RefPtr<GameManager> run = engine::createAutoreleased<GameManager>();
    run->initiatePelkoGRPSDK();

    const auto& requests = PelkoGRPServer::instance()->recordedRequests();
    ASSERT_EQ(requests.size(), 1u);
    // Empty here, not the space a signed-in player without an address sends.
    EXPECT_EQ(requests[0].email, "");
    EXPECT_EQ(requests[0].token, "");
    // Empty fields alone would not reveal a query whose answer was thrown away, so the host's
    // calls are searched too.
    for (const jvmhost::RecordedCall& call : host().calls()) {
        EXPECT_NE(call.method, "getUserEmailAddress") << call.describe();
        EXPECT_NE(call.method, "getUserGPAuthToken") << call.describe();
    }
}

}  // namespace
