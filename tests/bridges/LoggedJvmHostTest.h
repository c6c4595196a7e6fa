// A JVM host test that keeps the engine's log lines in `logged` instead of writing them to
// standard error, for the bridge tests that check what was logged.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "support/jvm_host.h"

class LoggedJvmHostTest : public jvmhost::JvmHostTest {
protected:
    void SetUp() override {
        JvmHostTest::SetUp();
        engine::setLogToStandardError(false);
        engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink({});
        engine::setLogToStandardError(true);
        JvmHostTest::TearDown();
    }

    std::vector<std::string> logged;
};
