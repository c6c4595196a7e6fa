// Director basics: window size, the frame's order of work, drawing to a renderer only when
// asked, and notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessHarness.h"

using namespace engine;
using plumcrest::headless::HeadlessHarness;

namespace {

// Counts frames and remembers the last one's quads, as a window would draw them.
class CountingRenderer : public FrameRenderer {
public:
    explicit CountingRenderer(Size size) : size_(size) {}
    Size framePixelSize() const override { return size_; }
    void renderFrame(const DrawList& list, Color4B clear) override {
        ++frames;
        lastQuads = list.quadCount();
        lastClear = clear;
    }
    int frames = 0;
    std::size_t lastQuads = 0;
    Color4B lastClear;

private:
    Size size_;
};

TEST(Director, WindowSizeInPointsEqualsTheFrameSize) {
    HeadlessHarness harness(Size(800, 480));
    EXPECT_EQ(Director::shared().winSize(), Size(800, 480));
    // The y axis is turned over: a point at the top, y 0, becomes 480 in a window 480 high, and x
    // stays.
    EXPECT_EQ(Director::shared().convertToGL(Point(10, 0)), Point(10, 480));
}

TEST(Director, ARendererBringsItsFrameSize) {
    HeadlessHarness harness;
    CountingRenderer renderer(Size(1280, 800));
    Director::shared().setFrameRenderer(&renderer);
    // The harness starts at 1024 by 768; setting the renderer replaces that at once, with no frame
    // in between.
    EXPECT_EQ(Director::shared().winSize(), Size(1280, 800));
}

TEST(Director, SettingsKeepSensibleValues) {
    HeadlessHarness harness;
    Director& director = Director::shared();
    director.setContentScaleFactor(768.0f / 600);
    EXPECT_FLOAT_EQ(director.contentScaleFactor(), 1.28f);
    // Zero is ignored and the 1.28 from 768 / 600 stays.
    director.setContentScaleFactor(0);
    EXPECT_FLOAT_EQ(director.contentScaleFactor(), 1.28f) << "a zero scale would divide by zero";
    director.setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 30);
    director.setFrameSize(Size(0, 0));
    // An empty frame size is refused too, so the size from before the call is still in force.
    EXPECT_EQ(director.winSize(), Size(1024, 768));
}

TEST(Director, RunWithSceneEntersAtOnce) {
    HeadlessHarness harness;
    Scene* scene = Scene::create();
    harness.runScene(scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(harness.runningScene(), scene);
    // The scene takes the window size on entry, before any frame has run.
    EXPECT_EQ(scene->contentSize(), Size(1024, 768));
}

TEST(Director, EveryFrameIsDrawnUnlessDrawingOnlyWhenAsked) {
    HeadlessHarness harness;
    CountingRenderer renderer(Size(1024, 768));
    Director& director = Director::shared();
    director.setFrameRenderer(&renderer);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B{1, 1, 1, 255}));
    harness.runScene(scene);
    harness.advance(0.1);
    // 0.1 s is 6 frames at 60 a second, each drawn once; entering the scene draws none of its own.
    EXPECT_EQ(renderer.frames, 6);
    EXPECT_EQ(renderer.lastQuads, 1u);
    director.setDrawEveryFrame(false);
    harness.advance(0.1);
    EXPECT_EQ(renderer.frames, 6);
    director.requestDrawThisFrame();
    // Two steps for one request: the first draws and uses it up, the second draws nothing, so 6
    // becomes 7.
    harness.step();
    harness.step();
    EXPECT_EQ(renderer.frames, 7) << "a request draws exactly one frame";
}

class OrderNode : public Node {
public:
    std::vector<std::string>* log = nullptr;
    void update(float) override { log->push_back("update"); }
};

TEST(Director, AFrameRunsQueuedTasksBeforeTheScheduler) {
    // Declared before the harness so that it is destroyed after it; the node writes through a
    // pointer to this vector.
    std::vector<std::string> log;
    HeadlessHarness harness;
    Scene* scene = Scene::create();
    OrderNode* node = createAutoreleased<OrderNode>();
    node->log = &log;
    node->scheduleUpdate();
    scene->addChild(node);
    harness.runScene(scene);
    // Posted after the node was scheduled, yet expected first: the order comes from the frame and
    // not from who asked first.
    MainThreadQueue::shared().post([&log] { log.push_back("task"); });
    harness.step();
    EXPECT_EQ(log, (std::vector<std::string>{"task", "update"}));
}

TEST(Director, AutoreleasedObjectsNobodyKeptAreFreedAtTheEndOfTheFrame) {
    HeadlessHarness harness;
    harness.runScene(Scene::create());
    struct Watched : Node {
        bool* freed = nullptr;
        ~Watched() override { *freed = true; }
    };
    bool freed = false;
    // No parent and no retain, so the only hold on the object is the one that ends with the frame.
    createAutoreleased<Watched>()->freed = &freed;
    EXPECT_FALSE(freed);
    harness.step();
    EXPECT_TRUE(freed);
}

TEST(Notifications, ObserversHearTheirNameOnlyAndMayRemoveThemselves) {
    HeadlessHarness harness;
    NotificationCenter& center = NotificationCenter::shared();
    std::vector<std::string> heard;
    int owner = 0, other = 0;
    center.addObserver(&owner, "event_come_to_foreground", [&](Ref*) {
        heard.push_back("owner");
        // Removes an observer in the middle of a post; the later observer must still be called in
        // that same round.
        center.removeObserver(&owner, "event_come_to_foreground");
    });
    center.addObserver(&other, "event_come_to_foreground", [&](Ref*) { heard.push_back("other"); });
    center.addObserver(&other, "something_else", [&](Ref*) { heard.push_back("else"); });
    // The result is the number of observers called: both the first time, then only the one that
    // stayed.
    EXPECT_EQ(center.postNotification("event_come_to_foreground"), 2u);
    EXPECT_EQ(center.postNotification("event_come_to_foreground"), 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"owner", "other", "other"}));
    // Drops this owner's observers under every name, so the count for the second name falls to 0.
    center.removeAllObservers(&other);
    EXPECT_EQ(center.postNotification("something_else"), 0u);
}

TEST(Notifications, TheObjectPostedReachesTheObserver) {
    HeadlessHarness harness;
    struct Listener {
        Ref* received = nullptr;
        void heard(Ref* object) { received = object; }
    } listener;
    NotificationCenter::shared().addObserver(&listener, &Listener::heard, "ping");
    Node* payload = Node::create();
    NotificationCenter::shared().postNotification("ping", payload);
    EXPECT_EQ(listener.received, payload);
    // The listener is on the stack, so its observer must go before the function ends; a later post
    // would call into a dead object.
    NotificationCenter::shared().removeAllObservers(&listener);
}

}  // namespace
