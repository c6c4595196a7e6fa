// Action timing and end states, as tables of cases, and the shapes of the looping presets
// the game builds from sequences and repeats.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/action/Actions.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessHarness.h"

using namespace engine;
using plumcrest::headless::HeadlessHarness;

namespace {

// A running scene with one node at (100, 100), scale 1, rotation 0, opacity 255.
struct ActionFixture : ::testing::Test {
    HeadlessHarness harness;
    Node* node = nullptr;

    void SetUp() override {
        Scene* scene = Scene::create();
        node = Node::create();
        node->setPosition(100, 100);
        scene->addChild(node);
        harness.runScene(scene);
    }
};

// One row of the table: how to build an action, how long it must run, and what the node must look
// like afterwards.
struct EndStateCase {
    std::string name;
    // A function rather than a ready action, because the table is built before any test runs; each
    // action is then made inside its own test, with the harness already in place.
    std::function<Action*()> make;
    double durationSeconds;
    std::function<void(Node*)> expectEnd;
};

std::ostream& operator<<(std::ostream& out, const EndStateCase& c) {
    return out << c.name;
}

class ActionEndState : public ActionFixture, public ::testing::WithParamInterface<EndStateCase> {};

TEST_P(ActionEndState, RunsForItsDurationAndLandsExactlyOnItsEndState) {
    const EndStateCase& c = GetParam();
    node->runAction(c.make());
    const double frames = c.durationSeconds * 60;
    // A 0.7 s case is 42 frames: 41 are advanced, then one step, so ending early or late both
    // fail. A zero-length case has no earlier frame to look at and only gets the one step.
    if (frames >= 2) {
        harness.advance(c.durationSeconds - HeadlessHarness::kFrameSeconds);
        EXPECT_EQ(node->numberOfRunningActions(), 1u) << "finished a frame early";
        harness.step();
    } else {
        harness.step();
    }
    EXPECT_EQ(node->numberOfRunningActions(), 0u) << "still running after its duration";
    // The cases compare with EXPECT_EQ rather than a tolerance, so the last update has to land on
    // the target itself and not merely close to it.
    c.expectEnd(node);
}

INSTANTIATE_TEST_SUITE_P(
    Basic, ActionEndState,
    ::testing::Values(
        EndStateCase{"MoveTo", [] { return MoveTo::create(0.7, Point(333.3f, -12.7f)); }, 0.7,
                     [](Node* n) { EXPECT_EQ(n->position(), Point(333.3f, -12.7f)); }},
        EndStateCase{"MoveBy", [] { return MoveBy::create(1.0, Point(10, -20)); }, 1.0,
                     [](Node* n) { EXPECT_EQ(n->position(), Point(110, 80)); }},
        EndStateCase{"RotateTo", [] { return RotateTo::create(0.5, 270); }, 0.5,
                     [](Node* n) { EXPECT_EQ(n->rotation(), 270); }},
        EndStateCase{"RotateBy", [] { return RotateBy::create(0.5, -45); }, 0.5,
                     [](Node* n) { EXPECT_EQ(n->rotation(), -45); }},
        EndStateCase{"ScaleTo uniform", [] { return ScaleTo::create(0.3, 0.95f); }, 0.3,
                     [](Node* n) { EXPECT_EQ(n->scale(), 0.95f); }},
        EndStateCase{"ScaleTo per axis", [] { return ScaleTo::create(0.3, 2.0f, 0.5f); }, 0.3,
                     [](Node* n) {
                         EXPECT_EQ(n->scaleX(), 2.0f);
                         EXPECT_EQ(n->scaleY(), 0.5f);
                     }},
        EndStateCase{"ScaleBy", [] { return ScaleBy::create(0.2, 3.0f); }, 0.2,
                     [](Node* n) { EXPECT_EQ(n->scale(), 3.0f); }},
        EndStateCase{"FadeOut", [] { return FadeOut::create(2.2); }, 2.2,
                     [](Node* n) { EXPECT_EQ(n->opacity(), 0); }},
        EndStateCase{"FadeTo", [] { return FadeTo::create(1.0, 128); }, 1.0,
                     [](Node* n) { EXPECT_EQ(n->opacity(), 128); }},
        EndStateCase{"JumpTo", [] { return JumpTo::create(0.5, Point(40, 60), 80, 3); }, 0.5,
                     [](Node* n) { EXPECT_EQ(n->position(), Point(40, 60)); }},
        EndStateCase{"JumpBy", [] { return JumpBy::create(0.5, Point(5, 0), 30, 2); }, 0.5,
                     [](Node* n) { EXPECT_EQ(n->position(), Point(105, 100)); }},
        EndStateCase{"Blink restores visibility", [] { return Blink::create(1.0, 5); }, 1.0,
                     [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        EndStateCase{"Sequence of moves",
                     [] {
                         // The second part must take its start when its turn comes: from (0, 0) it
                         // ends at (7, 7), while a start read at launch would give (107, 107).
                         return Sequence::create(
                             {MoveTo::create(0.5, Point(0, 0)), MoveBy::create(0.25, Point(7, 7))});
                     },
                     0.75, [](Node* n) { EXPECT_EQ(n->position(), Point(7, 7)); }},
        EndStateCase{"Spawn lasts as long as its longest part",
                     [] {
                         // The move ends at 0.5 s and must hold its end position for the other
                         // half second while the scale goes on to 2.
                         return Spawn::create(
                             {ScaleTo::create(1.0, 2.0f), MoveTo::create(0.5, Point(1, 2))});
                     },
                     1.0,
                     [](Node* n) {
                         EXPECT_EQ(n->scale(), 2.0f);
                         EXPECT_EQ(n->position(), Point(1, 2));
                     }},
        EndStateCase{"Repeat of a move-by adds up exactly",
                     [] { return Repeat::create(MoveBy::create(0.1, Point(1.5f, 0)), 4); }, 0.4,
                     [](Node* n) { EXPECT_EQ(n->position(), Point(106, 100)); }},
        EndStateCase{
            "Elastic-out lands on the target",
            [] { return EaseElasticOut::create(MoveBy::create(3.0, Point(0, -768)), 0.5); }, 3.0,
            [](Node* n) { EXPECT_EQ(n->position(), Point(100, -668)); }},
        EndStateCase{"Elastic-in lands on the target",
                     [] { return EaseElasticIn::create(MoveTo::create(0.5, Point(9, 9))); }, 0.5,
                     [](Node* n) { EXPECT_EQ(n->position(), Point(9, 9)); }},
        EndStateCase{"Back-out lands on the target",
                     [] { return EaseBackOut::create(ScaleTo::create(0.4, 1.5f)); }, 0.4,
                     [](Node* n) { EXPECT_EQ(n->scale(), 1.5f); }},
        EndStateCase{"Zero-duration move happens on the next frame",
                     [] { return MoveTo::create(0, Point(3, 4)); }, 0,
                     [](Node* n) { EXPECT_EQ(n->position(), Point(3, 4)); }},
        EndStateCase{"Empty sequence finishes at once", [] { return Sequence::create({}); }, 0,
                     [](Node* n) { EXPECT_EQ(n->position(), Point(100, 100)); }}),
    [](const auto& info) {
        // googletest accepts only letters, digits and underscores in a test name, and each name in
        // the suite must be different, so two case names may not differ by punctuation alone.
        std::string name = info.param.name;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for a negative char. "Elastic-out
            // lands" becomes "Elastic_out_lands".
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(ActionFixture, MoveToIsHalfWayAtHalfTime) {
    node->runAction(MoveTo::create(1.0, Point(200, 300)));
    harness.advance(0.5);
    EXPECT_NEAR(node->position().x, 150, 1e-3);
    EXPECT_NEAR(node->position().y, 200, 1e-3);
}

TEST_F(ActionFixture, RotateToTurnsTheShortWayRound) {
    // From 350 to 10 the short way is +20 degrees, with its middle at 360; the long way is -340,
    // with its middle at 180.
    node->setRotation(350);
    node->runAction(RotateTo::create(1.0, 10));
    harness.advance(0.5);
    EXPECT_NEAR(node->rotation(), 360, 1e-3) << "went the long way through 180";
    harness.advance(0.5);
    // The turn has passed through 360, yet the angle ends as the 10 asked for and not as 370.
    EXPECT_EQ(node->rotation(), 10);
}

TEST_F(ActionFixture, JumpRisesToItsHeightHalfWayThroughEachHop) {
    // Two hops in 1 s take 0.5 s each, so the top of the first comes at 0.25 s, at 100 + 50 = 150.
    node->runAction(JumpBy::create(1.0, Point(0, 0), 50, 2));
    harness.advance(0.25);  // the top of the first hop
    EXPECT_NEAR(node->position().y, 150, 1e-3);
    harness.advance(0.25);  // landed between the hops
    EXPECT_NEAR(node->position().y, 100, 1e-3);
}

// --- Easing shapes ---------------------------------------------------------------------

struct EasingCase {
    const char* name;
    double (*curve)(double);
    bool overshootsEnd;     // goes past 1 before settling
    bool undershootsStart;  // dips below 0 first
};

TEST(Easing, CurvesAreExactAtBothEndsAndOvershootWhereTheyShould) {
    const EasingCase cases[] = {
        {"elasticOut", [](double t) { return easing::elasticOut(t, 0.3); }, true, false},
        {"elasticIn", [](double t) { return easing::elasticIn(t, 0.3); }, false, true},
        {"backOut", easing::backOut, true, false},
        {"backIn", easing::backIn, false, true},
    };
    for (const EasingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.curve(0), 0);
        EXPECT_EQ(c.curve(1), 1);
        // Starting at 0 and 1 keeps the seeds from meeting either strict test below; only a
        // sampled value can go above 1 or under 0.
        double highest = 0, lowest = 1;
        for (int i = 1; i < 1000; ++i) {
            highest = std::max(highest, c.curve(i / 1000.0));
            lowest = std::min(lowest, c.curve(i / 1000.0));
        }
        // Both directions are checked: a curve that overshoots without its flag set fails just as
        // one that should and does not.
        EXPECT_EQ(highest > 1, c.overshootsEnd) << "highest " << highest;
        EXPECT_EQ(lowest < 0, c.undershootsStart) << "lowest " << lowest;
    }
}

TEST(Easing, ElasticPeriodSetsTheWobble) {
    // A longer period swings fewer times: count the crossings of the end value.
    auto crossings = [](double period) {
        int count = 0;
        // Zero counts as not below, so the first sample under the end value adds one crossing; it
        // does so for both periods and leaves the comparison unchanged.
        double previous = 0;
        for (int i = 1; i <= 2000; ++i) {
            double value = easing::elasticOut(i / 2000.0, period) - 1;
            if ((previous < 0) != (value < 0)) ++count;
            previous = value;
        }
        return count;
    };
    EXPECT_GT(crossings(0.3), crossings(0.5));
}

// --- The looping presets ---------------------------------------------------------------

TEST_F(ActionFixture, RepeatForeverBobKeepsItsRhythmWithoutDrift) {
    // Up 20 points in 0.5 s, back in 0.5 s, forever.
    node->runAction(RepeatForever::create(Sequence::create(
        {MoveTo::create(0.5, Point(100, 120)), MoveTo::create(0.5, Point(100, 100))})));
    harness.advance(0.5);
    EXPECT_EQ(node->position(), Point(100, 120));
    harness.advance(0.5);
    EXPECT_EQ(node->position(), Point(100, 100));
    // 99.5 s on top of the first 1 s makes 100.5: a hundred full rounds and half of the next,
    // which is the top of the bob. Losing one frame a round would put it 100 frames late.
    harness.advance(99.5);
    EXPECT_NEAR(node->position().y, 120, 1e-3) << "the loop drifted over 100 rounds";
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionFixture, RepeatForeverPullsAMovedNodeBackToItsLine) {
    node->runAction(RepeatForever::create(Sequence::create(
        {MoveTo::create(0.5, Point(120, 100)), MoveTo::create(0.5, Point(100, 100))})));
    harness.advance(0.25);
    node->setPosition(500, 500);
    harness.advance(0.25);
    // The move must lead to its own target and not to an offset from wherever the node was put:
    // adding the remaining 10 points would give (510, 500).
    EXPECT_EQ(node->position(), Point(120, 100));
}

TEST_F(ActionFixture, TenTimesToFroEndsAtItsStartAfterTenSeconds) {
    node->runAction(Repeat::create(Sequence::create({MoveTo::create(0.5, Point(120, 100)),
                                                     MoveTo::create(0.5, Point(100, 100))}),
                                   10));
    // Ten rounds of 1 s: at 9.5 s the first half of the tenth is done, so the node is at the far
    // end with the action still running.
    harness.advance(9.5);
    EXPECT_EQ(node->position(), Point(120, 100));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    harness.advance(0.5);
    EXPECT_EQ(node->position(), Point(100, 100));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    harness.advance(1.0);
    EXPECT_EQ(node->position(), Point(100, 100));
}

TEST_F(ActionFixture, RockUsesOneRotateObjectTwiceWithItsReverses) {
    RotateBy* rock = RotateBy::create(0.7, 10);
    RotateBy* back = rock->reverse();
    // The same two objects fill four places, so each must take a fresh start angle every time its
    // turn comes: +10, -10, -10, +10 gives 10, 0, -10, 0.
    node->runAction(RepeatForever::create(Sequence::create({rock, back, back, rock})));
    const float expected[] = {10, 0, -10, 0, 10, 0, -10, 0};
    for (float degrees : expected) {
        harness.advance(0.7);
        EXPECT_NEAR(node->rotation(), degrees, 1e-3);
    }
}

TEST_F(ActionFixture, ScalePulseFirstGoesToScaleAThenToScaleB) {
    // At rest scale 1 the first leg (to 1.0) holds still, then the node shrinks to 0.95.
    node->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.7, 1.0f), ScaleTo::create(0.7, 0.95f)})));
    harness.advance(0.35);
    EXPECT_EQ(node->scale(), 1.0f);
    harness.advance(0.35 + 0.7);
    EXPECT_EQ(node->scale(), 0.95f);
}

TEST_F(ActionFixture, JumpPresetHopsInPlace) {
    node->runAction(
        RepeatForever::create(Sequence::create({JumpTo::create(0.5, Point(100, 100), 30, 1),
                                                JumpTo::create(0.5, Point(100, 100), 30, 1)})));
    harness.advance(0.25);
    EXPECT_NEAR(node->position().y, 130, 1e-3);
    harness.advance(0.25);
    EXPECT_EQ(node->position(), Point(100, 100));
}

TEST_F(ActionFixture, ReversesUndoTheirAction) {
    // The moves go (100, 100), (130, 140), (100, 100) and the scales 1, 2, 1; 2 and its inverse
    // are exact in binary, which allows the equality checks.
    node->runAction(Sequence::create(
        {MoveBy::create(0.2, Point(30, 40)), MoveBy::create(0.2, Point(30, 40))->reverse(),
         ScaleBy::create(0.2, 2.0f), ScaleBy::create(0.2, 2.0f)->reverse()}));
    harness.advance(0.8);
    EXPECT_EQ(node->position(), Point(100, 100));
    EXPECT_EQ(node->scale(), 1.0f);
}

TEST(ActionReverse, ActionsWithoutAReverseGiveNull) {
    HeadlessHarness harness;
    // MoveTo is given only its target, so there is nothing to turn round before it has run;
    // callers must be ready for null.
    EXPECT_EQ(MoveTo::create(1, Point())->reverse(), nullptr);
    // One part without a reverse is enough to leave the whole sequence without one, even though
    // the other part is a MoveBy.
    EXPECT_EQ(Sequence::create({MoveBy::create(1, Point()), MoveTo::create(1, Point())})->reverse(),
              nullptr);
}

}  // namespace
