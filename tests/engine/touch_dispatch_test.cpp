// Touch dispatch: window to GL points, priorities, swallowing, claimed touches, and
// handlers that change the handler list while a touch is being delivered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessHarness.h"

using namespace engine;
using plumcrest::headless::HeadlessHarness;

namespace {

using Log = std::vector<std::string>;

// A targeted handler that logs every call with its name and claims when told to.
struct Targeted : TargetedTouchDelegate {
    // Handlers in a test share one log, so its entries show the order of calls between handlers as
    // well as within one.
    std::string name;
    Log* log;
    bool claims = true;
    std::function<void()> onBegan;
    Targeted(std::string n, Log* l, bool c = true) : name(std::move(n)), log(l), claims(c) {}
    bool touchBegan(Touch*) override {
        log->push_back(name + ".began");
        // The hook runs after the entry is logged and before the claim is returned, which lets a
        // test change the handler list in the middle of a dispatch.
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(Touch*) override { log->push_back(name + ".moved"); }
    void touchEnded(Touch*) override { log->push_back(name + ".ended"); }
    void touchCancelled(Touch*) override { log->push_back(name + ".cancelled"); }
};

struct Standard : StandardTouchDelegate {
    std::string name;
    Log* log;
    // The set from the latest began call, kept so that a test can see which fingers were left
    // after targeted handlers swallowed theirs.
    TouchSet lastTouches;
    Standard(std::string n, Log* l) : name(std::move(n)), log(l) {}
    void touchesBegan(const TouchSet& t) override {
        log->push_back(name + ".began");
        lastTouches = t;
    }
    void touchesMoved(const TouchSet&) override { log->push_back(name + ".moved"); }
    void touchesEnded(const TouchSet&) override { log->push_back(name + ".ended"); }
};

struct DispatchFixture : ::testing::Test {
    // The log is declared before the harness so that it is destroyed after it. Layers in the
    // running scene hold a pointer to it.
    Log log;
    HeadlessHarness harness;
    TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
};

TEST_F(DispatchFixture, WindowPointsBecomeGlPointsWithTheOriginAtTheBottom) {
    struct Where : TargetedTouchDelegate {
        Point location, inView;
        bool touchBegan(Touch* t) override {
            // Window y runs down from the top and GL y runs up from the bottom. On a window 768
            // high, window y 700 becomes 768 - 700 = 68, while locationInView keeps 700.
            location = t->location();
            inView = t->locationInView();
            return false;
        }
    } where;
    dispatcher.addTargetedDelegate(&where, 0, false);
    harness.touchDown(Point(10, 700));
    EXPECT_EQ(where.location, Point(10, 68));
    EXPECT_EQ(where.inView, Point(10, 700));
    // The handler is a local object, so it has to be unregistered before the test returns. The
    // other tests here clear their handlers for the same reason.
    dispatcher.removeDelegate(&where);
}

struct PriorityCase {
    const char* name;
    std::vector<int> priorities;  // of handlers a, b, c, added in that order
    std::vector<bool> swallows;
    std::vector<bool> claims;
    // Just the began entries, since the log is compared before the finger is lifted.
    Log expectedBegan;
};

TEST_F(DispatchFixture, TargetedHandlersGoInPriorityOrderAndSwallowingStopsTheRest) {
    const PriorityCase cases[] = {
        {"lower value first",
         {5, -5, 0},
         {false, false, false},
         {true, true, true},
         {"b.began", "c.began", "a.began"}},
        {"equal priorities keep the order added",
         {1, 1, 1},
         {false, false, false},
         {true, true, true},
         {"a.began", "b.began", "c.began"}},
        {"a swallowing claim hides the touch from later handlers",
         {0, 1, 2},
         {false, true, false},
         {true, true, true},
         {"a.began", "b.began"}},
        {"swallowing only counts when the handler claims",
         {0, 1, 2},
         {true, true, true},
         {false, false, true},
         {"a.began", "b.began", "c.began"}},
    };
    for (const PriorityCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // New handlers are made for each case, with names matching their index in the vectors: a
        // is 0, b is 1, c is 2.
        Targeted a("a", &log, c.claims[0]), b("b", &log, c.claims[1]), cc("c", &log, c.claims[2]);
        dispatcher.addTargetedDelegate(&a, c.priorities[0], c.swallows[0]);
        dispatcher.addTargetedDelegate(&b, c.priorities[1], c.swallows[1]);
        dispatcher.addTargetedDelegate(&cc, c.priorities[2], c.swallows[2]);
        harness.touchDown(Point(1, 1));
        EXPECT_EQ(log, c.expectedBegan);
        // The finger is lifted before the handlers go, so that the next case starts with a new
        // touch instead of one still held.
        harness.touchUp(Point(1, 1));
        dispatcher.removeAllDelegates();
    }
}

TEST_F(DispatchFixture, TargetedHandlersComeBeforeStandardOnesWhateverTheirPriority) {
    Targeted targeted("targeted", &log, false);
    Standard standard("standard", &log);
    dispatcher.addStandardDelegate(&standard, -1000);
    // With one shared order the standard handler at -1000 would come first. The targeted one does
    // not claim, so its swallow flag has no effect and the standard handler still gets the touch.
    dispatcher.addTargetedDelegate(&targeted, 1000, true);
    harness.touchDown(Point(1, 1));
    EXPECT_EQ(log, (Log{"targeted.began", "standard.began"}));
    dispatcher.removeAllDelegates();
}

TEST_F(DispatchFixture, AClaimedTouchBringsItsMovesAndEndToTheClaimerOnly) {
    Targeted claimer("claimer", &log, true), other("other", &log, false);
    Standard standard("standard", &log);
    dispatcher.addTargetedDelegate(&claimer, 0, true);
    // This handler comes later in the order and is not even asked, because the claim before it
    // swallowed the touch. That is why it has no began entry.
    dispatcher.addTargetedDelegate(&other, 1, true);
    dispatcher.addStandardDelegate(&standard, 0);
    harness.touchDown(Point(5, 5));
    harness.touchMove(Point(6, 6));
    harness.touchUp(Point(7, 7));
    EXPECT_EQ(log, (Log{"claimer.began", "claimer.moved", "claimer.ended"}));
    dispatcher.removeAllDelegates();
}

TEST_F(DispatchFixture, ANonSwallowingClaimSharesTheTouchWithStandardHandlers) {
    Targeted watcher("watcher", &log, true);
    Standard standard("standard", &log);
    dispatcher.addTargetedDelegate(&watcher, 0, false);
    dispatcher.addStandardDelegate(&standard, 0);
    harness.touchDown(Point(5, 5));
    harness.touchUp(Point(5, 5));
    // In both phases the targeted handler is called before the standard one. Claiming without
    // swallowing takes nothing away from the standard handler.
    EXPECT_EQ(log, (Log{"watcher.began", "standard.began", "watcher.ended", "standard.ended"}));
    dispatcher.removeAllDelegates();
}

TEST_F(DispatchFixture, SwallowedFingersAreTakenOutOfTheStandardSet) {
    struct ClaimLeftHalf : TargetedTouchDelegate {
        bool touchBegan(Touch* t) override { return t->location().x < 512; }
    } left;
    Standard standard("standard", &log);
    dispatcher.addTargetedDelegate(&left, 0, true);
    dispatcher.addStandardDelegate(&standard, 0);
    // The dispatcher is called directly to deliver two fingers in one call. Finger 1 at x 100 is
    // claimed and swallowed, finger 2 at x 900 is not, so the standard set holds finger 2 alone.
    dispatcher.touchesBegan({{1, Point(100, 100)}, {2, Point(900, 100)}});
    // A fatal check, since the next line reads the first element.
    ASSERT_EQ(standard.lastTouches.size(), 1u);
    EXPECT_EQ(standard.lastTouches[0]->id(), 2);
    dispatcher.removeAllDelegates();
}

TEST_F(DispatchFixture, AHandlerRemovedDuringADispatchGetsNoMoreCalls) {
    Targeted first("first", &log, false), second("second", &log, true);
    // The second handler is due next for this same touch when it is removed. The dispatcher must
    // notice that during the pass, or it would call a handler that has already been taken out.
    first.onBegan = [&] { dispatcher.removeDelegate(&second); };
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(&second, 1, false);
    harness.touchDown(Point(1, 1));
    harness.touchUp(Point(1, 1));
    EXPECT_EQ(log, (Log{"first.began"}));
    dispatcher.removeAllDelegates();
}

TEST_F(DispatchFixture, AHandlerAddedDuringADispatchJoinsFromTheNextTouch) {
    Targeted first("first", &log, false), late("late", &log, false);
    // At priority -1 the new handler sorts ahead of the one now running. It must still miss this
    // touch and neither be called late nor shift the pass so that the first handler runs twice.
    first.onBegan = [&] { dispatcher.addTargetedDelegate(&late, -1, false); };
    dispatcher.addTargetedDelegate(&first, 0, false);
    harness.touchDown(Point(1, 1));
    EXPECT_EQ(log, (Log{"first.began"}));
    harness.touchUp(Point(1, 1));
    // With the hook left in place, the next touch would try to add the same handler again.
    first.onBegan = nullptr;
    log.clear();
    // A different finger id makes this a new touch, and now the added handler comes first by its
    // priority.
    harness.touchDown(Point(1, 1), 1);
    EXPECT_EQ(log, (Log{"late.began", "first.began"}));
    dispatcher.removeAllDelegates();
}

TEST_F(DispatchFixture, AHandlerMayRemoveItselfWhileHandlingATouch) {
    struct SelfRemoving : TargetedTouchDelegate {
        TouchDispatcher* dispatcher;
        int calls = 0;
        bool touchBegan(Touch*) override {
            ++calls;
            dispatcher->removeDelegate(this);
            // The handler claims the touch after removing itself. The claim must not bring it
            // back: the release and the second press find it gone, and the count stays at 1.
            return true;
        }
    } self;
    self.dispatcher = &dispatcher;
    dispatcher.addTargetedDelegate(&self, 0, true);
    harness.touchDown(Point(1, 1));
    harness.touchUp(Point(1, 1));
    harness.touchDown(Point(1, 1));
    EXPECT_EQ(self.calls, 1);
    // No clean-up follows, because the handler has already unregistered itself.
    EXPECT_FALSE(dispatcher.isRegistered(&self));
}

TEST_F(DispatchFixture, CancelOtherClaimsTakesTheTouchAway) {
    Targeted keeper("keeper", &log, true), menu("menu", &log, true);
    // The keeper claims without swallowing, so the menu after it can claim the same touch and
    // there are two claims to choose between.
    dispatcher.addTargetedDelegate(&keeper, 0, false);
    dispatcher.addTargetedDelegate(&menu, 1, true);
    struct Grab : TargetedTouchDelegate {
        TouchDispatcher* dispatcher;
        TargetedTouchDelegate* keeper;
        bool touchBegan(Touch*) override { return true; }
        // Called while the move is being delivered: the touch is taken from its claimers except
        // the keeper.
        void touchMoved(Touch* t) override { dispatcher->cancelOtherClaims(t, keeper); }
    } grab;
    grab.dispatcher = &dispatcher;
    grab.keeper = &keeper;
    // At priority -1 this handler gets the move before the other two. The menu is cancelled from
    // inside that call, so its cancelled entry comes ahead of keeper.moved, and it sees neither
    // the move nor the end.
    dispatcher.addTargetedDelegate(&grab, -1, false);
    harness.touchDown(Point(1, 1));
    harness.touchMove(Point(50, 1));
    harness.touchUp(Point(50, 1));
    EXPECT_EQ(
        log, (Log{"keeper.began", "menu.began", "menu.cancelled", "keeper.moved", "keeper.ended"}));
    dispatcher.removeAllDelegates();
}

TEST_F(DispatchFixture, MovesOfUnknownFingersAreIgnored) {
    Standard standard("standard", &log);
    dispatcher.addStandardDelegate(&standard, 0);
    // Finger 9 never went down, so there is no touch to update. Its move and its release must be
    // dropped without creating one.
    harness.touchMove(Point(1, 1), 9);
    harness.touchUp(Point(1, 1), 9);
    EXPECT_TRUE(log.empty());
    dispatcher.removeAllDelegates();
}

// --- Layers ----------------------------------------------------------------------------

class TouchLayer : public Layer {
public:
    // The log is set after construction, so the layer must get no touch or key before this
    // returns.
    static TouchLayer* create(Log* log) {
        TouchLayer* layer = createAutoreleased<TouchLayer>();
        layer->log = log;
        return layer;
    }
    Log* log = nullptr;
    // The standard and the targeted call write different entries, so the log tells which way the
    // layer was registered.
    void touchesBegan(const TouchSet&) override { log->push_back("layer.began"); }
    void touchesEnded(const TouchSet&) override { log->push_back("layer.ended"); }
    bool touchBegan(Touch*) override {
        log->push_back("layer.targeted");
        return true;
    }
    void keyBackClicked() override { log->push_back("back"); }
    void keyMenuClicked() override { log->push_back("menu"); }
};

TEST_F(DispatchFixture, ALayerTakesTouchesOnlyWhileEnabledAndRunning) {
    Scene* scene = Scene::create();
    harness.runScene(scene);
    // The layer is in no scene yet, so this reference keeps it alive over the frames that run
    // before it is added.
    RefPtr<TouchLayer> layer = TouchLayer::create(&log);
    // Enabling touches outside a running scene only records the wish. The layer starts listening
    // when it enters the scene, as the second tap shows.
    layer->setTouchEnabled(true);
    harness.tap(Point(1, 1));
    EXPECT_TRUE(log.empty()) << "a layer outside the scene got a touch";
    scene->addChild(layer.get());
    harness.tap(Point(1, 1));
    EXPECT_EQ(log, (Log{"layer.began", "layer.ended"}));
    layer->setTouchEnabled(false);
    harness.tap(Point(1, 1));
    // The size is still 2 from the tap before, so switching touches off while running takes effect
    // at once.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DispatchFixture, OneByOneModeMakesALayerATargetedHandler) {
    Scene* scene = Scene::create();
    TouchLayer* layer = TouchLayer::create(&log);
    // The mode is chosen before touches are enabled and before the layer enters the scene, so it
    // registers as a targeted handler from the start.
    layer->setTouchMode(TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    harness.runScene(scene);
    harness.tap(Point(1, 1));
    // One entry shows two things: the layer was not also registered as a standard handler, and the
    // release of a claimed touch goes to touchEnded, which this class does not override.
    EXPECT_EQ(log, (Log{"layer.targeted"}));
}

TEST_F(DispatchFixture, BackAndMenuKeysReachKeypadEnabledLayersOnce) {
    Scene* scene = Scene::create();
    TouchLayer* layer = TouchLayer::create(&log);
    layer->setKeypadEnabled(true);
    // Enabling twice must not register twice, or a press would be logged two times.
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    harness.runScene(scene);
    harness.pressBack();
    harness.pressMenu();
    EXPECT_EQ(log, (Log{"back", "menu"}));
    layer->removeFromParent();
    harness.pressBack();
    EXPECT_EQ(log.size(), 2u) << "a removed layer still heard the back key";
}

TEST_F(DispatchFixture, AClaimedPressReachesNoLaterHandlerAndTheNextPressReachesAll) {
    struct Handler : engine::KeypadDelegate {
        Handler(Log* log, const char* name, bool claims) : log(log), name(name), claims(claims) {}
        Log* log;
        const char* name;
        bool claims;
        void keyBackClicked() override {
            log->push_back(name);
            // The claim is made from inside the handler, while the press is being delivered, and
            // stops it from going on to handlers added later.
            if (claims) engine::Director::shared().keypadDispatcher().claimPress();
        }
    };
    Handler first(&log, "first", true);
    Handler second(&log, "second", false);
    engine::KeypadDispatcher& keys = engine::Director::shared().keypadDispatcher();
    keys.addDelegate(&first);
    keys.addDelegate(&second);
    // The first press is claimed and logs "first" alone. With the claim switched off, the second
    // press reaches both handlers, which also shows that a claim does not carry over to the next
    // press.
    keys.dispatchBack();
    first.claims = false;
    keys.dispatchBack();
    keys.claimPress();  // outside a press: claims nothing
    // The third press reaches both handlers again. Had the claim made between presses been
    // remembered, "second" would be missing from the end of the log.
    keys.dispatchBack();
    keys.removeDelegate(&first);
    keys.removeDelegate(&second);
    EXPECT_EQ(log, (Log{"first", "first", "second", "first", "second"}));
}

TEST_F(DispatchFixture, ALayerDestroyedWhileRegisteredLeavesNoHandlerBehind) {
    Scene* scene = Scene::create();
    harness.runScene(scene);
    TouchLayer* layer = TouchLayer::create(&log);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    layer->removeFromParent();  // the drain of the next frame frees it
    // The layer has to be destroyed before the tap. An entry left in the dispatcher would then
    // point to a freed object, and the tap would call into it. From here on the layer pointer must
    // not be used.
    harness.step();
    harness.tap(Point(1, 1));
    EXPECT_TRUE(log.empty());
}

}  // namespace
