// Shared set-up of the kitchen tests: a headless director of a chosen size with the
// launcher's content scale, the shipped resources, the audio recorder and the JVM host
// recording analytics; helpers to read what was played and sent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "support/HeadlessHarness.h"
#include "support/jvm_host.h"

namespace kitchen_test {

class KitchenFixture : public jvmhost::JvmHostTest {
protected:
    explicit KitchenFixture(engine::Size frameSize = {1024, 768}) : harness_(frameSize) {}

    void SetUp() override {
        JvmHostTest::SetUp();
        engine::FileSystem& files = engine::FileSystem::shared();
        files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
        files.setResourceDirectory("Images");
        // As the launcher does: pictures are drawn for a 768-point-high screen.
        harness_.director().setContentScaleFactor(768.0f / harness_.winSize().height);
        engine::AudioEngine::shared().useRecordingBackend();
        engine::AudioEngine::shared().clearRecordedEvents();
        GameManager::sharedGameManager()->currentMenu = nullptr;
    }
    void TearDown() override {
        GameManager::sharedGameManager()->currentMenu = nullptr;
        engine::AutoreleasePool::current().drain();
        JvmHostTest::TearDown();
    }

    // Paths of the effects (or, with music, the tracks) played since the last clear.
    static std::vector<std::string> played(
        engine::AudioEvent::Kind kind = engine::AudioEvent::Kind::PlayEffect) {
        std::vector<std::string> paths;
        for (const engine::AudioEvent& event : engine::AudioEngine::shared().recordedEvents()) {
            if (event.kind == kind) paths.push_back(event.path);
        }
        return paths;
    }
    static void forgetPlayed() { engine::AudioEngine::shared().clearRecordedEvents(); }

    // The analytics calls sent since the last reset, as "method:arg,arg,...".
    std::vector<std::string> analytics() {
        std::vector<std::string> sent;
        for (const jvmhost::RecordedCall& call : host().calls()) {
            if (call.method.rfind("GA", 0) != 0) continue;
            std::string line = call.method + ":";
            for (std::size_t i = 0; i < call.arguments.size(); ++i) {
                line += (i ? "," : "") + call.arguments[i].value_or("<null>");
            }
            sent.push_back(line);
        }
        return sent;
    }

    plumcrest::headless::HeadlessHarness harness_;
};

}  // namespace kitchen_test
