/*
 * Drives child actions from a parent's progress or frame time. Sequence, Spawn and Repeat convert
 * progress back to seconds or rounds and call update() on their children directly, so a child's
 * own step() and isDone() play no part; RepeatForever has no end and steps its child instead. In
 * each run a child is started, updated and stopped in that order. A child may stop the parent from
 * inside a call, which clears target_, so the loops test target_ before they go on.
 */
#include "engine/action/CompositeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {
constexpr double kEndToleranceSeconds = 1e-9;  // as in ActionInterval::step

std::vector<FiniteTimeAction*> nonNull(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* action : actions) {
        if (action) kept.push_back(action);
    }
    return kept;
}

// Clones, or reverses, every part; empty when a part has no reverse.
template <class Make>
std::vector<FiniteTimeAction*> mapParts(const std::vector<RefPtr<FiniteTimeAction>>& list,
                                        Make make) {
    std::vector<FiniteTimeAction*> made;
    for (const auto& action : list) {
        FiniteTimeAction* part = make(action.get());
        // One missing part voids the whole list. An empty source list gives an empty result too,
        // so reverse() compares sizes to tell the two apart.
        if (!part) return {};
        made.push_back(part);
    }
    return made;
}
}  // namespace

// --- Sequence ------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* action : nonNull(actions)) {
        actions_.emplace_back(action);
        // Parts of 1, 0.5 and 2 s start at 0, 1 and 1.5, for a total of 3.5 s.
        startSeconds_.push_back(total);
        total += action->duration();
    }
    initDuration(total);
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(double progress) {
    const double now = progress >= 1.0 ? durationSeconds_ : progress * durationSeconds_;
    // Finish every part whose time is over (several in one frame if need be), then run the
    // part that holds `now`. A part may stop the whole sequence; then nothing more runs.
    while (current_ < actions_.size() && target_) {
        FiniteTimeAction* part = actions_[current_].get();
        const double partEnd = startSeconds_[current_] + part->duration();
        const bool lastPart = current_ + 1 == actions_.size();
        // Started only when its turn comes, so a part begins from the state the parts before it
        // left on the node.
        if (!currentStarted_) {
            part->startWithTarget(target_);
            currentStarted_ = true;
        }
        // With parts of 1 s and 2 s, now = 1.5 finishes the first and gives the second 0.25. The
        // last part is held open until progress reaches 1.
        if (now + kEndToleranceSeconds >= partEnd && (progress >= 1.0 || !lastPart)) {
            part->update(1.0);
            part->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        const double partDuration = part->duration();
        double partProgress = partDuration > 0 ? (now - startSeconds_[current_]) / partDuration : 1;
        // current_ does not move back during a run. If an easing lets progress fall before the
        // current part's start, the clamp holds that part at 0 and the part before it is not
        // reopened.
        part->update(std::clamp(partProgress, 0.0, 1.0));
        break;
    }
}

void Sequence::stop() {
    // Parts before current_ were stopped as they finished and later ones have not started, so at
    // most this one needs a stop.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    return create(mapParts(actions_, [](FiniteTimeAction* a) { return a->clone(); }));
}

Sequence* Sequence::reverse() const {
    // Both the order and each part are reversed: A then B becomes reversed B, then reversed A.
    std::vector<RefPtr<FiniteTimeAction>> backwards(actions_.rbegin(), actions_.rend());
    auto parts = mapParts(backwards, [](FiniteTimeAction* a) { return a->reverse(); });
    if (parts.size() != actions_.size()) return nullptr;
    return create(parts);
}

// --- Spawn ---------------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    double longest = 0;
    for (FiniteTimeAction* action : nonNull(actions)) {
        actions_.emplace_back(action);
        longest = std::max(longest, action->duration());
    }
    initDuration(longest);
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Sized and cleared for each run; update() relies on one flag per part.
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::update(double progress) {
    const double now = progress >= 1.0 ? durationSeconds_ : progress * durationSeconds_;
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* part = actions_[i].get();
        // Short parts end early: with parts of 1 s and 3 s, now = 1.5 finishes the first and gives
        // the second 0.5.
        if (progress >= 1.0 || now + kEndToleranceSeconds >= part->duration()) {
            part->update(1.0);
            part->stop();
            finished_[i] = true;
        } else {
            // Values below 0 from an easing pass through to the part. Only such a value brings a
            // part of zero duration here, and the test spares it the division.
            part->update(part->duration() > 0 ? now / part->duration() : 1.0);
        }
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // The size test covers a spawn that was never started, whose finished_ is still empty.
        // Marking every part finished afterwards makes a second stop() skip them.
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    }
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    return create(mapParts(actions_, [](FiniteTimeAction* a) { return a->clone(); }));
}

Spawn* Spawn::reverse() const {
    auto parts = mapParts(actions_, [](FiniteTimeAction* a) { return a->reverse(); });
    if (parts.size() != actions_.size()) return nullptr;
    return create(parts);
}

// --- Repeat --------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    inner_ = action;
    times_ = times;
    initDuration(action->duration() * times);
    return true;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    // With zero times the inner action is never started, and update() and stop() leave it alone as
    // well.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(double progress) {
    if (times_ == 0) return;
    const double innerDuration = inner_->duration();
    double rounds = progress >= 1.0 ? times_ : progress * times_;
    if (innerDuration > 0) {
        // Absorb rounding: 2.9999999 rounds of a 0.5 s action is three whole rounds.
        double nearest = std::round(rounds);
        // The difference is scaled to seconds, so the tolerance means the same for short and long
        // inner actions.
        if (std::abs(rounds - nearest) * innerDuration < kEndToleranceSeconds) rounds = nearest;
    } else {
        rounds = times_;  // instant inner actions all happen on the first step
    }
    const auto wholeRounds = static_cast<unsigned>(std::min<double>(times_, std::floor(rounds)));
    // Four rounds at progress 0.625 make 2.5 rounds: two are finished here, even if both fall in
    // one frame, and the third gets update(0.5) below. The inner action is not restarted after the
    // last round, which leaves its end state in place.
    while (completed_ < wholeRounds && target_) {
        inner_->update(1.0);
        inner_->stop();
        ++completed_;
        if (completed_ < times_ && target_) inner_->startWithTarget(target_);
    }
    if (completed_ < times_ && target_) inner_->update(rounds - completed_);
}

void Repeat::stop() {
    if (completed_ < times_) inner_->stop();
    // Makes a second stop() pass over the inner action.
    completed_ = times_;
    ActionInterval::stop();
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* backwards = inner_->reverse();
    return backwards ? create(backwards, times_) : nullptr;
}

// --- RepeatForever -------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    return createAutoreleased<RepeatForever>(action);
}

// No duration is set, because this class is not a FiniteTimeAction; for the same reason the
// compiler rejects it as a part of a sequence, spawn or repeat.
bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(double deltaSeconds) {
    if (!target_) return;
    inner_->step(deltaSeconds);
    // The inner step may have stopped this action, and then there is no target to restart on.
    if (!target_ || !inner_->isDone()) return;
    // Start the next round with the time left over, so the rhythm does not drift. A round
    // of no duration runs once a frame instead of looping without end.
    double overshoot = std::max(0.0, inner_->elapsed() - inner_->duration());
    // The overshoot had to be read first, as the restart sets elapsed() to 0. A 1 s round that
    // reaches 1.03 s hands 0.03 s to the next.
    inner_->stop();
    inner_->startWithTarget(target_);
    // At most one restart happens per call. With a 0.1 s round and an overshoot of 0.25 s, this
    // step ends the new round at once, and its elapsed time carries the surplus into the next
    // frame.
    if (overshoot > 0 && inner_->duration() > 0) inner_->step(overshoot);
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
    // The inner action is reversed, not the endless repeating; without an inner reverse the result
    // is null.
    ActionInterval* backwards = inner_->reverse();
    return backwards ? create(backwards) : nullptr;
}

}  // namespace engine
