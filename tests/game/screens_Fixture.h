// The fixture of the screen tests: a headless director over the shipped resources, a
// settings file of the test's own, recorded audio, a clean game manager and the JVM host,
// with helpers that read the host's analytics calls and the layers of scenes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Transitions.h"
#include "support/HeadlessFrame.h"
#include "support/HeadlessHarness.h"
#include "support/jvm_host.h"

class ScreensTest : public jvmhost::JvmHostTest {
protected:
    using Event = std::array<std::string, 3>;

    void SetUp() override {
        JvmHostTest::SetUp();
        harness_ = std::make_unique<plumcrest::headless::HeadlessHarness>();
        engine::FileSystem& files = engine::FileSystem::shared();
        savedRoot_ = files.resourceRoot();
        savedDirectory_ = files.resourceDirectory();
        files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
        files.setResourceDirectory("Images");
        folder_ = testing_media::makeTempFolder("screens");
        settingsPath_ = (folder_ / "settings.xml").string();
        engine::SettingsStore::shared().open(settingsPath_);
        engine::AudioEngine::shared().useRecordingBackend();
        engine::AudioEngine::shared().clearRecordedEvents();
        engine::clearShownMessageBoxes();
        resetGame();
    }

    void TearDown() override {
        harness_.reset();
        engine::AutoreleasePool::current().drain();
        engine::FileSystem::shared().setResourceRoot(savedRoot_);
        engine::FileSystem::shared().setResourceDirectory(savedDirectory_);
        std::filesystem::remove_all(folder_);
        JvmHostTest::TearDown();
    }

    // The game manager as a fresh launch leaves it: nothing chosen, music on.
    static void resetGame() {
        GameManager* game = GameManager::sharedGameManager();
        game->selectedGame = 0;
        game->currentScene = 0;
        game->isSoundMuted = false;
        game->showIconsBanner = false;
        game->currentMenu = nullptr;
        Player* player = game->player.get();
        player->selectedCupboard = nullptr;
        player->selectedFrame = nullptr;
        player->selectedOven = nullptr;
        player->selectedGlass = nullptr;
        player->selectedBowl = nullptr;
        player->selectedUtencil1 = nullptr;
        player->selectedUtencil2 = nullptr;
        player->selectedWallpaper = nullptr;
        player->selectedWindow = nullptr;
        player->placedFruits->removeAllObjects();
        player->placedCandies->removeAllObjects();
    }

    plumcrest::headless::HeadlessHarness& harness() { return *harness_; }

    // Runs `makeScene()` as the only scene (a running one is dropped first) and returns
    // its layer of type L.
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

    // The transition a press started: still pending, or already running after the
    // frame a tap or key press steps. Null when the scene stays.
    engine::TransitionScene* transition() const {
        engine::Director& director = harness_->director();
        if (director.nextScene())
            return dynamic_cast<engine::TransitionScene*>(director.nextScene());
        return dynamic_cast<engine::TransitionScene*>(director.runningScene());
    }

    std::vector<jvmhost::RecordedCall> callsOf(const std::string& method) {
        std::vector<jvmhost::RecordedCall> found;
        for (const auto& call : host().calls()) {
            if (call.method == method) found.push_back(call);
        }
        return found;
    }

    std::vector<Event> analyticsEvents() {
        std::vector<Event> events;
        for (const auto& call : callsOf("GASendEvent")) {
            events.push_back({call.arguments.at(0).value_or("<null>"),
                              call.arguments.at(1).value_or("<null>"),
                              call.arguments.at(2).value_or("<null>")});
        }
        return events;
    }

    std::vector<std::string> screenViews() {
        std::vector<std::string> names;
        for (const auto& call : callsOf("GASendScreenMeasure")) {
            names.push_back(call.arguments.at(0).value_or("<null>"));
        }
        return names;
    }

    static int effectsPlayed(const std::string& path) {
        int count = 0;
        for (const auto& event : engine::AudioEngine::shared().recordedEvents()) {
            if (event.kind == engine::AudioEvent::Kind::PlayEffect && event.path == path) ++count;
        }
        return count;
    }

    static int musicEvents(engine::AudioEvent::Kind kind) {
        int count = 0;
        for (const auto& event : engine::AudioEngine::shared().recordedEvents()) {
            if (event.kind == kind) ++count;
        }
        return count;
    }

    // The picture a sprite shows, as a path under the resource root.
    static std::string pictureOf(const engine::Sprite* sprite) {
        if (!sprite || !sprite->texture()) return {};
        const std::string& path = sprite->texture()->sourcePath();
        const std::string root = std::string(PLUMCREST_RESOURCE_DIR) + "/";
        return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
    }

    std::string settingsPath_;

private:
    std::unique_ptr<plumcrest::headless::HeadlessHarness> harness_;
    std::filesystem::path folder_;
    std::string savedRoot_;
    std::string savedDirectory_;
};
