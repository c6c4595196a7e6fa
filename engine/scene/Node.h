// The scene-graph node: transform (position, anchor, scale, rotation), size, visibility,
// opacity and colour (optionally cascading to children), z-ordered children, tag, and
// the running state (onEnter/onExit). Subclasses draw themselves by overriding draw().
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/render/DrawList.h"

namespace engine {

class Action;
class Touch;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();

    // --- Transform -------------------------------------------------------------------
    void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    Point position() const { return position_; }

    // Fraction of the content size that sits at position(): (0.5, 0.5) is the centre.
    void setAnchorPoint(Point anchor);
    Point anchorPoint() const { return anchorPoint_; }
    Point anchorPointInPoints() const;
    // Layers and scenes place their lower-left corner at position() whatever the anchor;
    // the anchor then only serves as the pivot of scale and rotation.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(Size size);
    Size contentSize() const { return contentSize_; }

    void setScale(float scale);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The uniform scale; asserts that x and y agree, as callers of it expect.
    float scale() const;

    // Degrees, positive is clockwise on screen.
    void setRotation(float degrees);
    float rotation() const { return rotationDegrees_; }

    // Mirrors the node's own picture left to right; children and bounds are unaffected.
    void setFlipX(bool flipped) { flipX_ = flipped; }
    bool isFlipX() const { return flipX_; }

    // --- Appearance ------------------------------------------------------------------
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Drawn on the screen but not into captured pictures (with its children): what a photo
    // of the screen leaves out.
    void setLeftOutOfCaptures(bool leftOut) { leftOutOfCaptures_ = leftOut; }
    bool isLeftOutOfCaptures() const { return leftOutOfCaptures_; }

    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t opacity() const { return opacity_; }
    // Opacity after the parent's cascade, as drawn in the last visit.
    std::uint8_t displayedOpacity() const { return displayedOpacity_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(Color3B color);
    Color3B color() const { return color_; }
    Color3B displayedColor() const { return displayedColor_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- Tree ------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    // Removes from the parent; with cleanup its actions and schedules are stopped too.
    // Virtual so that an overlay can decide how it leaves (animate, or stay put).
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);

    Node* parent() const { return parent_; }
    // Children sorted by z-order, then by the order they were added.
    const std::vector<Node*>& children() const;
    std::size_t childrenCount() const { return children_.size(); }
    Node* childByTag(int tag) const;

    void setZOrder(int zOrder);
    int zOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    // --- Running state ---------------------------------------------------------------
    bool isRunning() const { return running_; }
    // Called when the node (or an ancestor) joins a running scene; subclasses call up.
    virtual void onEnter();
    // Called when the scene's entering transition has finished; subclasses call up.
    virtual void onEnterTransitionDidFinish();
    // Called when the node (or an ancestor) leaves a running scene; subclasses call up.
    virtual void onExit();
    // Stops this node's actions and schedules; called on removal with cleanup.
    virtual void cleanup();

    // --- Spaces ----------------------------------------------------------------------
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Point convertToNodeSpace(Point worldPoint) const;
    Point convertToWorldSpace(Point nodePoint) const;
    // The content rectangle in the parent's space, with anchor, scale and rotation.
    Rect boundingBox() const;
    // A touch's GL location in this node's space.
    Point convertTouchToNodeSpace(const Touch* touch) const;

    // --- Actions -----------------------------------------------------------------------
    // Runs `action` on this node and returns it. On a node that is not running the action
    // waits, paused, until the node enters a running scene.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- Schedules ---------------------------------------------------------------------
    // Member call-backs of this node (or of a base class) taking the elapsed seconds as a
    // float, or nothing. Timers of a node that is not running wait until it enters; they
    // end when the node is cleaned up (removed with cleanup, or its scene replaced).
    template <class M>
    void schedule(M method, double intervalSeconds = 0) {
        scheduleMember(method, intervalSeconds, Scheduler::kRepeatForever, 0);
    }
    template <class M>
    void schedule(M method, double intervalSeconds, unsigned repeat, double delaySeconds) {
        scheduleMember(method, intervalSeconds, repeat, delaySeconds);
    }
    // Once, `delaySeconds` from now; a delay of 0 fires on the next frame.
    template <class M>
    void scheduleOnce(M method, double delaySeconds) {
        scheduleMember(method, 0, 0, delaySeconds);
    }
    template <class M>
    void unschedule(M method) {
        unscheduleKey(TimerKey::forMember(method));
    }
    template <class M>
    bool isScheduled(M method) const {
        return isScheduledKey(TimerKey::forMember(method));
    }
    // A call-back that is not a member, told apart by `key`.
    void scheduleFunction(Scheduler::Callback callback, TimerKey key, double intervalSeconds,
                          unsigned repeat, double delaySeconds);
    void unscheduleKey(TimerKey key);
    bool isScheduledKey(TimerKey key) const;
    void unscheduleAllSelectors();
    // Calls update(dt) every frame while running.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- Per-frame update --------------------------------------------------------------
    // Called every frame while scheduled with scheduleUpdate() and running.
    virtual void update(float deltaSeconds) { (void)deltaSeconds; }

    // --- Drawing ---------------------------------------------------------------------
    // Draws children of negative z first, then this node, then the other children.
    virtual void visit(DrawList& list, const AffineTransform& parentToWorld);
    // Adds this node's own quads; `nodeToWorld` is this node's full transform.
    virtual void draw(DrawList& list, const AffineTransform& nodeToWorld);

    Node() = default;  // prefer create(); public so createAutoreleased can build subclasses

protected:
    ~Node() override;

    template <class M>
    void scheduleMember(M method, double intervalSeconds, unsigned repeat, double delaySeconds) {
        scheduleFunction(bindTimerCallback(method), TimerKey::forMember(method), intervalSeconds,
                         repeat, delaySeconds);
    }
    template <class U>
    Scheduler::Callback bindTimerCallback(void (U::*method)(float)) {
        U* self = static_cast<U*>(this);
        return [self, method](float deltaSeconds) { (self->*method)(deltaSeconds); };
    }
    template <class U>
    Scheduler::Callback bindTimerCallback(void (U::*method)()) {
        U* self = static_cast<U*>(this);
        return [self, method](float) { (self->*method)(); };
    }

    // Recomputes the displayed opacity and colour from the parent's displayed values.
    void updateDisplayedAppearance();
    // Overridden by subclasses that keep derived state (sprite quads) in sync.
    virtual void transformChanged() {}

private:
    void insertChild(Node* child, int zOrder);
    void sortChildrenIfNeeded() const;

    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotationDegrees_ = 0;
    bool ignoreAnchorPointForPosition_ = false;
    bool flipX_ = false;
    bool visible_ = true;
    bool leftOutOfCaptures_ = false;
    bool running_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    std::uint8_t opacity_ = 255;
    std::uint8_t displayedOpacity_ = 255;
    Color3B color_ = colors::white;
    Color3B displayedColor_ = colors::white;
    int zOrder_ = 0;
    int tag_ = kInvalidTag;
    std::uint64_t orderOfArrival_ = 0;  // ties between equal z-orders go to the earlier child

    Node* parent_ = nullptr;               // weak: the parent owns us
    mutable std::vector<Node*> children_;  // each retained once
    mutable bool childrenNeedSorting_ = false;
};

}  // namespace engine
