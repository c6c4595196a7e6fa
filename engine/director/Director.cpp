/*
 * Drives the game frame by frame and hands the screen from scene to scene. replaceScene only notes
 * the new scene in next_; step makes the switch after timers, actions and a running transition
 * have advanced, so none of them has the running scene replaced that way in mid-update. end
 * likewise sets a flag, and step does the purge. After a switch the autorelease pool is drained
 * first, then textures left unused are dropped, and the draw list is built last.
 */
#include "engine/director/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/director/Transitions.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/MemoryPolicy.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Pictures decoded ahead are uploaded between frames up to this much a frame: a full-screen
// picture and some, about 3 ms of copying on a software rasteriser, well inside a frame.
constexpr std::size_t kUploadAheadBytesPerFrame = 4 * 1024 * 1024;

}  // namespace

Director& Director::shared() {
    // Never destroyed: nodes released during process exit still reach the scheduler.
    static Director* director = new Director();
    return *director;
}

// The scene graph names only NodeHost; the one director is what it reaches.
NodeHost& NodeHost::shared() {
    return Director::shared();
}

ActionRunner& Director::actionRunner() {
    return *actionManager_;
}

// The parts are plain pointers without a matching delete, because the director is never destroyed.
Director::Director()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      touchDispatcher_(new TouchDispatcher()),
      keypadDispatcher_(new KeypadDispatcher()) {
    recordMainThread();
    // The dispatcher's own view height starts at 0. Without this, window y 100 would become -100
    // instead of 668 at the default height of 768.
    touchDispatcher_->setViewHeight(frameSize_.height);
}

void Director::setFrameRenderer(FrameRenderer* renderer) {
    renderer_ = renderer;
    if (renderer_) {
        Size pixels = renderer_->framePixelSize();
        // A renderer that reports an empty size leaves the current frame size as it is.
        if (pixels.width > 0 && pixels.height > 0) setFrameSize(pixels);
    }
}

void Director::setFrameSize(Size pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) {
        log("Director: ignoring frame size %gx%g", pixels.width, pixels.height);
        return;
    }
    frameSize_ = pixels;
    visibleFrame_ = Rect(Point(), pixels);
    touchDispatcher_->setViewHeight(pixels.height);
}

Point Director::convertToGL(Point windowPoint) const {
    // The same flip the touch dispatcher makes, so both need the same height. At height 768,
    // window y 100 gives 668, and convertToUI turns 668 back into 100.
    return {windowPoint.x, frameSize_.height - windowPoint.y};
}

Point Director::convertToUI(Point glPoint) const {
    return {glPoint.x, frameSize_.height - glPoint.y};
}

void Director::setContentScaleFactor(float factor) {
    if (factor > 0) setTextureContentScaleFactor(factor);
}

float Director::contentScaleFactor() const {
    return textureContentScaleFactor();
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) animationIntervalSeconds_ = seconds;
}

// --- Scenes --------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director: runWithScene needs a scene");
        return;
    }
    if (running_ || next_) {
        replaceScene(scene);
        return;
    }
    // Clears the marks of an earlier end, as step would otherwise return before doing a frame.
    ended_ = false;
    purged_ = false;
    next_ = scene;
    switchToNextScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director: replaceScene needs a scene");
        return;
    }
    if (scene == running_.get()) return;
    next_ = scene;  // a second replacement in the same frame wins; the first never runs
}

void Director::switchToNextScene() {
    // next_ is emptied before any scene code runs, so a replaceScene made from onExit or onEnter
    // is kept for the next step. The two local references keep both scenes alive through their
    // calls.
    RefPtr<Scene> incoming = std::move(next_);
    RefPtr<Scene> outgoing = running_;
    auto* transition = dynamic_cast<TransitionScene*>(incoming.get());
    running_ = incoming;
    // Input is switched on before onEnter, so a scene or transition that switches it off while
    // entering has the last word.
    touchDispatcher_->setDispatchEvents(true);
    if (transition) {
        // The transition shows the outgoing scene while it runs and ends it itself.
        transition->setOutgoing(outgoing.get());
    } else if (outgoing) {
        outgoing->onExit();
        outgoing->cleanup();
        sceneLeft_ = true;
    }
    // Its build has taken the pictures decoded ahead for it; the rest were for another way
    // the player could have gone, and would only add to the memory of the transition.
    TextureCache::shared().dropPreloads();
    incoming->onEnter();
    // Under a transition this call waits for transitionDidFinish, which makes it on the wrapped
    // scene.
    if (!transition) incoming->onEnterTransitionDidFinish();
}

void Director::transitionDidFinish(TransitionScene* transition, Scene* scene) {
    // Ignores a transition that is no longer the running scene, for example because another scene
    // has replaced it.
    if (running_.get() != transition || !scene) return;
    // The caller may be the transition itself, and the next assignment can drop the last other
    // reference to it.
    RefPtr<TransitionScene> keep(transition);
    running_ = scene;
    touchDispatcher_->setDispatchEvents(true);
    scene->onEnterTransitionDidFinish();
    sceneLeft_ = true;
}

void Director::setNotificationNode(Node* node) {
    notificationNode_ = node;
}

// --- Running -------------------------------------------------------------------------

void Director::pause() {
    paused_ = true;
}
void Director::resume() {
    paused_ = false;
}

void Director::end() {
    ended_ = true;
}

void Director::purge() {
    purged_ = true;
    next_.reset();
    if (running_) {
        RefPtr<Scene> leaving = std::move(running_);
        leaving->onExit();
        leaving->cleanup();
    }
    notificationNode_.reset();
    AutoreleasePool::current().drain();
}

void Director::step(double deltaSeconds) {
    if (ended_) {
        // An ended game is purged once; later steps return here without counting a frame.
        if (!purged_) purge();
        return;
    }
    // A clock that jumps back counts as no time, so timers and actions do not run backwards.
    if (deltaSeconds < 0) deltaSeconds = 0;
    ++frameCount_;
    MainThreadQueue::shared().drain();
    if (!paused_) {
        totalSeconds_ += deltaSeconds;
        scheduler_->update(deltaSeconds);
        actionManager_->update(deltaSeconds);
        if (auto* transition = dynamic_cast<TransitionScene*>(running_.get())) {
            transition->advance(deltaSeconds);
        }
    }
    // An end asked for during this frame's updates wins over a waiting scene, which purge then
    // drops without entering it.
    if (next_ && !ended_) switchToNextScene();
    if (ended_) {
        purge();
        return;
    }
    AutoreleasePool::current().drain();
    if (sceneLeft_) {
        sceneLeft_ = false;
        // Must follow the drain: objects still waiting in the pool could hold textures and make
        // them look used.
        TextureCache::shared().removeUnusedTextures();
        returnFreePagesToTheSystemSoon();
    }

    buildDrawList(drawList_);
    const bool draw = drawEveryFrame_ || drawRequested_;
    // Cleared before rendering, so a request made while the frame is drawn counts for the next
    // one.
    drawRequested_ = false;
    if (renderer_ && draw) renderer_->renderFrame(drawList_, clearColor_);
    TextureCache::shared().startPreloads();
    // The limit is 4,194,304 bytes a frame; a 1024 by 768 picture at four bytes a pixel would take
    // 3,145,728 of them.
    if (renderer_) TextureCache::shared().uploadPreloads(*renderer_, kUploadAheadBytesPerFrame);
}

void Director::buildDrawList(DrawList& list) {
    list.clear();
    const AffineTransform identity = AffineTransform::identity();
    if (running_) running_->visit(list, identity);
    if (notificationNode_) {
        // Held during the visit in case the node's own code replaces or clears the notification
        // node.
        RefPtr<Node> keep = notificationNode_;
        keep->visit(list, identity);
    }
}

void Director::reset() {
    next_.reset();
    if (running_) {
        RefPtr<Scene> leaving = std::move(running_);
        leaving->onExit();
        leaving->cleanup();
    }
    notificationNode_.reset();
    AutoreleasePool::current().drain();
    // The scenes have left by now and could take out their own entries; these calls sweep up
    // whatever remains.
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    touchDispatcher_->removeAllDelegates();
    touchDispatcher_->setDispatchEvents(true);
    keypadDispatcher_->removeAllDelegates();
    NotificationCenter::shared().removeEverything();
    // Tasks still queued are run here, and the second drain releases what they put in the pool.
    MainThreadQueue::shared().drain();
    AutoreleasePool::current().drain();
    renderer_ = nullptr;
    // Also restores the visible frame and the touch dispatcher's view height.
    setFrameSize(kDefaultFrameSize);
    setTextureContentScaleFactor(1);
    animationIntervalSeconds_ = kDefaultAnimationIntervalSeconds;
    clearColor_ = {0, 0, 0, 255};
    drawList_.clear();
    totalSeconds_ = 0;
    frameCount_ = 0;
    paused_ = false;
    ended_ = false;
    purged_ = false;
    drawEveryFrame_ = true;
    drawRequested_ = false;
}

}  // namespace engine
