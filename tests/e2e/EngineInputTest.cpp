// Scripted input reaching a real layer through the engine's dispatchers: script points are
// fractions of the window with the origin at the lower-left, exactly like node positions.
#include <gtest/gtest.h>

#include <sstream>

#include "EngineInput.h"
#include "ScriptRunner.h"
#include "engine/core/Touch.h"
#include "engine/scene/Layer.h"
#include "support/HeadlessHarness.h"

namespace launcher {
namespace {

// Plays an input script into a layer that writes down what it receives, then compares the written
// events with the expected list. ScriptRunner turns the parsed commands into calls on EngineInput,
// and the layer's handlers append one text per touch or key in order of arrival. The scene has to
// be running before the script starts, since the events are meant for its layer.
class RecordingLayer : public engine::Layer {
public:
    static RecordingLayer* create() { return engine::createAutoreleased<RecordingLayer>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    void touchesBegan(const engine::TouchSet& touches) override { add("began", touches); }
    void touchesMoved(const engine::TouchSet& touches) override { add("moved", touches); }
    void touchesEnded(const engine::TouchSet& touches) override { add("ended", touches); }
    void keyBackClicked() override { events.push_back("back"); }

    std::vector<std::string> events;

private:
    // One entry per touch in the set, so two fingers moving together would give two lines. The
    // stream's default six significant digits make a third of 1024 read 341.333.
    void add(const char* phase, const engine::TouchSet& touches) {
        for (const engine::Touch* touch : touches) {
            std::ostringstream line;
            line << phase << " " << touch->location().x << " " << touch->location().y;
            events.push_back(line.str());
        }
    }
};

TEST(EngineInput, ScriptedTouchesAndKeysReachTheRunningLayer) {
    plumcrest::headless::HeadlessHarness harness(engine::Size(1024, 768));
    engine::Scene* scene = engine::Scene::create();
    RecordingLayer* layer = RecordingLayer::create();
    scene->addChild(layer);
    harness.runScene(scene);

    // Takes the window size because script points are fractions: 0.25 0.75 in a 1024 x 768 window
    // becomes 256 576.
    EngineInput input(harness.winSize());
    ScriptRunner runner(
        parseInputScript("tap 0.25 0.75\ndrag 0 0 1 1 0.05\nmove 0.5 0.5\nkey back\n").commands,
        input);
    // Ten frames are an upper bound, so a script that does not finish ends in a failed comparison
    // instead of a hang.
    for (int frame = 0; frame < 10; ++frame) {
        if (runner.runFrame(plumcrest::headless::HeadlessHarness::kFrameSeconds) !=
            ScriptRunner::Status::Running) {
            break;
        }
        harness.step();
    }
    // The drag's three moves fall at one third, two thirds and the whole way to the far corner.
    EXPECT_EQ(layer->events, (std::vector<std::string>{
                                 "began 256 576", "ended 256 576", "began 0 0", "moved 341.333 256",
                                 "moved 682.667 512", "moved 1024 768", "ended 1024 768", "back"}))
        << "a move with no finger down is no touch";
}

}  // namespace
}  // namespace launcher
