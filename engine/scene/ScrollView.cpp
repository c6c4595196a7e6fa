/*
 * Scrolls by writing the container's position, from a finger drag, a fling that decays after
 * release, or a timed slide. touchBegan claims one touch and stops both motions, touchMoved moves
 * the container and keeps its last step as velocity, and touchEnded starts a fling or a slide back
 * inside the edges. update, scheduled in onEnter, advances whichever motion is active. The content
 * size belongs to the container, while the view's own size is kept in viewSize_ and in the Node
 * base.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TouchDispatcher.h"
#include "engine/scene/NodeHost.h"

namespace engine {
namespace {
constexpr float kDragStartDistancePoints = 7;   // finger travel before a touch is a drag
constexpr float kDecelerationPerFrame = 0.95f;  // fling speed kept from frame to frame
constexpr float kStopSpeedPoints = 1;           // slower than this per frame ends a fling
constexpr float kBounceFraction = 0.5f;    // how far past the edge a drag may pull, of the view
constexpr double kRelocateSeconds = 0.15;  // back inside the edges after a bounce
constexpr double kReferenceFrameSeconds = 1.0 / 60.0;  // fling speeds are per 60 Hz frame
}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return createAutoreleased<ScrollView>(viewSize, container);
}

bool ScrollView::init(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    setViewSize(viewSize);
    setContainer(container);
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (container_) Node::removeChild(container_.get(), true);
    if (!container) {
        container = Layer::create();
        container->setContentSize(Size());
    }
    if (container->parent()) container->removeFromParentAndCleanup(false);
    container_ = container;
    // The offset arithmetic takes the position as the container's lower-left corner and lets zoom
    // grow from there, which needs an anchor of (0, 0) that is not ignored.
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setAnchorPoint(Point(0, 0));
    container_->setPosition(0, 0);
    // The base call is needed: this class's addChild would add the container to itself.
    Node::addChild(container_.get());
    updateInset();
}

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    // Qualified, because this class's override resizes the container and not the view.
    Node::setContentSize(size);
    updateInset();
}

void ScrollView::setContentSize(Size size) {
    if (!container_) return;  // Layer::init sizes the view itself before the container exists
    container_->setContentSize(size);
    updateInset();
}

Size ScrollView::contentSize() const {
    return container_ ? container_->contentSize() : Size();
}

void ScrollView::setZoomScale(float scale) {
    // A scale of 0 or less is ignored; isNodeVisible divides by the zoom.
    if (container_ && scale > 0) container_->setScale(scale);
    updateInset();
}

float ScrollView::zoomScale() const {
    return container_ ? container_->scaleX() : 1;
}

// A view 200 wide over content 500 wide gives -300 at zoom 1 and -800 at zoom 2. Content smaller
// than the view gives a positive value, which clampedOffset handles.
Point ScrollView::minContainerOffset() const {
    const Size content = contentSize();
    const float zoom = zoomScale();
    return {viewSize_.width - content.width * zoom, viewSize_.height - content.height * zoom};
}

Point ScrollView::maxContainerOffset() const {
    return {0, 0};
}

void ScrollView::updateInset() {
    const Point least = minContainerOffset();
    const Point most = maxContainerOffset();
    // With a view of 200 and content of 500, a drag may pull from -400 to 100, while the resting
    // range is -300 to 0.
    minInset_ = {least.x - viewSize_.width * kBounceFraction,
                 least.y - viewSize_.height * kBounceFraction};
    maxInset_ = {most.x + viewSize_.width * kBounceFraction,
                 most.y + viewSize_.height * kBounceFraction};
}

Point ScrollView::clampedOffset(Point offset) const {
    const Point least = minContainerOffset();
    const Point most = maxContainerOffset();
    // Content smaller than the view rests at the top-left, as a list does.
    auto clampAxis = [](float value, float low, float high) {
        // std::clamp is undefined when low is above high, so that case is settled first.
        return low > high ? low : std::clamp(value, low, high);
    };
    // The axes differ for small content. With a view of 200 and content of 80 the least offset is
    // 120: x gets min(120, 0) = 0 and rests at the left, while y gets 120 and rests at the top.
    return {clampAxis(offset.x, std::min(least.x, most.x), most.x),
            clampAxis(offset.y, least.y, most.y)};
}

Point ScrollView::contentOffset() const {
    return container_ ? container_->position() : Point();
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    if (!bounceable_) offset = clampedOffset(offset);
    if (animated) {
        setContentOffsetInDuration(offset, kRelocateSeconds);
        return;
    }
    // A slide still running would overwrite this position on the next update.
    animating_ = false;
    if (container_) container_->setPosition(offset);
}

void ScrollView::setContentOffsetInDuration(Point offset, double durationSeconds) {
    // Applying such a move at once keeps animationSeconds_ above 0 while animating_ is set; update
    // divides by it.
    if (durationSeconds <= 0) {
        setContentOffset(offset, false);
        return;
    }
    animationStart_ = contentOffset();
    animationEnd_ = offset;
    animationSeconds_ = durationSeconds;
    animationElapsedSeconds_ = 0;
    animating_ = true;
    decelerating_ = false;
}

Point ScrollView::limitedToDirection(Point delta) const {
    switch (direction_) {
        case ScrollDirection::Horizontal:
            return {delta.x, 0};
        case ScrollDirection::Vertical:
            return {0, delta.y};
        case ScrollDirection::Both:
            return delta;
    }
    return delta;
}

bool ScrollView::isNodeVisible(const Node* node) const {
    if (!node) return false;
    const Point offset = contentOffset();
    const float zoom = zoomScale();
    // The view mapped back into container space: offset (-100, -50) at zoom 2 with a 200 by 200
    // view gives a 100 by 100 rectangle at (50, 25). The test therefore suits direct children of
    // the container.
    const Rect viewRect(-offset.x / zoom, -offset.y / zoom, viewSize_.width / zoom,
                        viewSize_.height / zoom);
    return viewRect.intersectsRect(node->boundingBox());
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    if (container_) {
        container_->addChild(child, zOrder, tag);
    } else {
        Node::addChild(child, zOrder, tag);
    }
}

void ScrollView::registerWithTouchDispatcher() {
    NodeHost::shared().touchDispatcher().addTargetedDelegate(this, touchPriority(), false);
}

Rect ScrollView::viewRectInWorld() const {
    return nodeToWorldTransform().apply(Rect(0, 0, viewSize_.width, viewSize_.height));
}

bool ScrollView::touchBegan(Touch* touch) {
    // A second finger is refused while one is tracked, so drag state belongs to a single touch.
    if (!isRunning() || trackedTouchId_ >= 0) return false;
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    if (!viewRectInWorld().containsPoint(touch->location())) return false;
    trackedTouchId_ = touch->id();
    lastTouchPoint_ = touch->location();
    touchMoved_ = false;
    dragging_ = true;
    decelerating_ = false;
    animating_ = false;
    scrollVelocity_ = Point();
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (touch->id() != trackedTouchId_ || !container_) return;
    const Point location = touch->location();
    if (!touchMoved_) {
        // lastTouchPoint_ stays unchanged below the threshold, so the first drag step covers the
        // whole travel since touchBegan.
        if (location.distanceTo(touch->startLocation()) < kDragStartDistancePoints) return;
        // It is a drag: items under the finger must not take it as a tap.
        touchMoved_ = true;
        NodeHost::shared().touchDispatcher().cancelOtherClaims(touch, this);
    }
    // Movement in the container's parent space is the finger's movement in world space
    // scaled by this node's own transform.
    const AffineTransform toLocal = worldToNodeTransform();
    // Subtracting after the transform cancels its translation. In a view drawn at scale 2, a
    // finger movement of 10 becomes 5.
    Point delta = toLocal.apply(location) - toLocal.apply(lastTouchPoint_);
    delta = limitedToDirection(delta);
    lastTouchPoint_ = location;
    // update reads this step as points per 1/60 second. It is stored before the limits below, so a
    // drag held at its limit still carries speed.
    scrollVelocity_ = delta;
    Point offset = contentOffset() + delta;
    if (bounceable_) {
        offset.x = std::clamp(offset.x, std::min(minInset_.x, maxInset_.x), maxInset_.x);
        offset.y = std::clamp(offset.y, std::min(minInset_.y, maxInset_.y), maxInset_.y);
    } else {
        offset = clampedOffset(offset);
    }
    container_->setPosition(offset);
}

void ScrollView::touchEnded(Touch* touch) {
    if (touch->id() != trackedTouchId_) return;
    trackedTouchId_ = -1;
    dragging_ = false;
    // A touch that never became a drag also lands in the else branch, which matters when
    // touchBegan stopped a slide while the content was past an edge.
    if (touchMoved_ && (std::abs(scrollVelocity_.x) >= kStopSpeedPoints ||
                        std::abs(scrollVelocity_.y) >= kStopSpeedPoints)) {
        decelerating_ = true;
    } else {
        relocateContainer(true);
    }
    touchMoved_ = false;
}

void ScrollView::touchCancelled(Touch* touch) {
    if (touch->id() != trackedTouchId_) return;
    trackedTouchId_ = -1;
    dragging_ = false;
    touchMoved_ = false;
    relocateContainer(true);
}

void ScrollView::relocateContainer(bool animated) {
    decelerating_ = false;
    const Point current = contentOffset();
    // clampedOffset returns an inside offset unchanged, so the exact comparison is enough to tell
    // that no move is needed.
    const Point inside = clampedOffset(current);
    if (inside == current) return;
    if (animated) {
        setContentOffsetInDuration(inside, kRelocateSeconds);
    } else if (container_) {
        container_->setPosition(inside);
    }
}

void ScrollView::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float deltaSeconds) {
    if (!container_) return;
    // A slide takes the whole update, so it and a fling never both move the container in one
    // frame.
    if (animating_) {
        animationElapsedSeconds_ += deltaSeconds;
        const double t = std::min(1.0, animationElapsedSeconds_ / animationSeconds_);
        const Point d = animationEnd_ - animationStart_;
        // The last step writes the end point itself, so rounding cannot leave the container
        // slightly off.
        container_->setPosition(t >= 1 ? animationEnd_
                                       : animationStart_ + d * static_cast<float>(t));
        if (t >= 1) animating_ = false;
        return;
    }
    if (!decelerating_ || dragging_) return;
    // Scales the fling to real time: 1/30 second counts as 2 frames, so a speed of 10 moves 20
    // points and drops to 10 * 0.95^2 = 9.025.
    const float frames = static_cast<float>(deltaSeconds / kReferenceFrameSeconds);
    Point offset = contentOffset() + scrollVelocity_ * frames;
    scrollVelocity_ = scrollVelocity_ * std::pow(kDecelerationPerFrame, frames);
    const Point inside = clampedOffset(offset);
    const bool pastEdge = !(inside == offset);
    // A bounceable view keeps this one step past the edge and is slid back by relocateContainer
    // below; otherwise the step stops at the edge.
    if (!bounceable_ || pastEdge) offset = bounceable_ ? offset : inside;
    container_->setPosition(offset);
    const bool slow = std::abs(scrollVelocity_.x) < kStopSpeedPoints &&
                      std::abs(scrollVelocity_.y) < kStopSpeedPoints;
    // relocateContainer clears decelerating_, so this ends the fling even when the content already
    // lies inside.
    if (slow || pastEdge) relocateContainer(true);
}

void ScrollView::visit(DrawList& list, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clipping_) {
        Layer::visit(list, parentToWorld);
        return;
    }
    const AffineTransform nodeToWorld = parentToWorld.concat(nodeToParentTransform());
    list.pushClip(nodeToWorld.apply(Rect(0, 0, viewSize_.width, viewSize_.height)));
    // The base gets parentToWorld, not the transform computed for the clip, which would apply this
    // node's own transform twice.
    Layer::visit(list, parentToWorld);
    list.popClip();
}

}  // namespace engine
