// Shared set-up of the kitchen tests: the shared scene fixture on a director of a chosen
// size with the launcher's content scale and no menu open, and a helper that reads the
// analytics calls sent.
#pragma once

#include "SceneTestFixture.h"

namespace kitchen_test {

class KitchenFixture : public SceneTestFixture {
protected:
    explicit KitchenFixture(engine::Size frameSize = {1024, 768}) : SceneTestFixture(frameSize) {}

    void SetUp() override {
        SceneTestFixture::SetUp();
        // As the launcher does: pictures are drawn for a 768-point-high screen.
        harness().director().setContentScaleFactor(768.0f / harness().winSize().height);
        GameManager::sharedGameManager()->currentMenu = nullptr;
    }
    void TearDown() override {
        GameManager::sharedGameManager()->currentMenu = nullptr;
        SceneTestFixture::TearDown();
    }

    // The analytics calls sent since the last reset, as "method:arg,arg,...".
    std::vector<std::string> analytics() {
        std::vector<std::string> sent;
        for (const jvmhost::RecordedCall& call : host().calls()) {
            if (call.method.rfind("GA", 0) != 0) continue;
            std::string line = call.method + ":";
            for (std::size_t i = 0; i < call.arguments.size(); ++i) {
                if (i > 0) line += ',';
                line += call.arguments[i].value_or("<null>");
            }
            sent.push_back(line);
        }
        return sent;
    }
};

}  // namespace kitchen_test
