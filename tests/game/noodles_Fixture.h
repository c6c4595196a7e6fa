// The fixture of the noodle scene tests: a headless director over the shipped resources,
// recorded audio, the JVM host for analytics, and a game manager with nothing chosen; with
// helpers that start a scene, find the layer a transition brings in, and read what was said.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transitions.h"
#include "support/HeadlessHarness.h"
#include "support/jvm_host.h"

class NoodlesTest : public jvmhost::JvmHostTest {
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
        game->selectedGame = 2;
        game->currentScene = 0;
        game->showIconsBanner = false;
        game->player->selectedBowl = nullptr;
    }

    void TearDown() override {
        harness_.reset();
        engine::AutoreleasePool::current().drain();
        engine::FileSystem::shared().setResourceRoot(savedRoot_);
        engine::FileSystem::shared().setResourceDirectory(savedDirectory_);
        JvmHostTest::TearDown();
    }

    plumcrest::headless::HeadlessHarness& harness() const { return *harness_; }

    // Runs `makeScene()` as the running scene and returns its layer of type L.
    template <class L>
    L* run(engine::Scene* (*makeScene)()) {
        harness().runScene(makeScene());
        return layerOf<L>(harness().runningScene());
    }

    // The layer of type L in `scene`, or in the scene a transition brings in.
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

    // The scene the director is about to show or is showing through a transition.
    engine::TransitionScene* transition() const {
        engine::Director& director = harness_->director();
        if (director.nextScene())
            return dynamic_cast<engine::TransitionScene*>(director.nextScene());
        return dynamic_cast<engine::TransitionScene*>(director.runningScene());
    }

    // The sound files played as effects so far, in order.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> paths;
        for (const auto& event : engine::AudioEngine::shared().recordedEvents()) {
            if (event.kind == engine::AudioEvent::Kind::PlayEffect) paths.push_back(event.path);
        }
        return paths;
    }

    static int timesPlayed(const std::string& path) {
        int count = 0;
        for (const std::string& played : effectsPlayed()) count += played == path;
        return count;
    }

    std::vector<std::string> screenViews() {
        std::vector<std::string> names;
        for (const auto& call : host().calls()) {
            if (call.method == "GASendScreenMeasure")
                names.push_back(call.arguments.at(0).value_or("<null>"));
        }
        return names;
    }

    // The picture a sprite shows, as a path under the resource root.
    static std::string pictureOf(const engine::Sprite* sprite) {
        if (!sprite || !sprite->texture()) return {};
        const std::string& path = sprite->texture()->sourcePath();
        const std::string root = std::string(PLUMCREST_RESOURCE_DIR) + "/";
        return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
    }

private:
    std::unique_ptr<plumcrest::headless::HeadlessHarness> harness_;
    std::string savedRoot_;
    std::string savedDirectory_;
};
