// Every wrapper operation against the recording host, through each backend of the host
// interface: the Java class, method, JNI signature and arguments that reach it, the
// results it passes back, and the defaults of a host without the methods. And that every
// wrapper goes through the installed backend, never around it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BridgeCases.h"
#include "LoggedJvmHostTest.h"
#include "ads/PelkoAdServiceX.h"
#include "engine/base/Log.h"
#include "host/GameCenter.h"
#include "host/GoogleAnalyticsX.h"
#include "host/Host.h"
#include "host/PelkoReachabilityX.h"
#include "support/jvm_host.h"

namespace {

using bridgecases::BridgeBackend;
using bridgecases::BridgeCase;
using bridgecases::bridgeCases;
using jvmhost::RecordedCall;

// Each call starts on its own indented line, and an empty list still prints something, so a
// failure message shows that nothing was called.
std::string describeAll(const std::vector<RecordedCall>& calls) {
    std::string text;
    for (const RecordedCall& call : calls) text += "\n  " + call.describe();
    return text.empty() ? "\n  (no call)" : text;
}

// Runs with the parameter's backend installed, and the default put back after.
class BridgeCallsTest : public LoggedJvmHostTest,
                        public ::testing::WithParamInterface<BridgeBackend> {
protected:
    // The base class is set up before the backend goes in, and TearDown undoes the two in the
    // opposite order.
    void SetUp() override {
        LoggedJvmHostTest::SetUp();
        // make() builds a new backend for each test, so none carries state over from an earlier
        // test.
        Host::install(GetParam().make());
    }
    void TearDown() override {
        // The installed backend is global to the process; without this, later tests would run on
        // this one.
        Host::install(nullptr);
        LoggedJvmHostTest::TearDown();
    }
};

// Takes the table case by case, with the recorder emptied before each, so a call can only belong
// to the case being checked.
TEST_P(BridgeCallsTest, EachWrapperMakesExactlyItsJavaCall) {
    for (const BridgeCase& c : bridgeCases()) {
        host().reset();
        c.call();
        const std::vector<RecordedCall> calls = host().calls();
        // The size is tested first, so calls[0] is not read when nothing was recorded. A second
        // call fails the case even if the first is right.
        EXPECT_TRUE(calls.size() == 1 && calls[0] == c.expected)
            << c.operation << "\n expected:\n  " << c.expected.describe()
            << "\n actual:" << describeAll(calls);
        EXPECT_FALSE(host().env()->ExceptionCheck()) << c.operation;
    }
    // The message is built only when the check fails, so front() is not reached on an empty log.
    EXPECT_TRUE(logged.empty()) << "a bridge logged: " << logged.front();
}

// Looking up a missing Java method leaves a JNI exception pending, which the backend has to clear
// before it returns its default. The check sits inside the loop so that a failure names the case
// that caused it.
TEST_P(BridgeCallsTest, AHostWithoutTheMethodsGivesEveryDefault) {
    host().runInHostWithoutMethods([&] {
        for (const BridgeCase& c : bridgeCases()) {
            c.call();
            EXPECT_FALSE(host().env()->ExceptionCheck()) << c.operation << ": exception pending";
        }
        EXPECT_EQ(PelkoReachabilityX::ReturnNetworkStatus(), 0);
        EXPECT_FALSE(PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_checkNetworkAvailability());
        EXPECT_FALSE(PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_isApplicationInstalled("a.b"));
        EXPECT_FALSE(GameCenter::isSignedIn());
        EXPECT_FALSE(GameCenter::showAchievements());
        EXPECT_FALSE(GameCenter::showScores());
        EXPECT_FALSE(GameCenter::isGameInstalled("a.b"));
        // The default text is one blank, not an empty string; an empty string is a real answer
        // from the host, as the string query test below shows.
        EXPECT_EQ(GameCenter::getUserEmailAddress(), " ");
        EXPECT_EQ(GameCenter::getUserGPAuthToken(), " ");
    });
    EXPECT_TRUE(host().calls().empty()) << describeAll(host().calls());
}

// The status itself passes through unchanged, while the ad service reduces it to yes or no.
TEST_P(BridgeCallsTest, NetworkCountsAsPresentOnlyForStatusTwo) {
    struct StatusCase {
        int hostStatus;
        bool online;
    };
    // Status 3 shows that the test is for equality with 2, not for "at least 2", and 1 that a
    // nonzero status is not enough. Only the first entry names its type, which gives the list its
    // element type.
    for (const StatusCase c : {StatusCase{2, true}, {1, false}, {0, false}, {3, false}}) {
        host().setIntResult("NetworkIsPresent", c.hostStatus);
        EXPECT_EQ(PelkoReachabilityX::ReturnNetworkStatus(), c.hostStatus);
        EXPECT_EQ(PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_checkNetworkAvailability(),
                  c.online)
            << "host status " << c.hostStatus;
    }
}

TEST_P(BridgeCallsTest, BooleanQueriesPassTheHostAnswer) {
    struct QueryCase {
        const char* javaMethod;
        std::function<bool()> query;
    };
    // Answers are set by method name without the class, so both wrappers of isApplicationInstalled
    // appear here although the table expects them on different Java classes.
    const QueryCase cases[] = {
        {"isSignedIn", [] { return GameCenter::isSignedIn(); }},
        {"showAchievements", [] { return GameCenter::showAchievements(); }},
        {"showScores", [] { return GameCenter::showScores(); }},
        {"isApplicationInstalled", [] { return GameCenter::isGameInstalled("a.b"); }},
        {"isApplicationInstalled",
         [] {
             return PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_isApplicationInstalled("a.b");
         }},
    };
    for (const QueryCase& c : cases) {
        // False is also the default, so only the true round proves that the answer came from the
        // host; the false round then shows that true was not kept.
        for (bool answer : {true, false}) {
            host().setBooleanResult(c.javaMethod, answer);
            EXPECT_EQ(c.query(), answer) << c.javaMethod;
        }
    }
}

// The order matters: a real text comes first, so a wrapper that kept its last result would return
// the address in the null and empty rounds. The address has non-ASCII letters to check the
// conversion back from Java as well.
TEST_P(BridgeCallsTest, StringQueriesAlwaysGiveTextAndNeverAnOlderValue) {
    struct TextCase {
        const char* javaMethod;
        std::function<std::string()> query;
    };
    const TextCase cases[] = {
        {"getUserEmailAddress", [] { return GameCenter::getUserEmailAddress(); }},
        {"getUserGPAuthToken", [] { return GameCenter::getUserGPAuthToken(); }},
    };
    for (const TextCase& c : cases) {
        host().setStringResult(c.javaMethod, "jöhn.dœ@example.org");
        EXPECT_EQ(c.query(), "jöhn.dœ@example.org") << c.javaMethod;
        host().setStringResult(c.javaMethod, std::nullopt);
        EXPECT_EQ(c.query(), " ") << c.javaMethod << ": null from the host";
        host().setStringResult(c.javaMethod, "");
        EXPECT_EQ(c.query(), "") << c.javaMethod << ": empty from the host";
    }
}

TEST_P(BridgeCallsTest, AHostMethodThatThrowsLeavesNothingPending) {
    host().setThrows("GASendEvent");
    host().setThrows("NetworkIsPresent");
    host().setThrows("getUserGPAuthToken");
    // With 2 set as the answer, a status of 0 below can only come from the exception.
    host().setIntResult("NetworkIsPresent", 2);
    GoogleAnalyticsX::GA_sendEvent("a", "b", "c");
    EXPECT_FALSE(host().env()->ExceptionCheck());
    EXPECT_EQ(PelkoReachabilityX::ReturnNetworkStatus(), 0) << "a throwing host counts as absent";
    EXPECT_EQ(GameCenter::getUserGPAuthToken(), " ");
    EXPECT_FALSE(host().env()->ExceptionCheck());
    // A call that throws is still recorded, and three records for three wrappers mean that none
    // was tried again.
    EXPECT_EQ(host().calls().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Backends, BridgeCallsTest,
                         ::testing::ValuesIn(bridgecases::bridgeBackends()),
                         [](const ::testing::TestParamInfo<BridgeBackend>& info) {
                             // The name becomes the end of the test's name, as in
                             // "EachWrapperMakesExactlyItsJavaCall/Jni".
                             return std::string(info.param.name);
                         });

// A host that has none of the operations, installed over the JNI backend: no wrapper may
// reach Java past it, and every query gives the interface's own default.
TEST(HostInstallTest, EveryWrapperGoesThroughTheInstalledHost) {
    jvmhost::JvmHost& java = jvmhost::JvmHost::shared();
    java.reset();
    // These answers differ from the defaults on purpose; if a query slipped through to Java, its
    // result would show it.
    java.setIntResult("NetworkIsPresent", 2);
    java.setBooleanResult("isSignedIn", true);
    java.setStringResult("getUserEmailAddress", "a@b.c");
    Host::install(std::make_unique<Host>());
    for (const BridgeCase& c : bridgeCases()) c.call();
    EXPECT_EQ(PelkoReachabilityX::ReturnNetworkStatus(), 0);
    EXPECT_FALSE(GameCenter::isSignedIn());
    EXPECT_EQ(GameCenter::getUserEmailAddress(), " ");
    EXPECT_TRUE(java.calls().empty())
        << "reached Java past the installed host:" << describeAll(java.calls());

    // The status set above is still in place, so reading 2 proves that Java is reached again.
    Host::install(nullptr);
    EXPECT_EQ(PelkoReachabilityX::ReturnNetworkStatus(), 2) << "null puts the JNI backend back";
    // The Java host is shared, and this test has no fixture to clear the answers and the last call
    // it leaves there.
    java.reset();
}

}  // namespace
