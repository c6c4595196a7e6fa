// The fixture of the cake chain's scene tests: a headless director over the shipped
// resources, recorded audio, a clean player record and the JVM host for analytics, with
// helpers that run a scene, find its layer (also inside a transition) and touch its nodes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Transitions.h"
#include "support/HeadlessHarness.h"
#include "support/jvm_host.h"

class CakeChainTest : public jvmhost::JvmHostTest {
protected:
    void SetUp() override {
        JvmHostTest::SetUp();
        harness_ = std::make_unique<plumcrest::headless::HeadlessHarness>();
        engine::FileSystem& files = engine::FileSystem::shared();
        savedRoot_ = files.resourceRoot();
        savedDirectory_ = files.resourceDirectory();
        files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
        files.setResourceDirectory("Images");
        engine::AudioEngine::shared().useRecordingBackend();
        engine::AudioEngine::shared().clearRecordedEvents();
        GameManager* game = GameManager::sharedGameManager();
        game->showIconsBanner = false;
        game->player->placedFruits->removeAllObjects();
        game->player->placedCandies->removeAllObjects();
    }

    void TearDown() override {
        harness_.reset();
        engine::AutoreleasePool::current().drain();
        engine::FileSystem::shared().setResourceRoot(savedRoot_);
        engine::FileSystem::shared().setResourceDirectory(savedDirectory_);
        JvmHostTest::TearDown();
    }

    plumcrest::headless::HeadlessHarness& harness() { return *harness_; }

    template <class L>
    L* run(engine::Scene* (*makeScene)()) {
        if (harness().runningScene()) harness().director().reset();
        harness().runScene(makeScene());
        return layerOf<L>(harness().runningScene());
    }

    // The layer of type L in `scene`, looking inside a transition at its incoming scene.
    template <class L>
    static L* layerOf(engine::Scene* scene) {
        if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) {
            scene = transition->inScene();
        }
        if (!scene) return nullptr;
        for (engine::Node* child : scene->children()) {
            if (auto* layer = dynamic_cast<L*>(child)) return layer;
        }
        return nullptr;
    }

    // The layer of type L the director shows or is about to show; null for any other.
    template <class L>
    L* shownLayer() const {
        engine::Director& director = harness_->director();
        if (director.nextScene()) return layerOf<L>(director.nextScene());
        return layerOf<L>(director.runningScene());
    }

    // Touches at a node's position or a point, both in the background's local space.
    engine::Point onScreen(const engine::Node* parent, engine::Point local) const {
        return parent->convertToWorldSpace(local);
    }
    void tapOn(const engine::Node* node) {
        harness().tapAt(onScreen(node->parent(), node->position()));
    }

    std::vector<std::string> screenViews() {
        std::vector<std::string> names;
        for (const auto& call : host().calls()) {
            if (call.method == "GASendScreenMeasure")
                names.push_back(call.arguments.at(0).value_or(""));
        }
        return names;
    }

    // Every effect played since the last clear, in order.
    static std::vector<std::string> effects() {
        std::vector<std::string> paths;
        for (const auto& event : engine::AudioEngine::shared().recordedEvents()) {
            if (event.kind == engine::AudioEvent::Kind::PlayEffect) paths.push_back(event.path);
        }
        return paths;
    }
    static int played(const std::string& path) {
        int count = 0;
        for (const std::string& effect : effects()) count += effect == path;
        return count;
    }

private:
    std::unique_ptr<plumcrest::headless::HeadlessHarness> harness_;
    std::string savedRoot_;
    std::string savedDirectory_;
};
