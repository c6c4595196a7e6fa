/*
 * Plays a list of frames by turning progress into a frame index and handing that frame to the
 * target's FrameDisplay. Animate shares its Animation instead of copying it: startWithTarget()
 * reads the duration afresh and remembers the frame on display, update() sets a frame when the
 * index changes, and stop() may put the remembered one back.
 */
#include "engine/action/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
// Progress a hair short of a frame boundary (rounding of summed frame times) still counts
// as having reached it, so frames change on the frame they are due.
constexpr double kSlotTolerance = 1e-9;
}  // namespace

Animation* Animation::create(const std::vector<Ref*>& frames, double secondsPerFrame,
                             unsigned loops) {
    return createAutoreleased<Animation>(frames, secondsPerFrame, loops);
}

bool Animation::init(const std::vector<Ref*>& frames, double secondsPerFrame, unsigned loops) {
    for (Ref* frame : frames) addFrame(frame);
    secondsPerFrame_ = std::max(0.0, secondsPerFrame);
    loops_ = loops;
    return true;
}

void Animation::addFrame(Ref* frame) {
    if (frame) frames_.emplace_back(frame);
}

double Animation::durationSeconds() const {
    return secondsPerFrame_ * static_cast<double>(frames_.size()) * loops_;
}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    initDuration(animation->durationSeconds());
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    initDuration(animation_->durationSeconds());  // the animation may have changed since
    display_ = dynamic_cast<FrameDisplay*>(target);
    if (!display_) log("Animate: the node cannot show frames; the animation only waits");
    originalFrame_ = display_ ? display_->displayedFrame() : nullptr;
    // No index equals -1, so the first update of a run that has frames sets one.
    shownIndex_ = -1;
}

void Animate::update(double progress) {
    const auto& frames = animation_->frames();
    if (!display_ || !target_ || frames.empty()) return;
    const std::size_t count = frames.size();
    // Zero loops count as one here, since a total of 0 would make the index below negative.
    const double totalFrames = static_cast<double>(count) * std::max(1u, animation_->loops());
    // The frame whose time slot holds `progress`; the last frame at the very end.
    double slot = std::floor(std::clamp(progress, 0.0, 1.0) * totalFrames + kSlotTolerance);
    // With 4 frames and 2 loops there are 8 slots: progress 0.625 gives slot 5 and index 1, while
    // progress 1 gives slot 8, held to 7, so index 3.
    auto index = static_cast<long>(std::min(slot, totalFrames - 1)) % static_cast<long>(count);
    if (index == shownIndex_) return;
    shownIndex_ = index;
    display_->setDisplayedFrame(frames[static_cast<std::size_t>(index)].get());
}

void Animate::stop() {
    // Must run before the lines below clear display_ and target_; a second stop() then finds no
    // display and restores nothing.
    if (display_ && target_ && animation_->restoreOriginalFrame()) {
        display_->setDisplayedFrame(originalFrame_.get());
    }
    display_ = nullptr;
    originalFrame_.reset();
    ActionInterval::stop();
}

Animate* Animate::clone() const {
    return create(animation_.get());
}

Animate* Animate::reverse() const {
    // The reversed action gets an Animation of its own, so later changes to this one do not reach
    // it; a clone shares it.
    std::vector<Ref*> backwards;
    for (auto it = animation_->frames().rbegin(); it != animation_->frames().rend(); ++it) {
        backwards.push_back(it->get());
    }
    Animation* reversed =
        Animation::create(backwards, animation_->secondsPerFrame(), animation_->loops());
    reversed->setRestoreOriginalFrame(animation_->restoreOriginalFrame());
    return create(reversed);
}

}  // namespace engine
