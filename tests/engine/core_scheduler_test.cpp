// Scheduler: order, intervals, cancellation, and timers of nodes that are not (or no
// longer) in the running scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessHarness.h"

using namespace engine;
using plumcrest::headless::HeadlessHarness;

namespace {

// A node that records its call-backs by name, with the frame they ran in.
class Recorder : public Node {
public:
    static Recorder* create() { return createAutoreleased<Recorder>(); }
    // Must be set before a call-back runs, because the call-backs use it unchecked. SetUp does
    // this for the fixture's node; tests that make another Recorder set it themselves.
    std::vector<std::string>* log = nullptr;
    // Filled by both tick and update, so with both scheduled the entries interleave in the order
    // they ran.
    std::vector<float> deltas;

    void first(float) { log->push_back("first"); }
    void second(float) { log->push_back("second"); }
    void third() { log->push_back("third"); }
    void tick(float dt) {
        log->push_back("tick");
        deltas.push_back(dt);
    }
    // Unschedules from inside its own call, so the scheduler has to cope with a timer that goes
    // away while it is being run.
    void selfCancel(float) {
        log->push_back("selfCancel");
        unschedule(&Recorder::selfCancel);
    }
    void update(float dt) override {
        log->push_back("update");
        deltas.push_back(dt);
    }
};

struct SchedulerFixture : ::testing::Test {
    std::vector<std::string> calls;  // before the harness, which outlives the nodes' use of it
    HeadlessHarness harness;
    // Borrowed pointers: the scene graph keeps both objects alive. A test that takes the node out
    // of the scene and uses it again must retain it first.
    Scene* scene = nullptr;
    Recorder* node = nullptr;

    void SetUp() override {
        scene = Scene::create();
        node = Recorder::create();
        node->log = &calls;
        scene->addChild(node);
        harness.runScene(scene);
    }
    int count(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
};

// The scheduling order differs from the order of declaration, so a pass can't come from sorting by
// name or method. third takes no delta, which puts both call-back signatures in one queue.
TEST_F(SchedulerFixture, DueCallbacksRunInTheOrderTheyWereScheduled) {
    node->scheduleOnce(&Recorder::second, 0.1);
    node->scheduleOnce(&Recorder::first, 0.1);
    node->scheduleOnce(&Recorder::third, 0.1);
    harness.advance(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first", "third"}));
}

// The timer is registered before the update, yet the update is expected first: the kind of call
// decides, not the order of registration. deltas[0] therefore comes from update.
TEST_F(SchedulerFixture, UpdateRunsBeforeTimersEveryFrame) {
    node->schedule(&Recorder::tick);
    node->scheduleUpdate();
    harness.step();
    harness.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "tick", "update", "tick"}));
    EXPECT_FLOAT_EQ(node->deltas[0], 1.0f / 60);
}

struct OneShotCase {
    double delaySeconds;
    // At 60 frames a second this is delay × 60 − 1, and not below 0: 0.1 s is 6 frames, so 5 pass
    // silently and the sixth fires. Delays of 0 and of one frame both fire on the first step.
    int framesBeforeFiring;  // frames stepped without a call
};

TEST_F(SchedulerFixture, OneShotFiresOnTheFrameItIsDueAndOnlyOnce) {
    const OneShotCase cases[] = {{0, 0}, {1.0 / 60, 0}, {0.1, 5}, {1.0, 59}, {0.5, 29}};
    for (const OneShotCase& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delaySeconds));
        calls.clear();
        node->scheduleOnce(&Recorder::first, c.delaySeconds);
        for (int i = 0; i < c.framesBeforeFiring; ++i) harness.step();
        EXPECT_EQ(count("first"), 0) << "fired early";
        harness.step();
        EXPECT_EQ(count("first"), 1) << "did not fire when due";
        // Two seconds is longer than the longest delay in the table, so a one-shot that wrongly
        // repeated would show up. The next case reuses the same method and relies on this timer
        // being gone.
        harness.advance(2);
        EXPECT_EQ(count("first"), 1) << "a one-shot fired again";
        EXPECT_FALSE(node->isScheduled(&Recorder::first));
    }
}

TEST_F(SchedulerFixture, IntervalRepeatsAtItsRateAndReschedulingOnlyChangesTheInterval) {
    node->schedule(&Recorder::tick, 0.1);
    harness.advance(1.0);
    EXPECT_EQ(count("tick"), 10);
    // Scheduling the same method again must alter the existing timer: 10 calls at 0.1 s plus 4 at
    // 0.25 s make 14. A second timer beside the first would give 10 + 10 + 4 = 24, and a
    // timerCount of 2.
    node->schedule(&Recorder::tick, 0.25);
    harness.advance(1.0);
    EXPECT_EQ(count("tick"), 14);
    EXPECT_EQ(Director::shared().scheduler().timerCount(), 1u);
}

TEST_F(SchedulerFixture, RepeatCountAndDelayAreHonoured) {
    node->schedule(&Recorder::tick, 0.1, 2, 0.5);  // at 0.5, 0.6, 0.7
    harness.advance(0.45);
    EXPECT_EQ(count("tick"), 0);
    harness.advance(1.0);
    EXPECT_EQ(count("tick"), 3);
}

TEST_F(SchedulerFixture, UnscheduleStopsOneCallbackAndLeavesTheOthers) {
    node->schedule(&Recorder::first);
    node->schedule(&Recorder::second);
    harness.step();
    node->unschedule(&Recorder::first);
    harness.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
}

// Without an interval the timer is due every frame, so half a second would give about 30 calls if
// the cancellation failed.
TEST_F(SchedulerFixture, ACallbackMayUnscheduleItself) {
    node->schedule(&Recorder::selfCancel);
    harness.advance(0.5);
    EXPECT_EQ(count("selfCancel"), 1);
}

TEST_F(SchedulerFixture, TimersWaitWhileTheNodeIsOutOfTheSceneAndGoOnWhenItComesBack) {
    // Removal drops the parent's reference, so this retain keeps the node alive outside the tree.
    // It is released only after addChild has made the scene an owner again.
    node->retain();
    node->schedule(&Recorder::tick, 0.5);
    harness.advance(0.25);
    // Passing false detaches the node without ending its timers. The quarter second before removal
    // and the one after the return add up to the 0.5 s interval; the 5 s between them must not
    // count.
    node->removeFromParentAndCleanup(false);
    harness.advance(5);
    EXPECT_EQ(count("tick"), 0) << "a timer ran on a node outside the scene";
    scene->addChild(node);
    node->release();
    harness.advance(0.25);
    EXPECT_EQ(count("tick"), 1) << "the elapsed quarter second was lost";
}

TEST_F(SchedulerFixture, SchedulingOnANodeThatIsNotRunningWaitsUntilItEnters) {
    RefPtr<Recorder> late = Recorder::create();  // kept across frames while out of the tree
    late->log = &calls;
    late->scheduleOnce(&Recorder::first, 0);
    late->scheduleUpdate();
    harness.advance(1);
    EXPECT_TRUE(calls.empty());
    scene->addChild(late.get());
    // One step gives one update and the zero-delay call: the second spent outside the scene is not
    // made up for.
    harness.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "first"}));
}

TEST_F(SchedulerFixture, RemovalWithCleanupEndsTheTimers) {
    node->schedule(&Recorder::tick);
    node->scheduleUpdate();
    node->retain();
    // Without an argument the removal cleans up as well. Adding the node back shows that its
    // timers have ended and were not just suspended, unlike after
    // removeFromParentAndCleanup(false).
    node->removeFromParent();
    scene->addChild(node);
    node->release();
    harness.advance(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SchedulerFixture, APendingOneShotOfAReplacedSceneNeverFires) {
    node->scheduleOnce(&Recorder::first, 1.0);
    harness.advance(0.5);
    // The test holds no reference to the old scene or its node, so neither pointer is used after
    // this. The run continues to 3.5 s, past the 1.0 s at which the call was due.
    harness.director().replaceScene(Scene::create());
    harness.advance(3);
    EXPECT_EQ(count("first"), 0);
}

TEST_F(SchedulerFixture, ADestroyedNodeLeavesNoTimerBehind) {
    Recorder* orphan = Recorder::create();
    orphan->log = &calls;
    // The timer is counted although the node is in no scene, but it must not keep its target
    // alive: the node has no other owner.
    orphan->schedule(&Recorder::tick);
    EXPECT_EQ(Director::shared().scheduler().timerCount(), 1u);
    harness.step();  // the autorelease drain frees the orphan
    EXPECT_EQ(Director::shared().scheduler().timerCount(), 0u);
    harness.advance(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SchedulerFixture, PausedDirectorStopsTime) {
    node->schedule(&Recorder::tick);
    harness.director().pause();
    harness.advance(1);
    EXPECT_EQ(count("tick"), 0);
    harness.director().resume();
    // Exactly one call after resuming: the paused second, about 60 frames, is not replayed.
    harness.step();
    EXPECT_EQ(count("tick"), 1);
}

}  // namespace
