// The base of the game's scene tests: a headless director over the shipped resources,
// recorded audio and the JVM host, with helpers that run a scene, find its layer (also
// inside a transition) and read what was played and sent. Each chain adds its own resets.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/Player.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Transitions.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFrame.h"
#include "support/HeadlessHarness.h"
#include "support/jvm_host.h"

class SceneTestFixture : public jvmhost::JvmHostTest {
protected:
    explicit SceneTestFixture(
        engine::Size frameSize = plumcrest::headless::HeadlessHarness::kDefaultFrameSize)
        : frameSize_(frameSize) {}

    void SetUp() override {
        JvmHostTest::SetUp();
        harness_ = std::make_unique<plumcrest::headless::HeadlessHarness>(frameSize_);
        engine::FileSystem& files = engine::FileSystem::shared();
        savedRoot_ = files.resourceRoot();
        savedDirectory_ = files.resourceDirectory();
        files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
        files.setResourceDirectory("Images");
        engine::AudioEngine::shared().useRecordingBackend();
        engine::AudioEngine::shared().clearRecordedEvents();
    }

    void TearDown() override {
        harness_.reset();
        engine::AutoreleasePool::current().drain();
        engine::FileSystem::shared().setResourceRoot(savedRoot_);
        engine::FileSystem::shared().setResourceDirectory(savedDirectory_);
        if (!settingsFolder_.empty()) std::filesystem::remove_all(settingsFolder_);
        JvmHostTest::TearDown();
    }

    // Opens the settings store on a file in a temp folder of this test's own (removed at
    // tear-down), so that what one test saves never reaches another; returns its path.
    std::string openOwnSettingsFile(const std::string& prefix) {
        settingsFolder_ = testing_media::makeTempFolder(prefix);
        const std::string path = (settingsFolder_ / "settings.xml").string();
        engine::SettingsStore::shared().open(path);
        return path;
    }

    plumcrest::headless::HeadlessHarness& harness() const { return *harness_; }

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

    // The layer of type L the director shows or is about to show; null for any other.
    template <class L>
    L* shownLayer() const {
        engine::Director& director = harness().director();
        if (director.nextScene()) return layerOf<L>(director.nextScene());
        return layerOf<L>(director.runningScene());
    }

    // The transition a press or the scene itself started: still pending, or already
    // running after the frame a tap or key press steps. Null when the scene stays.
    engine::TransitionScene* transition() const {
        engine::Director& director = harness().director();
        if (director.nextScene())
            return dynamic_cast<engine::TransitionScene*>(director.nextScene());
        return dynamic_cast<engine::TransitionScene*>(director.runningScene());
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
    // The answers every touch gets (the touch sound, the soft answer, the praise lines).
    static bool isTouchAnswer(const std::string& path) {
        return path == "Sounds/touch.wav" || path == "Sounds/soft_no.wav" ||
               path.rfind("Sounds/praise/", 0) == 0;
    }
    // The effects and prompts a screen's own script played, without the touch answers.
    static std::vector<std::string> effects() {
        std::vector<std::string> script;
        for (const std::string& path : played())
            if (!isTouchAnswer(path)) script.push_back(path);
        return script;
    }
    // Only the touch answers, in order.
    static std::vector<std::string> answers() {
        std::vector<std::string> found;
        for (const std::string& path : played())
            if (isTouchAnswer(path)) found.push_back(path);
        return found;
    }
    static int timesPlayed(const std::string& path) {
        int count = 0;
        for (const std::string& effect : effects()) count += effect == path ? 1 : 0;
        return count;
    }
    static void forgetPlayed() { engine::AudioEngine::shared().clearRecordedEvents(); }

    std::vector<jvmhost::RecordedCall> callsOf(const std::string& method) {
        std::vector<jvmhost::RecordedCall> found;
        for (const auto& call : host().calls()) {
            if (call.method == method) found.push_back(call);
        }
        return found;
    }

    // The analytics screen names sent, in order.
    std::vector<std::string> screenViews() {
        std::vector<std::string> names;
        for (const auto& call : callsOf("GASendScreenMeasure")) {
            names.push_back(call.arguments.at(0).value_or("<null>"));
        }
        return names;
    }

    // The picture a sprite shows, as a path under `folder` of the resource root.
    static std::string pictureOf(const engine::Sprite* sprite, const std::string& folder = "") {
        if (!sprite || !sprite->texture()) return {};
        const std::string& path = sprite->texture()->sourcePath();
        const std::string root = std::string(PLUMCREST_RESOURCE_DIR) + "/" + folder;
        return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
    }

private:
    engine::Size frameSize_;
    std::unique_ptr<plumcrest::headless::HeadlessHarness> harness_;
    std::filesystem::path settingsFolder_;
    std::string savedRoot_;
    std::string savedDirectory_;
};
