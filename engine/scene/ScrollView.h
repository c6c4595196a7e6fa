// A clipped window onto a larger container that the finger drags. The view takes a touch
// that begins inside it without swallowing, so menus inside still get their taps; once the
// finger has moved far enough to be a drag, the view takes the touch from them and scrolls.
// Content offset is the container's position in the view: (0, 0) shows the lower-left.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollView : public Layer {
public:
    // Touch priority: just ahead of menus, so a drag can start on a menu item.
    static constexpr int kTouchPriority = -129;

    // A new empty container is made when `container` is null.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool init() override { return init(Size(200, 200), nullptr); }
    bool init(Size viewSize, Node* container);

    void setViewSize(Size size);
    Size viewSize() const { return viewSize_; }
    Node* container() const { return container_.get(); }
    void setContainer(Node* container);
    // The scrollable area; this is the container's size.
    void setContentSize(Size size) override;
    Size contentSize() const;

    void setContentOffset(Point offset, bool animated = false);
    // Moves to `offset` over `durationSeconds`.
    void setContentOffsetInDuration(Point offset, double durationSeconds);
    Point contentOffset() const;
    // The lowest offsets that still fill the view (the content's top or right end in view).
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    // Recomputes the limits a bounce may reach; call after changing sizes.
    void updateInset();

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection direction() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }
    void setZoomScale(float scale);
    float zoomScale() const;

    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    // Whether `node`'s bounding box (in its parent's space) meets the part of the
    // container in view.
    bool isNodeVisible(const Node* node) const;

    // Children go into the container.
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder) { addChild(child, zOrder, child->tag()); }
    void addChild(Node* child) { addChild(child, child->zOrder(), child->tag()); }

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void update(float deltaSeconds) override;
    void onEnter() override;
    void visit(DrawList& list, const AffineTransform& parentToWorld) override;

private:
    Rect viewRectInWorld() const;
    Point clampedOffset(Point offset) const;
    Point limitedToDirection(Point delta) const;
    void relocateContainer(bool animated);

    RefPtr<Node> container_;
    Size viewSize_;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    int trackedTouchId_ = -1;
    Point lastTouchPoint_;
    Point scrollVelocity_;  // points per frame after release
    bool decelerating_ = false;
    Point animationStart_;
    Point animationEnd_;
    double animationSeconds_ = 0;
    double animationElapsedSeconds_ = 0;
    bool animating_ = false;
    Point minInset_;
    Point maxInset_;
};

}  // namespace engine
