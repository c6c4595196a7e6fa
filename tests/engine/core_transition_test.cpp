// Scene changes: transition timing and layout, what the outgoing and incoming scenes see,
// replacing twice in a frame, and the notification node drawn over everything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessHarness.h"

using namespace engine;
using plumcrest::headless::HeadlessHarness;

namespace {

// A scene that logs its lifecycle calls and ticks every frame while running.
class LoggingScene : public Scene {
public:
    // The tick is scheduled before the scene runs, so it waits until the scene enters. The log is
    // borrowed and must outlive the scene, whose onExit still writes to it.
    static LoggingScene* create(std::string name, std::vector<std::string>* log) {
        LoggingScene* scene = createAutoreleased<LoggingScene>();
        scene->name_ = std::move(name);
        scene->log_ = log;
        scene->schedule(&LoggingScene::tick);
        return scene;
    }
    // The base class runs first in the three lifecycle overrides, so an entry means that the base
    // call has already returned.
    void onEnter() override {
        Scene::onEnter();
        log_->push_back(name_ + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        log_->push_back(name_ + ".ready");
    }
    void onExit() override {
        Scene::onExit();
        log_->push_back(name_ + ".exit");
    }
    void tick(float) { ++ticks; }
    // Stays still while the scene isn't running, so comparing two readings tells whether its
    // timers ran in between.
    int ticks = 0;

private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
};

struct TransitionFixture : ::testing::Test {
    std::vector<std::string> log;  // before the harness: scenes log while it resets
    HeadlessHarness harness;
    LoggingScene* first = nullptr;

    void SetUp() override {
        first = LoggingScene::create("first", &log);
        harness.runScene(first);
        // Drops the entries of the first scene's own entry, so the logs the tests expect can begin
        // with first.exit.
        log.clear();
    }
};

TEST_F(TransitionFixture, ReplaceWithoutTransitionSwitchesOnTheNextStep) {
    LoggingScene* second = LoggingScene::create("second", &log);
    harness.director().replaceScene(second);
    EXPECT_EQ(harness.runningScene(), first) << "the switch must wait for the frame";
    harness.step();
    EXPECT_EQ(harness.runningScene(), second);
    // The old scene exits before the new one enters, and without a transition the new one is ready
    // in the same step.
    EXPECT_EQ(log, (std::vector<std::string>{"first.exit", "second.enter", "second.ready"}));
}

struct TransitionCase {
    const char* name;
    // A factory and not a finished object, because the transition has to wrap the scene made in
    // that pass of the loop. It also hides that TransitionFade takes a colour as well.
    std::function<TransitionScene*(Scene*)> make;
};

TEST_F(TransitionFixture, TransitionsEnterTheNewSceneAtOnceAndHandOverAfterTheirDuration) {
    const TransitionCase cases[] = {
        {"MoveInL", [](Scene* s) { return TransitionMoveInL::create(0.5, s); }},
        {"MoveInR", [](Scene* s) { return TransitionMoveInR::create(0.5, s); }},
        {"Fade",
         [](Scene* s) {
             return TransitionFade::create(0.5, s, Color3B{255, 255, 255});
         }},
    };
    for (const TransitionCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoggingScene* from = LoggingScene::create("from", &log);
        // Each case starts from a fresh plain scene, so nothing carries over from the previous
        // transition. Its entries are cleared before the transition begins.
        harness.director().replaceScene(from);
        harness.step();
        log.clear();
        LoggingScene* next = LoggingScene::create("next", &log);
        harness.director().replaceScene(c.make(next));
        harness.step();
        // No next.ready yet: that entry comes only when the transition hands over.
        EXPECT_EQ(log, (std::vector<std::string>{"from.exit", "next.enter"}));
        EXPECT_TRUE(next->isRunning()) << "the new scene must run (and lay out) during it";
        EXPECT_FALSE(from->isRunning()) << "the old scene must stop at once";
        const int oldTicks = from->ticks;
        // One frame short of the duration: about 29 frames after the step that made the switch.
        // The single step further down supplies the 30th, which pins the end of the transition to
        // the frame.
        harness.advance(0.5 - HeadlessHarness::kFrameSeconds);
        EXPECT_NE(harness.runningScene(), next) << "finished early";
        EXPECT_EQ(from->ticks, oldTicks) << "the old scene's timers ran during the transition";
        // About 29 ticks are expected here; 20 leaves slack for how the first and last frames are
        // counted.
        EXPECT_GT(next->ticks, 20) << "the new scene's timers must run during the transition";
        harness.step();
        EXPECT_EQ(harness.runningScene(), next) << "not finished after its 0.5 s";
        EXPECT_EQ(log.back(), "next.ready");
        EXPECT_EQ(next->position(), Point(0, 0));
    }
}

TEST_F(TransitionFixture, MoveInRSlidesFromTheRightEdgeToTheOrigin) {
    LoggingScene* next = LoggingScene::create("next", &log);
    harness.director().replaceScene(TransitionMoveInR::create(1.0, next));
    harness.step();
    const float width = harness.winSize().width;
    // The 0.9 leaves room for the scene having already moved a little in its first frame.
    EXPECT_GT(next->position().x, width * 0.9f);
    harness.advance(0.5);
    EXPECT_GT(next->position().x, 0);
    // A slide at constant speed would be at about half the width now, so a position clearly inside
    // that half depends on the easing.
    EXPECT_LT(next->position().x, width / 2) << "the slide decelerates: past half way at half time";
    harness.advance(0.5);
    EXPECT_EQ(next->position(), Point(0, 0));
}

TEST_F(TransitionFixture, MoveInLStartsOffTheLeftEdge) {
    LoggingScene* next = LoggingScene::create("next", &log);
    harness.director().replaceScene(TransitionMoveInL::create(1.0, next));
    harness.step();
    // The mirror image of MoveInR: the scene starts about one screen width to the left, at a
    // negative x.
    EXPECT_LT(next->position().x, -harness.winSize().width * 0.9f);
}

TEST_F(TransitionFixture, FadeCoversTheScreenHalfWayAndShowsTheNewSceneAfter) {
    LoggingScene* next = LoggingScene::create("next", &log);
    // This pointer is read only up to 0.75 s of the 1.0 s fade, while the transition is still the
    // running scene and so still alive.
    auto* fade = TransitionFade::create(1.0, next, Color3B{255, 255, 255});
    harness.director().replaceScene(fade);
    harness.step();
    // The overlay goes from 0 to 255 in the first half, about 30 frames, or 8.5 a frame. A limit
    // of 20 allows for two frames of progress.
    EXPECT_LT(fade->overlayOpacity(), 20);
    harness.advance(0.5);
    EXPECT_EQ(fade->overlayOpacity(), 255);
    const DrawList& list = harness.director().lastDrawList();
    // Fatal on failure, because back() on an empty list is undefined.
    ASSERT_FALSE(list.commands().empty());
    // The last command is drawn on top, so the overlay has to come last to cover the scene. It is
    // a plain coloured quad, hence the null texture.
    const DrawCommand& overlay = list.commands().back();
    EXPECT_EQ(overlay.texture, nullptr);
    EXPECT_EQ(overlay.corners[0].color, (Color4B{255, 255, 255, 255}));
    harness.advance(0.25);
    // At three quarters of the duration the overlay is half way back down: 255 / 2 is about 128,
    // give or take 3 for the frame it is sampled on.
    EXPECT_NEAR(fade->overlayOpacity(), 128, 3);
}

TEST_F(TransitionFixture, TouchesAreOffWhileATransitionRuns) {
    harness.director().replaceScene(TransitionMoveInR::create(0.5, Scene::create()));
    harness.step();
    EXPECT_FALSE(harness.director().touchDispatcher().isDispatchEvents());
    harness.advance(0.5);
    EXPECT_TRUE(harness.director().touchDispatcher().isDispatchEvents());
}

TEST_F(TransitionFixture, ReplacingTwiceInOneFrameKeepsTheLastAndTheFirstNeverEnters) {
    // Held by reference, because the discarded transition may be its only other owner and its
    // ticks are read at the end. kept needs no such hold, as it ends up as the running scene.
    RefPtr<LoggingScene> skipped = LoggingScene::create("skipped", &log);
    LoggingScene* kept = LoggingScene::create("kept", &log);
    harness.director().replaceScene(TransitionMoveInR::create(0.5, skipped.get()));
    harness.director().replaceScene(TransitionMoveInL::create(0.5, kept));
    harness.advance(1);
    EXPECT_EQ(harness.runningScene(), kept);
    EXPECT_EQ(log, (std::vector<std::string>{"first.exit", "kept.enter", "kept.ready"}));
    EXPECT_EQ(skipped->ticks, 0);
}

TEST_F(TransitionFixture, ReplacingDuringATransitionEndsBothOfItsScenes) {
    RefPtr<LoggingScene> middle = LoggingScene::create("middle", &log);
    harness.director().replaceScene(TransitionMoveInR::create(0.5, middle.get()));
    // Well inside the 0.5 s, so the first transition is cut off before it hands over. That is why
    // middle logs an enter and an exit but no ready.
    harness.advance(0.2);
    LoggingScene* last = LoggingScene::create("last", &log);
    harness.director().replaceScene(TransitionFade::create(0.5, last));
    harness.advance(1);
    EXPECT_EQ(harness.runningScene(), last);
    EXPECT_FALSE(middle->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"first.exit", "middle.enter", "middle.exit",
                                             "last.enter", "last.ready"}));
    // The cut-off transition had turned touches off and never reached its normal end; they must
    // still be back on once the second one is done.
    EXPECT_TRUE(harness.director().touchDispatcher().isDispatchEvents());
}

TEST_F(TransitionFixture, NotificationNodeIsDrawnAfterTheRunningScene) {
    // The scene draws nothing itself, so this layer gives exactly one command and the notification
    // node the other. The distinct colours tell them apart.
    first->addChild(LayerColor::create(Color4B{1, 2, 3, 255}));
    Node* overlay = LayerColor::create(Color4B{9, 9, 9, 255}, 10, 10);
    harness.director().setNotificationNode(overlay);
    harness.step();
    const auto& commands = harness.director().lastDrawList().commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].corners[0].color, (Color4B{1, 2, 3, 255}));
    EXPECT_EQ(commands[1].corners[0].color, (Color4B{9, 9, 9, 255}));
    // Corner 2 lies diagonally opposite the origin, so it equals the layer's size of 10 by 10.
    EXPECT_EQ(commands[1].corners[2].position, Point(10, 10));
}

TEST_F(TransitionFixture, AChildAddedToARunningTransitionIsDrawnAndLeavesWithIt) {
    // An overlay that joins whatever scene runs may land on a transition.
    auto* transition = TransitionFade::create(0.5, Scene::create());
    harness.director().replaceScene(transition);
    harness.step();
    // Held by reference so that its parent and running state can be read after the transition has
    // let go of it.
    RefPtr<Node> overlay = LayerColor::create(Color4B{7, 7, 7, 255}, 10, 10);
    harness.runningScene()->addChild(overlay.get(), 5);
    EXPECT_TRUE(overlay->isRunning());
    harness.step();
    const auto& commands = harness.director().lastDrawList().commands();
    ASSERT_FALSE(commands.empty());
    // The child's order of 5 puts it above what the transition draws itself, the fade overlay
    // included.
    EXPECT_EQ(commands.back().corners[0].color, (Color4B{7, 7, 7, 255}));
    harness.advance(0.5);
    // The transition may be destroyed by now, so its address is compared but not followed.
    EXPECT_NE(harness.runningScene(), transition);
    EXPECT_EQ(overlay->parent(), nullptr);
    EXPECT_FALSE(overlay->isRunning()) << "a child of a finished transition still ran";
}

TEST_F(TransitionFixture, EndLeavesTheSceneAndStopsTheLoop) {
    harness.director().end();
    // The flag is set at once, but the scene is left in the next step, just as replaceScene waits
    // for the frame.
    EXPECT_TRUE(harness.director().hasEnded());
    harness.step();
    EXPECT_EQ(harness.runningScene(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"first.exit"}));
}

}  // namespace
