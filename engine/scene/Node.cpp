/*
 * Implements the scene tree: ownership, ordering, running state, transforms and the drawing walk.
 * A parent retains its children, while a child's parent pointer is bare and is cleared on removal.
 * Entering and leaving the scene spread from parent to children, and resume or pause each node's
 * actions and schedules. Child order is settled lazily: changes set a flag, and children() sorts
 * when next asked. visit goes down the tree, passing on the world transform and refreshing
 * displayed colour and opacity on the way.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/base/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/NodeHost.h"

namespace engine {
namespace {
// One counter is shared by all nodes; only the order of its values among siblings matters.
std::uint64_t nextOrderOfArrival = 1;
}

Node* Node::create() {
    return createAutoreleased<Node>();
}

bool Node::init() {
    return true;
}

Node::~Node() {
    // The scheduler and the action manager hold this node weakly; forget it before it goes.
    NodeHost& host = NodeHost::shared();
    host.actionRunner().removeAllActionsFromTarget(this);
    host.scheduler().unscheduleAllForTarget(this);
    // A child may outlive this node through another reference, so its parent pointer is cleared
    // before the release.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::setPosition(Point position) {
    position_ = position;
    transformChanged();
}

void Node::setAnchorPoint(Point anchor) {
    anchorPoint_ = anchor;
    transformChanged();
}

Point Node::anchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    transformChanged();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformChanged();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    transformChanged();
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    transformChanged();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    transformChanged();
}

float Node::scale() const {
    // Where asserts are compiled out, unequal scales give the x scale.
    assert(scaleX_ == scaleY_ && "scale() needs equal x and y scales: read scaleX() or scaleY()");
    return scaleX_;
}

void Node::setRotation(float degrees) {
    rotationDegrees_ = degrees;
    transformChanged();
}

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    updateDisplayedAppearance();
}

void Node::setColor(Color3B color) {
    color_ = color;
    updateDisplayedAppearance();
}

// Multiplies the node's own values by the parent's displayed ones: opacity 200 under a parent
// shown at 128 gives 200 * 128 / 255 = 100. A parent that does not cascade counts as 255 or white.
// Only this node is refreshed; descendants follow at their next visit, so the parent's displayed
// values must be up to date first.
void Node::updateDisplayedAppearance() {
    std::uint8_t parentOpacity = 255;
    Color3B parentColor = colors::white;
    if (parent_ && parent_->cascadeOpacity_) parentOpacity = parent_->displayedOpacity_;
    if (parent_ && parent_->cascadeColor_) parentColor = parent_->displayedColor_;
    displayedOpacity_ = static_cast<std::uint8_t>(opacity_ * parentOpacity / 255);
    displayedColor_ = {static_cast<std::uint8_t>(color_.r * parentColor.r / 255),
                       static_cast<std::uint8_t>(color_.g * parentColor.g / 255),
                       static_cast<std::uint8_t>(color_.b * parentColor.b / 255)};
}

// --- Tree ----------------------------------------------------------------------------

void Node::addChild(Node* child) {
    assert(child && "addChild needs a node");
    if (!child) return;
    addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    assert(child && "addChild needs a node");
    if (!child) return;
    addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    assert(child && "addChild needs a node");
    assert(!child->parent_ && "the child already has a parent: remove it from there first");
    // Where asserts are compiled out, a null child or one that still has a parent is silently left
    // as it is.
    if (!child || child->parent_) return;
    child->tag_ = tag;
    insertChild(child, zOrder);
    // Under a parent that is not running, the child enters later, through the parent's onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->retain();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = nextOrderOfArrival++;
    children_.push_back(child);
    childrenNeedSorting_ = true;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    // onExit and cleanup run while the child is still attached; release comes last because it may
    // destroy the child.
    if (running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(found);
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = childByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Node*> removed;
    // The list is emptied first, so that an onExit or cleanup override that changes this node's
    // children cannot disturb the loop.
    removed.swap(children_);
    for (Node* child : removed) {
        if (running_) child->onExit();
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    assert(child && child->parent_ == this && "reorderChild takes a child of this node");
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A fresh arrival number puts the child above siblings of the same z order, even when its own
    // z order is unchanged.
    child->orderOfArrival_ = nextOrderOfArrival++;
    childrenNeedSorting_ = true;
}

void Node::setZOrder(int zOrder) {
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenNeedSorting_) return;
    // Arrival breaks ties, which std::sort alone would leave in no fixed order. With (z, arrival)
    // pairs (0, 7), (-1, 12) and (0, 5), the result is (-1, 12), (0, 5), (0, 7).
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenNeedSorting_ = false;
}

const std::vector<Node*>& Node::children() const {
    sortChildrenIfNeeded();
    return children_;
}

Node* Node::childByTag(int tag) const {
    // Searches the stored order without sorting, so with duplicate tags the match may not be the
    // lowest drawn.
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

// --- Running state -------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so that an action run on this node from a child's onEnter
    // starts unpaused.
    running_ = true;
    resumeSchedulerAndActions();
    for (Node* child : children()) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    for (Node* child : children()) child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    running_ = false;
    // Pausing keeps actions and schedules for a later onEnter; cleanup is what drops them.
    pauseSchedulerAndActions();
    for (Node* child : children()) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (Node* child : children_) child->cleanup();
}

// --- Actions and schedules -----------------------------------------------------------

Action* Node::runAction(Action* action) {
    assert(action && "runAction needs an action: did its create() fail?");
    if (!action) return nullptr;
    // Added paused while the node is not running; onEnter resumes it.
    NodeHost::shared().actionRunner().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    NodeHost::shared().actionRunner().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    NodeHost::shared().actionRunner().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    NodeHost::shared().actionRunner().removeActionByTag(tag, this);
}

Action* Node::actionByTag(int tag) const {
    return NodeHost::shared().actionRunner().actionByTag(tag, this);
}

std::size_t Node::numberOfRunningActions() const {
    return NodeHost::shared().actionRunner().runningActionCount(this);
}

void Node::scheduleFunction(Scheduler::Callback callback, TimerKey key, double intervalSeconds,
                            unsigned repeat, double delaySeconds) {
    NodeHost::shared().scheduler().schedule(std::move(callback), this, key, intervalSeconds, repeat,
                                            delaySeconds, !running_);
}

void Node::unscheduleKey(TimerKey key) {
    NodeHost::shared().scheduler().unschedule(this, key);
}

bool Node::isScheduledKey(TimerKey key) const {
    return NodeHost::shared().scheduler().isScheduled(this, key);
}

void Node::unscheduleAllSelectors() {
    NodeHost::shared().scheduler().unscheduleAllForTarget(this);
}

void Node::scheduleUpdate(int priority) {
    // The lambda holds a bare this, so the entry must not outlive the node; the destructor
    // unschedules everything for this target.
    NodeHost::shared().scheduler().scheduleUpdate(
        this, [this](float deltaSeconds) { update(deltaSeconds); }, priority, !running_);
}

void Node::unscheduleUpdate() {
    NodeHost::shared().scheduler().unscheduleUpdate(this);
}

void Node::pauseSchedulerAndActions() {
    NodeHost& host = NodeHost::shared();
    host.scheduler().pauseTarget(this);
    host.actionRunner().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    NodeHost& host = NodeHost::shared();
    host.scheduler().resumeTarget(this);
    host.actionRunner().resumeTarget(this);
}

// --- Spaces --------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    double radians = rotationDegrees_ * std::numbers::pi / 180.0;
    auto cosine = static_cast<float>(std::cos(radians));
    auto sine = static_cast<float>(std::sin(radians));
    AffineTransform t;
    // Clockwise rotation on a y-up screen, after scaling about the anchor.
    t.a = cosine * scaleX_;
    // At 90 degrees and scale 1, a is 0 and b is -1, so before translation the point (1, 0) goes
    // to (0, -1), a clockwise turn.
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    Point anchor = anchorPointInPoints();
    Point origin = position_;
    if (ignoreAnchorPointForPosition_) origin = origin + anchor;
    // The translation puts the anchor on origin. For a 100 by 50 node anchored at its middle,
    // unrotated and unscaled at (200, 100), tx and ty are 150 and 75; when the anchor is ignored
    // for position they are 200 and 100, the position itself.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // The nearer transform is applied first, so each ancestor goes on the left. Nothing is cached
    // here; the cost grows with depth.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Point Node::convertToNodeSpace(Point worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(Point nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->location()) : Point();
}

// --- Drawing -------------------------------------------------------------------------

void Node::visit(DrawList& list, const AffineTransform& parentToWorld) {
    // Returning here skips the whole subtree, not just this node's own drawing.
    if (!visible_ || (leftOutOfCaptures_ && list.isForCapture())) return;
    updateDisplayedAppearance();
    AffineTransform nodeToWorld = parentToWorld.concat(nodeToParentTransform());
    // A visit override may add or remove children (an overlay joining the scene): walk by
    // index, re-checking the bounds, and keep each child alive while it is visited.
    const std::vector<Node*>& sorted = children();
    std::size_t index = 0;
    // Children with negative z order are drawn beneath the node's own content; index then carries
    // on with the rest.
    for (; index < sorted.size() && sorted[index]->zOrder_ < 0; ++index) {
        RefPtr<Node> child(sorted[index]);
        child->visit(list, nodeToWorld);
    }
    draw(list, nodeToWorld);
    for (; index < sorted.size(); ++index) {
        RefPtr<Node> child(sorted[index]);
        child->visit(list, nodeToWorld);
    }
}

void Node::draw(DrawList&, const AffineTransform&) {}

}  // namespace engine
