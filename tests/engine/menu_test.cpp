// Menus: taps activate items when they begin and end on them, enabled flags, selected and
// disabled pictures, priorities against other handlers, and call-backs that tear the menu
// down.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessHarness.h"

using namespace engine;
using plumcrest::headless::HeadlessHarness;

namespace {

// An empty node with just a size is enough here, since the tests look at a picture's size and
// visibility and never at pixels.
Node* picture(float width, float height) {
    Node* node = Node::create();
    node->setContentSize(Size(width, height));
    return node;
}

// A layer with one menu holding two 100×50 items centred at (200, 200) and (400, 200).
class MenuLayer : public Layer {
public:
    static MenuLayer* create() { return createAutoreleased<MenuLayer>(); }
    bool init() override {
        if (!Layer::init()) return false;
        // The left item binds a target and a member function, the right one a lambda, so both ways
        // of giving a callback are used by the tests. The three nodes are the normal, selected and
        // disabled pictures, in that order, and must be separate nodes for their visibility to be
        // told apart.
        left = MenuItemSprite::create(picture(100, 50), picture(100, 50), picture(100, 50), this,
                                      &MenuLayer::onLeft);
        right = MenuItem::create([this](MenuItem* sender) {
            taps.push_back("right");
            lastSender = sender;
        });
        // This item has no picture to take a size from, so without an explicit size it would have
        // no area to tap.
        right->setContentSize(Size(100, 50));
        left->setPosition(200, 200);
        right->setPosition(400, 200);
        menu = Menu::create({left, right});
        addChild(menu);
        return true;
    }
    void onLeft(Ref* sender) {
        taps.push_back("left");
        lastSender = sender;
    }
    // Plain pointers for the tests to reach into the tree. They own nothing, so they are good only
    // while the items stay in the menu.
    MenuItemSprite* left = nullptr;
    MenuItem* right = nullptr;
    Menu* menu = nullptr;
    Ref* lastSender = nullptr;
    std::vector<std::string> taps;
};

// The scene must be running before a test taps, because the menu hears touches only while it is in
// a running scene. The layer pointer does not own the layer, so a test that removes it must be
// careful about reading it later.
struct MenuFixture : ::testing::Test {
    HeadlessHarness harness;
    MenuLayer* layer = nullptr;
    void SetUp() override {
        Scene* scene = Scene::create();
        layer = MenuLayer::create();
        scene->addChild(layer);
        harness.runScene(scene);
    }
};

TEST_F(MenuFixture, ATapOnAnItemCallsItsCallbackWithTheItem) {
    harness.tapAt(Point(200, 200));
    // This point is 10 off the centre, within the item's y range of 175 to 225. As the second tap,
    // it is the one that lastSender has to reflect.
    harness.tapAt(Point(400, 210));
    EXPECT_EQ(layer->taps, (std::vector<std::string>{"left", "right"}));
    EXPECT_EQ(layer->lastSender, layer->right);
}

TEST_F(MenuFixture, TheItemRectangleHasEdgesInclusiveAndNothingOutside) {
    struct Case {
        Point point;
        bool hits;
    };
    // The left item covers x 150 to 250 and y 175 to 225. Its two opposite corners hit, x 149 and
    // y 226 miss by one, (300, 200) falls in the gap between the items, and (350, 175) is a corner
    // of the right item.
    const Case cases[] = {{{150, 175}, true},  {{250, 225}, true},  {{149, 200}, false},
                          {{200, 226}, false}, {{300, 200}, false}, {{350, 175}, true}};
    for (const Case& c : cases) {
        // Without this, a hit from an earlier case would make a later miss look like a hit.
        layer->taps.clear();
        harness.tapAt(c.point);
        EXPECT_EQ(!layer->taps.empty(), c.hits) << "at " << c.point.x << ", " << c.point.y;
    }
}

TEST_F(MenuFixture, ScaledAndRotatedItemsTakeTapsWhereTheyAreDrawn) {
    layer->left->setScale(2);
    // At scale 2 the item covers x 100 to 300 and y 150 to 250 around its centre. Unscaled it
    // would end at x 250 and y 225.
    harness.tapAt(Point(290, 240));  // inside only because of the scale
    EXPECT_EQ(layer->taps.size(), 1u);
    // The scale has to go back first: the doubled item reaches y 250 as well and would take the
    // next tap even if rotation were ignored.
    layer->left->setScale(1);
    layer->left->setRotation(90);  // now 50 wide and 100 tall
    harness.tapAt(Point(200, 245));
    EXPECT_EQ(layer->taps.size(), 2u);
}

TEST_F(MenuFixture, ATouchThatEndsOffTheItemDoesNotActivateIt) {
    harness.dragAt(Point(200, 200), Point(600, 600), 0.2);
    EXPECT_TRUE(layer->taps.empty());
}

TEST_F(MenuFixture, ATouchThatSlidesOntoAnotherItemActivatesThatOne) {
    // The item under the finger when it lifts is the one activated, so the left item, where the
    // touch began, must not be called.
    harness.dragAt(Point(200, 200), Point(400, 200), 0.2);
    EXPECT_EQ(layer->taps, (std::vector<std::string>{"right"}));
}

TEST_F(MenuFixture, DisabledItemsAndMenusIgnoreTaps) {
    layer->left->setEnabled(false);
    harness.tapAt(Point(200, 200));
    layer->menu->setEnabled(false);
    // The right item itself is still enabled, so this tap tests the menu's flag alone.
    harness.tapAt(Point(400, 200));
    EXPECT_TRUE(layer->taps.empty());
    layer->menu->setEnabled(true);
    harness.tapAt(Point(400, 200));
    EXPECT_EQ(layer->taps.size(), 1u);
}

TEST_F(MenuFixture, InvisibleItemsAndMenusUnderInvisibleParentsIgnoreTaps) {
    layer->right->setVisible(false);
    harness.tapAt(Point(400, 200));
    // Showing the item again leaves the hidden layer, two levels up, as the sole reason for the
    // next tap to be ignored.
    layer->right->setVisible(true);
    layer->setVisible(false);
    harness.tapAt(Point(400, 200));
    EXPECT_TRUE(layer->taps.empty());
}

TEST_F(MenuFixture, ASwallowingHandlerOfHigherPriorityStarvesTheMenu) {
    struct Blocker : TargetedTouchDelegate {
        bool touchBegan(Touch*) override { return true; }
    } blocker;
    TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
    // Lower values are asked first, so a value next to INT_MIN comes ahead of the menu. The last
    // argument makes the claim swallow the touch.
    dispatcher.addTargetedDelegate(&blocker, INT_MIN + 1, true);
    harness.tapAt(Point(200, 200));
    EXPECT_TRUE(layer->taps.empty());
    // The blocker is a local object and must leave the dispatcher before it goes out of scope. The
    // tap that follows shows that nothing else was holding the menu back.
    dispatcher.removeDelegate(&blocker);
    harness.tapAt(Point(200, 200));
    EXPECT_EQ(layer->taps.size(), 1u);
}

TEST_F(MenuFixture, AMenuGivenAHigherPriorityThanAnotherTakesTheTapFirst) {
    Menu* front = Menu::create();
    MenuItem* cover = MenuItem::create([this](MenuItem*) { layer->taps.push_back("cover"); });
    // The cover lies over the left item too, so the order of the two menus decides who gets the
    // tap.
    cover->setContentSize(Size(1000, 1000));
    cover->setPosition(200, 200);
    front->addChild(cover);
    front->setHandlerPriority(Menu::kDefaultTouchPriority - 1);
    layer->addChild(front);
    harness.tapAt(Point(200, 200));
    EXPECT_EQ(layer->taps, (std::vector<std::string>{"cover"}));
}

TEST_F(MenuFixture, MenusSwallowTheirTapsButNotTheOthers) {
    struct SceneLayer : Layer {
        int began = 0;
        void touchesBegan(const TouchSet&) override { ++began; }
    };
    RefPtr<SceneLayer> touchLayer = createAutoreleased<SceneLayer>();
    touchLayer->setTouchEnabled(true);
    layer->addChild(touchLayer.get());
    harness.tapAt(Point(200, 200));
    // The layer is a standard handler, which is served after the targeted menu, so a swallowed tap
    // never gets to it. The tap at (800, 600) misses both items, the menu does not claim it, and
    // the count goes to 1.
    EXPECT_EQ(touchLayer->began, 0) << "the layer saw a tap the menu took";
    harness.tapAt(Point(800, 600));
    EXPECT_EQ(touchLayer->began, 1);
}

TEST_F(MenuFixture, SelectedAndDisabledPicturesShowAtTheRightTimes) {
    MenuItemSprite* item = layer->left;
    Node* normal = item->normalImage();
    Node* selected = item->selectedImage();
    Node* disabled = item->disabledImage();
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(selected->isVisible());
    // Press and release are sent separately so that the selected state can be checked while the
    // finger is down.
    harness.touchDown(harness.toWindow(Point(200, 200)));
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(selected->isVisible());
    EXPECT_FALSE(normal->isVisible());
    harness.touchUp(harness.toWindow(Point(200, 200)));
    EXPECT_TRUE(normal->isVisible());
    item->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(normal->isVisible());
}

TEST_F(MenuFixture, OneNodeAsBothNormalAndSelectedPictureStaysShown) {
    Node* both = picture(30, 30);
    // Hiding the normal picture on selection would hide the selected one too when they are the
    // same node. It must also be added as a child once, hence the count of 1.
    MenuItemSprite* item = MenuItemSprite::create(both, both);
    EXPECT_EQ(item->childrenCount(), 1u);
    item->selected();
    EXPECT_TRUE(both->isVisible());
    item->unselected();
    EXPECT_TRUE(both->isVisible());
    EXPECT_EQ(item->contentSize(), Size(30, 30));
}

TEST_F(MenuFixture, ACallbackThatRemovesTheWholeLayerIsSafe) {
    layer->right->setCallback([this](MenuItem*) { layer->removeFromParent(); });
    harness.tapAt(Point(400, 200));
    // The check goes through the running scene, because the callback has removed the layer and its
    // pointer may no longer be good. The second tap would reach any handler left registered by the
    // removed menu.
    EXPECT_EQ(harness.runningScene()->childrenCount(), 0u);
    harness.tapAt(Point(400, 200));
}

TEST_F(MenuFixture, ACallbackThatReplacesTheSceneRunsOnce) {
    int calls = 0;
    layer->right->setCallback([&calls](MenuItem*) {
        ++calls;
        Director::shared().replaceScene(Scene::create());
    });
    harness.tapAt(Point(400, 200));
    // The new scene is empty, so a second call could come only from the old menu still listening.
    harness.tapAt(Point(400, 200));
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuFixture, AFingerLiftedDuringATransitionLeavesNoMenuStuck) {
    // The menu lives on in the notification node, across the change of scene.
    RefPtr<MenuLayer> overlay = MenuLayer::create();
    // The fixture's layer has items at the same points and would compete with the overlay for
    // these touches.
    layer->removeFromParent();
    harness.director().setNotificationNode(overlay.get());
    // The test calls onEnter itself to start the overlay's menu listening, and pairs it with
    // onExit at the end.
    overlay->onEnter();
    harness.touchDown(harness.toWindow(Point(200, 200)));
    harness.director().replaceScene(TransitionFade::create(0.5, Scene::create()));
    // This frame lets the transition begin while the finger is down, so the release below arrives
    // in the middle of it.
    harness.step();
    harness.touchUp(harness.toWindow(Point(200, 200)));
    harness.advance(0.5);
    EXPECT_TRUE(overlay->taps.empty()) << "a cancelled touch activated an item";
    EXPECT_FALSE(overlay->left->isSelected());
    // A menu still tracking the lost touch would not take this new one.
    harness.tapAt(Point(400, 200));
    EXPECT_EQ(overlay->taps, (std::vector<std::string>{"right"}));
    overlay->onExit();
}

TEST_F(MenuFixture, MenusCreatedFromAnArrayTakeOnlyItems) {
    Array* items = Array::create();
    items->addObject(MenuItem::create());
    items->addObject(Node::create());
    items->addObject(MenuItem::create());
    // The plain node in the middle is skipped, leaving two of the three entries as children.
    Menu* menu = Menu::createWithArray(items);
    EXPECT_EQ(menu->childrenCount(), 2u);
}

}  // namespace
