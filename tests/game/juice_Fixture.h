// The fixture of the juice scene tests: a headless director over the shipped resources,
// recorded audio, a clean game manager and the JVM host, with helpers for the spoken
// prompts and effects played, the analytics screen names, pictures and transitions.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "GameManager.h"
#include "Player.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/scene/Transitions.h"
#include "support/HeadlessHarness.h"
#include "support/jvm_host.h"

class JuiceSceneTest : public jvmhost::JvmHostTest {
protected:
    void SetUp() override {
        JvmHostTest::SetUp();
        harness_ = std::make_unique<plumcrest::headless::HeadlessHarness>();
        engine::FileSystem& files = engine::FileSystem::shared();
        savedRoot_ = files.resourceRoot();
        savedDirectory_ = files.resourceDirectory();
        files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
        files.setResourceDirectory("Images");
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("juice-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        engine::SettingsStore::shared().open((folder_ / "settings.xml").string());
        engine::AudioEngine::shared().useRecordingBackend();
        engine::AudioEngine::shared().clearRecordedEvents();
        GameManager* game = GameManager::sharedGameManager();
        game->showIconsBanner = false;  // the icon banner is the cross-promotion's concern
        game->currentScene = 0;
        game->selectedGame = 0;
        game->player->selectedGlass = nullptr;
    }

    void TearDown() override {
        harness_.reset();
        engine::AutoreleasePool::current().drain();
        engine::FileSystem::shared().setResourceRoot(savedRoot_);
        engine::FileSystem::shared().setResourceDirectory(savedDirectory_);
        std::filesystem::remove_all(folder_);
        JvmHostTest::TearDown();
    }

    plumcrest::headless::HeadlessHarness& harness() { return *harness_; }

    // Runs `makeScene()` as the only scene and returns its layer of type L.
    template <class L>
    L* run(engine::Scene* (*makeScene)()) {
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

    // The transition a press or the scene itself started, pending or running; else null.
    engine::TransitionScene* transition() const {
        engine::Director& director = harness_->director();
        if (director.nextScene())
            return dynamic_cast<engine::TransitionScene*>(director.nextScene());
        return dynamic_cast<engine::TransitionScene*>(director.runningScene());
    }

    // Every effect played so far, as paths under the resource root, in order.
    static std::vector<std::string> effects() {
        std::vector<std::string> played;
        for (const auto& event : engine::AudioEngine::shared().recordedEvents()) {
            if (event.kind == engine::AudioEvent::Kind::PlayEffect) played.push_back(event.path);
        }
        return played;
    }

    // The spoken prompts among the effects, in order.
    static std::vector<std::string> prompts() {
        std::vector<std::string> spoken;
        for (const std::string& path : effects()) {
            if (path.rfind("Sounds/juice/", 0) == 0) spoken.push_back(path);
        }
        return spoken;
    }

    static int timesPlayed(const std::string& path) {
        int count = 0;
        for (const std::string& played : effects()) count += played == path ? 1 : 0;
        return count;
    }

    std::vector<std::string> screenViews() {
        std::vector<std::string> names;
        for (const auto& call : host().calls()) {
            if (call.method == "GASendScreenMeasure") {
                names.push_back(call.arguments.at(0).value_or("<null>"));
            }
        }
        return names;
    }

    // The picture a sprite shows, as a path under the resource root's "Images".
    static std::string pictureOf(const engine::Sprite* sprite) {
        if (!sprite || !sprite->texture()) return {};
        const std::string& path = sprite->texture()->sourcePath();
        const std::string root = std::string(PLUMCREST_RESOURCE_DIR) + "/Images/";
        return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
    }

private:
    std::unique_ptr<plumcrest::headless::HeadlessHarness> harness_;
    std::filesystem::path folder_;
    std::string savedRoot_;
    std::string savedDirectory_;
};
