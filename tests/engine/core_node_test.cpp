// Node geometry and drawing order as the game relies on them: bounding boxes under anchor,
// scale and rotation, conversions between spaces, and the order children are drawn in.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessHarness.h"

using namespace engine;
using plumcrest::headless::HeadlessHarness;

namespace {

// Sine and cosine leave tiny errors in turned boxes, so each field gets a tolerance instead of one
// equality check.
void expectRectNear(const Rect& actual, const Rect& expected) {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.origin.x, expected.origin.x, kTolerance);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, kTolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, kTolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, kTolerance);
}

struct BoundsCase {
    const char* name;
    Point anchor;
    float scaleX, scaleY, rotation;
    Rect expected;  // for a 100×40 node at (200, 100)
};

// The anchor is the point that sits at (200, 100) and that scaling and turning leave in place.
// Centred, the box starts at 200 - 50 = 150 and 100 - 20 = 80. A quarter turn about the centre
// swaps the sides to 40 by 100 and starts at (180, 50); about the lower-left corner the long side
// hangs down from y 100 to 0.
TEST(NodeBounds, BoundingBoxFollowsAnchorScaleAndRotation) {
    HeadlessHarness harness;
    const BoundsCase cases[] = {
        {"lower-left anchor", {0, 0}, 1, 1, 0, {200, 100, 100, 40}},
        {"centred", {0.5f, 0.5f}, 1, 1, 0, {150, 80, 100, 40}},
        {"top-right anchor", {1, 1}, 1, 1, 0, {100, 60, 100, 40}},
        {"scaled about the centre", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 90, 200, 20}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {180, 50, 40, 100}},
        {"quarter turn about a corner", {0, 0}, 1, 1, 90, {200, 0, 40, 100}},
        {"half turn", {0.5f, 0.5f}, 1, 1, 180, {150, 80, 100, 40}},
        {"mirrored by a negative scale", {0, 0}, -1, 1, 0, {100, 100, 100, 40}},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setContentSize(Size(100, 40));
        node->setPosition(200, 100);
        node->setAnchorPoint(c.anchor);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        // The size stays positive even for a mirrored node: scale -1 spans x from 100 to 200,
        // giving origin 100 and width 100.
        expectRectNear(node->boundingBox(), c.expected);
    }
}

TEST(NodeBounds, PositiveRotationTurnsClockwiseOnScreen) {
    HeadlessHarness harness;
    Node* node = Node::create();
    node->setContentSize(Size(100, 0));
    node->setRotation(90);
    // The node's +x axis points down the screen after a clockwise quarter turn.
    Point tip = node->convertToWorldSpace(Point(100, 0));
    EXPECT_NEAR(tip.x, 0, 1e-3);
    // A counter-clockwise turn would give +100 here.
    EXPECT_NEAR(tip.y, -100, 1e-3);
}

TEST(NodeSpaces, ConversionsRoundTripThroughNestedTransforms) {
    HeadlessHarness harness;
    Node* parent = Node::create();
    parent->setPosition(512, 384);
    parent->setScale(0.5f);
    parent->setRotation(30);
    Node* child = Node::create();
    child->setPosition(40, -20);
    child->setScaleX(3);
    parent->addChild(child);
    const Point world(700, 100);
    const Point local = child->convertToNodeSpace(world);
    const Point back = child->convertToWorldSpace(local);
    EXPECT_NEAR(back.x, world.x, 1e-2);
    EXPECT_NEAR(back.y, world.y, 1e-2);
}

TEST(NodeDrawing, NegativeZFirstThenTheNodeThenTheRestInInsertionOrderAmongEquals) {
    HeadlessHarness harness;
    Scene* scene = Scene::create();
    LayerColor* parent = LayerColor::create(Color4B{0, 0, 0, 255}, 10, 10);
    // The red value serves as a tag that can be read back from the draw list; the parent itself
    // has 0.
    auto colour = [](std::uint8_t tag) {
        return LayerColor::create(Color4B{tag, 0, 0, 255}, 1, 1);
    };
    // Tags 3 and 4 share z 1, so insertion order decides between them; the child at z -1 goes
    // before the parent and the one at z 0 after it.
    parent->addChild(colour(3), 1);
    parent->addChild(colour(1), -1);
    parent->addChild(colour(4), 1);
    parent->addChild(colour(2), 0);
    scene->addChild(parent);
    harness.runScene(scene);
    harness.step();
    std::vector<int> order;
    for (const DrawCommand& command : harness.director().lastDrawList().commands()) {
        order.push_back(command.corners[0].color.r);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 0, 2, 3, 4}));
}

TEST(NodeDrawing, ANodeLeftOutOfCapturesIsOnScreenButNotInACapturedList) {
    HeadlessHarness harness;
    Scene* scene = Scene::create();
    LayerColor* kept = LayerColor::create(Color4B{1, 0, 0, 255}, 10, 10);
    LayerColor* leftOut = LayerColor::create(Color4B{2, 0, 0, 255}, 10, 10);
    // This child is not marked itself, so it shows whether the parent's mark covers what is under
    // it.
    leftOut->addChild(LayerColor::create(Color4B{3, 0, 0, 255}, 1, 1));
    leftOut->setLeftOutOfCaptures(true);
    scene->addChild(kept);
    scene->addChild(leftOut);
    harness.runScene(scene);
    const auto reds = [&harness](bool forCapture) {
        DrawList list;
        // Set before the list is built, because the nodes are chosen while it is being filled.
        list.setForCapture(forCapture);
        harness.director().buildDrawList(list);
        std::vector<int> found;
        for (const DrawCommand& command : list.commands())
            found.push_back(command.corners[0].color.r);
        return found;
    };
    EXPECT_EQ(reds(false), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(reds(true), (std::vector<int>{1})) << "the node and its children stay out";
}

TEST(NodeDrawing, CascadedOpacityReachesTheQuadsOfChildren) {
    HeadlessHarness harness;
    Scene* scene = Scene::create();
    LayerColor* parent = LayerColor::create(Color4B{255, 255, 255, 255}, 10, 10);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    parent->addChild(LayerColor::create(Color4B{255, 255, 255, 255}, 5, 5));
    scene->addChild(parent);
    harness.runScene(scene);
    harness.step();
    const auto& commands = harness.director().lastDrawList().commands();
    ASSERT_EQ(commands.size(), 2u);
    // The child's own opacity is 255, so 128 can only come from the parent: 255 * 128 / 255.
    EXPECT_EQ(commands[1].corners[0].color.a, 128);
}

// Removes itself from its parent while being drawn and puts a new node in its place.
class SelfReplacing : public Node {
public:
    int visits = 0;
    void visit(DrawList& list, const AffineTransform& parentToWorld) override {
        ++visits;
        // Read before the removal, which cuts the link; the new node is added through this saved
        // pointer.
        Node* parent = this->parent();
        if (!parent) return;
        // The scene's hold on this node ends here, yet the visit goes on to use it, so whoever is
        // drawing must keep it alive until visit returns.
        removeFromParent();
        parent->addChild(LayerColor::create(Color4B{5, 5, 5, 255}, 1, 1), -2);
        Node::visit(list, parentToWorld);
    }
};

TEST(NodeDrawing, ANodeMayChangeTheTreeWhileItIsBeingDrawn) {
    HeadlessHarness harness;
    Scene* scene = Scene::create();
    scene->addChild(createAutoreleased<SelfReplacing>());
    scene->addChild(LayerColor::create(Color4B{9, 9, 9, 255}, 1, 1));
    harness.runScene(scene);
    // The first frame does the swap, the second draws the tree that results.
    harness.step();
    harness.step();
    // One child left and one came in, so the count is 2 again. The newcomer has z -2 and is drawn
    // first although it was added last.
    EXPECT_EQ(scene->childrenCount(), 2u);
    const auto& commands = harness.director().lastDrawList().commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].corners[0].color.r, 5) << "the new child was not drawn in z order";
    EXPECT_EQ(commands[1].corners[0].color.r, 9);
}

}  // namespace
