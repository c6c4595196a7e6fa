// The director runs the game: it owns the running scene, the scheduler, the action manager
// and the input dispatchers, and `step(dt)` runs exactly one frame: main-thread tasks,
// scheduler and actions, transitions and scene changes, the autorelease drain, drawing.
// It sits above the scene graph and the actions; nodes reach it as their NodeHost.
// Main thread only: the thread that first makes it is recorded as the main thread.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/DrawList.h"
#include "engine/scene/NodeHost.h"

namespace engine {

class ActionManager;
class FrameRenderer;
class KeypadDispatcher;
class Node;
class Scene;
class Scheduler;
class TouchDispatcher;
class TransitionScene;

class Director final : public NodeHost {
public:
    static constexpr double kDefaultAnimationIntervalSeconds = 1.0 / 60.0;
    static constexpr Size kDefaultFrameSize{1024, 768};

    // The one director; it lives until the process ends.
    static Director& shared();

    // --- View ------------------------------------------------------------------------
    // Not owned. With a renderer set, every drawn frame is handed to it.
    void setFrameRenderer(FrameRenderer* renderer);
    FrameRenderer* frameRenderer() const { return renderer_; }
    // The frame size in pixels; the window size in points equals it.
    void setFrameSize(Size pixels);
    Size frameSize() const { return frameSize_; }
    Size winSize() const override { return frameSize_; }
    Size winSizeInPixels() const { return frameSize_; }
    // The part of the plane the screen shows, in points (origin at the frame's lower left):
    // the frame, unless the host shows the frame on a screen of another shape, centred and
    // scaled to fit, and says here how far past the frame's edges the screen reaches.
    // Setting the frame size shows the frame alone again.
    void setVisibleFrame(Rect points) { visibleFrame_ = points; }
    Rect visibleFrame() const { return visibleFrame_; }
    // Window points (origin top-left, y down) to GL points (origin lower-left) and back.
    Point convertToGL(Point windowPoint) const;
    Point convertToUI(Point glPoint) const;
    // Pictures are divided by this to get their size in points.
    void setContentScaleFactor(float factor);
    float contentScaleFactor() const;
    void setAnimationInterval(double seconds);
    double animationInterval() const { return animationIntervalSeconds_; }
    void setClearColor(Color4B color) { clearColor_ = color; }
    Color4B clearColor() const { return clearColor_; }

    // --- Scenes ----------------------------------------------------------------------
    // Starts the first scene at once. With a scene already running it acts as replaceScene.
    void runWithScene(Scene* scene);
    // The switch happens in the next step(); replacing twice before then keeps the last.
    // `scene` may be a transition that wraps the new scene.
    void replaceScene(Scene* scene);
    // The scene that draws now: a transition while one runs.
    Scene* runningScene() const { return running_.get(); }
    // The scene that takes over at the next step, or null.
    Scene* nextScene() const { return next_.get(); }
    bool isSendCleanupToScene() const { return true; }

    // Drawn after the running scene every frame; retained. Null removes it.
    void setNotificationNode(Node* node);
    Node* notificationNode() const { return notificationNode_.get(); }

    // --- Running ---------------------------------------------------------------------
    // While paused, steps still drain tasks, dispatch input and draw, but time stands still
    // for schedules and actions.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Ends the game: the scenes leave at the next step; the loop should stop (hasEnded()).
    void end();
    bool hasEnded() const { return ended_; }

    // Runs one frame of `deltaSeconds`.
    void step(double deltaSeconds);
    // Seconds of game time stepped so far (paused frames do not count).
    double totalSeconds() const { return totalSeconds_; }
    unsigned long long frameCount() const { return frameCount_; }

    // Drawing every frame is the default. When off, only frames asked for with
    // requestDrawThisFrame() reach the renderer (the tree is still visited every frame, so
    // visit-time behaviour does not change).
    void setDrawEveryFrame(bool drawEveryFrame) { drawEveryFrame_ = drawEveryFrame; }
    bool isDrawEveryFrame() const { return drawEveryFrame_; }
    void requestDrawThisFrame() { drawRequested_ = true; }
    // Fills `list` with the running scene (or transition) and the notification node.
    void buildDrawList(DrawList& list);
    // The list built in the last step.
    const DrawList& lastDrawList() const { return drawList_; }

    // --- Parts -----------------------------------------------------------------------
    // What the nodes reach through NodeHost, the scene graph's view of the director.
    Scheduler& scheduler() override { return *scheduler_; }
    ActionManager& actionManager() { return *actionManager_; }
    ActionRunner& actionRunner() override;
    TouchDispatcher& touchDispatcher() override { return *touchDispatcher_; }
    KeypadDispatcher& keypadDispatcher() override { return *keypadDispatcher_; }

    // Drops every scene, node, timer, action, handler and setting back to the start state,
    // so tests do not see each other. Not for game code.
    void reset();

    // Called by a transition when it has run its course: `scene` becomes the running scene.
    void transitionDidFinish(TransitionScene* transition, Scene* scene);

private:
    Director();
    ~Director() = delete;

    void switchToNextScene();
    void purge();

    FrameRenderer* renderer_ = nullptr;
    Size frameSize_ = kDefaultFrameSize;
    Rect visibleFrame_{Point(), kDefaultFrameSize};
    double animationIntervalSeconds_ = kDefaultAnimationIntervalSeconds;
    Color4B clearColor_{0, 0, 0, 255};

    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    RefPtr<Node> notificationNode_;

    Scheduler* scheduler_;
    ActionManager* actionManager_;
    TouchDispatcher* touchDispatcher_;
    KeypadDispatcher* keypadDispatcher_;

    DrawList drawList_;
    double totalSeconds_ = 0;
    unsigned long long frameCount_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    bool purged_ = false;
    bool drawEveryFrame_ = true;
    bool drawRequested_ = false;
    // A scene has left since the last step: the pictures only it used are dropped once it
    // is gone, so the cache holds what the scenes on screen use, not all seen so far.
    bool sceneLeft_ = false;
};

}  // namespace engine
