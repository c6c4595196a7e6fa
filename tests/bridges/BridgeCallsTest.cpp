// Every wrapper operation against the recording host: the Java class, method, JNI
// signature and arguments that reach it, the results it passes back, and the defaults
// of a host without the methods.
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
#include "host/PelkoReachabilityX.h"
#include "support/jvm_host.h"

namespace {

using bridgecases::BridgeCase;
using bridgecases::bridgeCases;
using jvmhost::RecordedCall;

std::string describeAll(const std::vector<RecordedCall>& calls) {
    std::string text;
    for (const RecordedCall& call : calls) text += "\n  " + call.describe();
    return text.empty() ? "\n  (no call)" : text;
}

class BridgeCallsTest : public LoggedJvmHostTest {};

TEST_F(BridgeCallsTest, EachWrapperMakesExactlyItsJavaCall) {
    for (const BridgeCase& c : bridgeCases()) {
        host().reset();
        c.call();
        const std::vector<RecordedCall> calls = host().calls();
        EXPECT_TRUE(calls.size() == 1 && calls[0] == c.expected)
            << c.operation << "\n expected:\n  " << c.expected.describe()
            << "\n actual:" << describeAll(calls);
        EXPECT_FALSE(host().env()->ExceptionCheck()) << c.operation;
    }
    EXPECT_TRUE(logged.empty()) << "a bridge logged: " << logged.front();
}

TEST_F(BridgeCallsTest, AHostWithoutTheMethodsGivesEveryDefault) {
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
        EXPECT_EQ(GameCenter::getUserEmailAddress(), " ");
        EXPECT_EQ(GameCenter::getUserGPAuthToken(), " ");
    });
    EXPECT_TRUE(host().calls().empty()) << describeAll(host().calls());
}

TEST_F(BridgeCallsTest, NetworkCountsAsPresentOnlyForStatusTwo) {
    struct StatusCase {
        int hostStatus;
        bool online;
    };
    for (const StatusCase c : {StatusCase{2, true}, {1, false}, {0, false}, {3, false}}) {
        host().setIntResult("NetworkIsPresent", c.hostStatus);
        EXPECT_EQ(PelkoReachabilityX::ReturnNetworkStatus(), c.hostStatus);
        EXPECT_EQ(PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_checkNetworkAvailability(),
                  c.online)
            << "host status " << c.hostStatus;
    }
}

TEST_F(BridgeCallsTest, BooleanQueriesPassTheHostAnswer) {
    struct QueryCase {
        const char* javaMethod;
        std::function<bool()> query;
    };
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
        for (bool answer : {true, false}) {
            host().setBooleanResult(c.javaMethod, answer);
            EXPECT_EQ(c.query(), answer) << c.javaMethod;
        }
    }
}

TEST_F(BridgeCallsTest, StringQueriesAlwaysGiveTextAndNeverAnOlderValue) {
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

TEST_F(BridgeCallsTest, AHostMethodThatThrowsLeavesNothingPending) {
    host().setThrows("GASendEvent");
    host().setThrows("NetworkIsPresent");
    host().setThrows("getUserGPAuthToken");
    host().setIntResult("NetworkIsPresent", 2);
    GoogleAnalyticsX::GA_sendEvent("a", "b", "c");
    EXPECT_FALSE(host().env()->ExceptionCheck());
    EXPECT_EQ(PelkoReachabilityX::ReturnNetworkStatus(), 0) << "a throwing host counts as absent";
    EXPECT_EQ(GameCenter::getUserGPAuthToken(), " ");
    EXPECT_FALSE(host().env()->ExceptionCheck());
    EXPECT_EQ(host().calls().size(), 3u);
}

}  // namespace
