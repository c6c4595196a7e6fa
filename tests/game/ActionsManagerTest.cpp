// The animation presets stepped by the director in simulated time: what each leg does,
// that the looping ones keep going, and that the ten-trip sway ends at its start.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/action/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "screens/ActionsManager.h"
#include "support/HeadlessHarness.h"

namespace {

// Absorbs float rounding after many small steps; the same bound serves for scales, degrees and
// positions.
constexpr float kTolerance = 1e-3f;

// Each test gets a fresh harness and one node. run() hands a preset to the harness's own action
// manager and advance() steps simulated time, so the times in the tests count from the moment
// run() is called.
class ActionsManagerTest : public ::testing::Test {
protected:
    void SetUp() override { node_ = engine::Node::create(); }
    // The actions go first, while the node they drive is still held here. Then the node's
    // reference is dropped, and the drain releases whatever the test left in the pool. The harness
    // is a member, so it outlives all three steps.
    void TearDown() override {
        harness_.director().actionManager().removeAllActions();
        node_.reset();
        engine::AutoreleasePool::current().drain();
    }

    void run(engine::Action* action) {
        harness_.director().actionManager().addAction(action, node_, false);
    }
    void advance(double seconds) { harness_.advance(seconds); }
    std::size_t runningActions() const {
        return harness_.director().actionManager().runningActionCount(node_);
    }

    // Declared before the node, so it is destroyed after it.
    plumcrest::headless::HeadlessHarness harness_;
    engine::RefPtr<engine::Node> node_;
};

// Whether `actual` lies within the tolerance of (x, y); says where it was when not.
::testing::AssertionResult isAt(engine::Point actual, float x, float y) {
    // Both axes must be within the tolerance, with the bound itself allowed.
    if (std::fabs(actual.x - x) <= kTolerance && std::fabs(actual.y - y) <= kTolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "at (" << actual.x << ", " << actual.y << "), expected (" << x << ", " << y << ")";
}

// The first leg goes to scaleA and the second to scaleB, each taking the full duration. In the
// second case the node starts at 1.0, is at 0.85 after 0.7 s and at 0.8 after 1.4 s.
TEST_F(ActionsManagerTest, AScalePulseGoesToScaleAFirstThenToScaleBAndRepeats) {
    const struct {
        float duration, scaleB, scaleA, startScale;
    } cases[] = {
        {0.7f, 0.9f, 1.0f, 1.0f},   // a button pulse: holds for one leg, then shrinks
        {0.7f, 0.8f, 0.85f, 1.0f},  // the glass pulse: scaleA is not 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scaleB " << c.scaleB << " scaleA " << c.scaleA);
        // The pulse of the previous case never ends. Left in place it would go on scaling the same
        // node, and the count at the end would be 2.
        harness_.director().actionManager().removeAllActions();
        node_->setScale(c.startScale);
        run(ActionsManager::getRepeatingScaleAction(c.duration, c.scaleB, c.scaleA));

        advance(c.duration);
        EXPECT_NEAR(node_->scaleX(), c.scaleA, kTolerance);
        advance(c.duration);
        EXPECT_NEAR(node_->scaleX(), c.scaleB, kTolerance);
        // Twenty legs are an even number, so the pulse must be back at the same point of its
        // round, at scaleB.
        advance(20 * c.duration);  // ten more rounds
        EXPECT_NEAR(node_->scaleX(), c.scaleB, kTolerance);
        EXPECT_EQ(runningActions(), 1u) << "a pulse never ends";
    }
}

// With scaleA equal to the starting scale the first leg has nothing to change. The six samples run
// from 0.1 s to 0.6 s, all inside that 0.7 s leg.
TEST_F(ActionsManagerTest, AHoldingPulseStaysStillForItsFirstLeg) {
    node_->setScale(1.0f);
    run(ActionsManager::getRepeatingScaleAction(0.7f, 0.9f, 1.0f));
    for (int sample = 0; sample < 6; ++sample) {
        advance(0.1);
        EXPECT_FLOAT_EQ(node_->scaleX(), 1.0f) << "at " << (sample + 1) * 0.1 << " s";
    }
    // Now at 0.95 s, a quarter of a second into the second leg, so the shrink towards 0.9 must
    // have begun.
    advance(0.35);
    EXPECT_LT(node_->scaleX(), 1.0f);
}

// The arguments are the low y, the high y and the x of the line. A leg takes half a second: up to
// 70 at 0.5 s, back to 50 at 1.0 s.
TEST_F(ActionsManagerTest, TheUpDownHintBobsOnItsLineAndPullsAStrayNodeBack) {
    node_->setPosition(100, 50);
    run(ActionsManager::getRepeatingUpDownAction(50, 70, 100));
    advance(0.5);
    EXPECT_TRUE(isAt(node_->position(), 100, 70));
    advance(0.5);
    EXPECT_TRUE(isAt(node_->position(), 100, 50));

    advance(0.25);
    // The move comes half-way through a rising leg. The node must still end that leg at (100, 70),
    // which holds only if legs aim at fixed points; legs that added offsets would carry the stray
    // position along.
    node_->setPosition(300, 300);  // other code moves the hint
    advance(0.25);
    EXPECT_TRUE(isAt(node_->position(), 100, 70));
    advance(0.5);
    EXPECT_TRUE(isAt(node_->position(), 100, 50));
    EXPECT_EQ(runningActions(), 1u);
}

// A trip is half a second out to xB and half a second back, so ten trips take 10 s. At 9.5 s the
// node is at the far end of the tenth trip.
TEST_F(ActionsManagerTest, TheLoopingSwayGoesOnWhileTheTenTripSwayEndsAtItsStart) {
    const float xA = 200, xB = 226.67f, y = 90;
    // The endless sway gets a node of its own, because actions are counted per node and two sways
    // on one node would both set its position.
    engine::RefPtr<engine::Node> looping = engine::Node::create();
    looping->setPosition(xA, y);
    harness_.director().actionManager().addAction(
        ActionsManager::getRepeatingToFroAction(xA, xB, y), looping, false);
    node_->setPosition(xA, y);
    run(ActionsManager::getRepeatedToFroAction(xA, xB, y));

    advance(9.5);
    EXPECT_TRUE(isAt(node_->position(), xB, y));
    EXPECT_EQ(runningActions(), 1u);
    advance(0.5);
    harness_.step();  // the frame after the last leg removes the finished action
    EXPECT_TRUE(isAt(node_->position(), xA, y));
    EXPECT_EQ(runningActions(), 0u) << "ten trips, then finished";
    advance(0.5);
    EXPECT_TRUE(isAt(node_->position(), xA, y)) << "a finished sway stays at its start";

    EXPECT_EQ(harness_.director().actionManager().runningActionCount(looping), 1u);
    EXPECT_NEAR(looping->position().y, y, kTolerance);
    harness_.director().actionManager().removeAllActionsFromTarget(looping);
}

// One round is four legs of 0.7 s: to 10, to 0, to -10, to 0. Eight legs cover two rounds, so an
// angle that drifted from one round to the next would show.
TEST_F(ActionsManagerTest, TheRockTurnsToPlusAngleBackToMinusAngleAndBackAgain) {
    run(ActionsManager::getRepeatingRotateAction(0.7f, 10));
    const float expected[] = {10, 0, -10, 0, 10, 0, -10, 0};
    for (std::size_t leg = 0; leg < std::size(expected); ++leg) {
        advance(0.7);
        EXPECT_NEAR(node_->rotation(), expected[leg], kTolerance) << "after leg " << leg + 1;
    }
    EXPECT_EQ(runningActions(), 1u);
}

// Half-way through a hop, at 0.3 s, y must be above 120 + 15 = 135; at 0.6 s the node must be back
// at (400, 120). Four hops show that landings do not creep away from the start.
TEST_F(ActionsManagerTest, TheJumpPresetHopsInPlaceOnANodeAlreadyThere) {
    const float x = 400, y = 120, height = 30, duration = 0.6f;
    node_->setPosition(x, y);
    run(ActionsManager::getRepeatingJumpAction(duration, x, y, height));
    for (int hop = 0; hop < 4; ++hop) {
        SCOPED_TRACE(testing::Message() << "hop " << hop + 1);
        advance(duration / 2);
        EXPECT_NEAR(node_->position().x, x, kTolerance);
        EXPECT_GT(node_->position().y, y + height / 2) << "in the air half-way";
        advance(duration / 2);
        EXPECT_TRUE(isAt(node_->position(), x, y));
    }
    EXPECT_EQ(runningActions(), 1u);
}

}  // namespace
