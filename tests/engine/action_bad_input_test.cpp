// Actions used the awkward ways game code uses them: removing or stopping their own node
// from a call-back, running one action object twice, nodes that are not in a scene.
#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessHarness.h"

using namespace engine;
using plumcrest::headless::HeadlessHarness;

namespace {

// Runs actions on a scene node while the harness supplies the time, then checks what is left.
// Before each test the fixture puts one node in a new scene and makes that scene the running one.
// A test gives the node actions, moves time on with step() or advance(seconds), and reads the
// node's state, counters bumped by call-backs, or the shared action manager's total. The scene and
// node pointers own nothing, so objects that stay outside the scene are held in a RefPtr where a
// test still needs them after a frame.
struct CallbackFixture : ::testing::Test {
    HeadlessHarness harness;
    Scene* scene = nullptr;
    Node* node = nullptr;

    void SetUp() override {
        scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        harness.runScene(scene);
    }
};

TEST_F(CallbackFixture, ANodeRemovedFromItsOwnCallbackGoesAwayAndTheRestDoesNotRun) {
    int after = 0;
    Node* self = node;
    // The removal comes at about 0.1 s of the 0.5 s played, which leaves plenty of time for the
    // last call-back to run if the sequence were still going.
    node->runAction(Sequence::create({MoveBy::create(0.1, Point(10, 0)),
                                      CallFunc::create([self] { self->removeFromParent(); }),
                                      CallFunc::create([&after] { ++after; })}));
    harness.advance(0.5);
    EXPECT_EQ(scene->childrenCount(), 0u);
    EXPECT_EQ(after, 0) << "the sequence went on after its node was removed with cleanup";
    // The total covers the actions of all nodes, so zero means the manager has dropped the
    // sequence, not just paused it.
    EXPECT_EQ(Director::shared().actionManager().totalActionCount(), 0u);
}

TEST_F(CallbackFixture, RemoveSelfActionDoesTheSame) {
    node->runAction(Sequence::create({DelayTime::create(0.2), RemoveSelf::create()}));
    harness.advance(0.25);
    EXPECT_EQ(scene->childrenCount(), 0u);
}

TEST_F(CallbackFixture, StoppingAllActionsFromACallbackStopsTheOthersToo) {
    int later = 0;
    Node* self = node;
    // One action is added before the stopping sequence and one after it, so the stop is tried with
    // neighbours on both sides.
    node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    node->runAction(Sequence::create({CallFunc::create([self] { self->stopAllActions(); }),
                                      CallFunc::create([&later] { ++later; })}));
    node->runAction(MoveBy::create(1, Point(50, 0)));
    harness.advance(1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // A full second would bring x to 50, so anything less shows that the move was cut short.
    EXPECT_LT(node->position().x, 50) << "an action stopped mid-frame kept running";
}

TEST_F(CallbackFixture, ACallbackMayStartNewActionsOnItsNode) {
    Node* self = node;
    // The two half-second moves fill the 1.0 s exactly, so the second must start from the
    // call-back without losing time.
    node->runAction(Sequence::create({MoveTo::create(0.5, Point(10, 0)), CallFunc::create([self] {
                                          self->runAction(MoveTo::create(0.5, Point(10, 10)));
                                      })}));
    harness.advance(1.0);
    EXPECT_EQ(node->position(), Point(10, 10));
}

TEST_F(CallbackFixture, MemberCallbackCallsTheTargetsMethod) {
    struct Counter : Node {
        int calls = 0;
        Node* lastNode = nullptr;
        void bump() { ++calls; }
        void bumpWith(Node* n) {
            ++calls;
            lastNode = n;
        }
    };
    // The counter is in no scene, so this reference keeps it alive until the checks.
    RefPtr<Counter> counter = createAutoreleased<Counter>();
    node->runAction(Sequence::create({CallFunc::create(counter.get(), &Counter::bump),
                                      CallFunc::create(counter.get(), &Counter::bumpWith)}));
    harness.step();
    EXPECT_EQ(counter->calls, 2);
    // The method's argument is the node that runs the sequence, not the counter the method is
    // called on.
    EXPECT_EQ(counter->lastNode, node);
}

TEST_F(CallbackFixture, OneActionObjectRunOnTwoNodesMovesBoth) {
    Node* other = Node::create();
    scene->addChild(other);
    MoveTo* move = MoveTo::create(0.5, Point(40, 40));
    node->runAction(move);
    // The same object starts again while its first run is still under way, so the two runs must
    // not share a target node or a start position.
    other->runAction(move);
    harness.advance(0.5);
    EXPECT_EQ(node->position(), Point(40, 40));
    EXPECT_EQ(other->position(), Point(40, 40));
}

TEST_F(CallbackFixture, AFinishedActionObjectCanRunAgain) {
    // The reference keeps the action alive between its runs. MoveBy is relative, so the second run
    // must start from x = 5 to end at 10.
    RefPtr<MoveBy> move = MoveBy::create(0.2, Point(5, 0));
    node->runAction(move.get());
    harness.advance(0.2);
    node->runAction(move.get());
    harness.advance(0.2);
    EXPECT_EQ(node->position(), Point(10, 0));
}

TEST_F(CallbackFixture, ActionsOfANodeOutsideTheSceneWaitForIt) {
    RefPtr<Node> loose = Node::create();
    loose->runAction(MoveTo::create(0.5, Point(10, 10)));
    harness.advance(1);
    // The second played is twice the move's length, so an unmoved node shows that its time has not
    // begun to count.
    EXPECT_EQ(loose->position(), Point(0, 0));
    scene->addChild(loose.get());
    harness.advance(0.5);
    EXPECT_EQ(loose->position(), Point(10, 10));
}

TEST_F(CallbackFixture, ANodeDestroyedWithRunningActionsLeavesNothingBehind) {
    // No RefPtr here on purpose: the node must die with its action still running, and the pointer
    // must not be used after the step.
    Node* orphan = Node::create();
    orphan->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    harness.step();  // the drain frees it
    EXPECT_EQ(Director::shared().actionManager().totalActionCount(), 0u);
    // Playing on would tick any action still pointing at the destroyed node.
    harness.advance(1);
}

TEST_F(CallbackFixture, StoppingAnActionByTagLeavesTheOthers) {
    Action* spin = node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    // The tag is set after the action has started, and the lookup must still find it.
    spin->setTag(7);
    node->runAction(MoveBy::create(1, Point(10, 0)));
    EXPECT_EQ(node->actionByTag(7), spin);
    node->stopActionByTag(7);
    harness.advance(1);
    EXPECT_EQ(node->rotation(), 0);
    EXPECT_EQ(node->position(), Point(10, 0));
}

TEST_F(CallbackFixture, InstantActionsInARepeatAllRun) {
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&calls] { ++calls; }), 3));
    // Instant actions take no time, so all three rounds must fit in one step.
    harness.step();
    EXPECT_EQ(calls, 3);
}

TEST_F(CallbackFixture, ZeroTimesRepeatDoesNothing) {
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&calls] { ++calls; }), 0));
    harness.advance(0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// A node that shows frames, as a sprite does.
class FrameHolder : public Node, public FrameDisplay {
public:
    // Not an owning pointer: the test's own references keep the frames alive.
    Ref* shown = nullptr;
    Ref* displayedFrame() const override { return shown; }
    void setDisplayedFrame(Ref* frame) override { shown = frame; }
};

TEST_F(CallbackFixture, AnimateShowsEachFrameForItsTimeAndCanRestoreTheFirst) {
    RefPtr<FrameHolder> holder = createAutoreleased<FrameHolder>();
    scene->addChild(holder.get());
    RefPtr<Ref> original = Integer::create(0);
    // Plain Integers serve as frames because only their identity is compared, never a picture.
    std::vector<RefPtr<Ref>> frames = {Integer::create(1), Integer::create(2), Integer::create(3)};
    holder->shown = original.get();
    Animation* animation =
        Animation::create({frames[0].get(), frames[1].get(), frames[2].get()}, 0.1, 2);
    animation->setRestoreOriginalFrame(true);
    holder->runAction(Animate::create(animation));
    const Ref* expected[] = {frames[0].get(), frames[0].get(), frames[1].get(),
                             frames[2].get(), frames[0].get(), frames[1].get()};
    // Sampled in the middle of each 0.1 s slot (0.05, 0.15, ...), after the first frame.
    harness.step();
    EXPECT_EQ(holder->shown, expected[0]);
    for (int slot = 1; slot < 6; ++slot) {
        // The short first advance moves the samples to mid-slot: slot 2 is read at 0.15 s, showing
        // the second frame, and slot 5 at 0.45 s, showing it again in the second round.
        harness.advance(slot == 1 ? 0.05 : 0.1);
        EXPECT_EQ(holder->shown, expected[slot]) << "slot " << slot;
    }
    // This goes from 0.45 s to 0.65 s, just past the end at 0.6 s, when the original frame comes
    // back.
    harness.advance(0.2);
    EXPECT_EQ(holder->shown, original.get()) << "the original frame was not restored";
}

TEST_F(CallbackFixture, AnimateOnANodeThatCannotShowFramesOnlyWaits) {
    // The fixture's node is a plain Node without FrameDisplay, so the animation has nowhere to put
    // its frame but must still end after its 0.5 s.
    Animation* animation = Animation::create({Integer::create(1)}, 0.5);
    node->runAction(Animate::create(animation));
    harness.advance(0.5);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
