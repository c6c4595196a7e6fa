/*
 * Turns frame time into progress: a running action gets startWithTarget(), then step() once a
 * frame, which calls update() until isDone() reports the end and stop() lets go of the target.
 * Interval actions add up elapsed time, while instant ones go straight to update(1). The reverse()
 * defaults here log and return null.
 */
#include "engine/action/Action.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {
// Frame times add up with rounding error; this close to the end counts as the end, so a
// one-second action stepped in sixty 1/60 s frames finishes on the sixtieth.
constexpr double kEndToleranceSeconds = 1e-9;
}  // namespace

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

Action* Action::reverse() const {
    log("action: this action has no reverse; nothing will run in its place");
    return nullptr;
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    Action::reverse();
    return nullptr;
}

void ActionInterval::initDuration(double durationSeconds) {
    durationSeconds_ = std::max(0.0, durationSeconds);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsedSeconds_ = 0;
    firstStepDone_ = false;
}

// The first-step flag keeps an action of zero duration from counting as done before its update(1)
// has run.
bool ActionInterval::isDone() const {
    return firstStepDone_ && elapsedSeconds_ + kEndToleranceSeconds >= durationSeconds_;
}

void ActionInterval::step(double deltaSeconds) {
    firstStepDone_ = true;
    elapsedSeconds_ += std::max(0.0, deltaSeconds);
    double progress = 1.0;
    // A zero duration fails this test, so the division has a positive divisor; 0.5 s elapsed of 2
    // s gives 0.25.
    if (elapsedSeconds_ + kEndToleranceSeconds < durationSeconds_) {
        progress = elapsedSeconds_ / durationSeconds_;
    }
    update(std::clamp(progress, 0.0, 1.0));
}

ActionInterval* ActionInterval::reverse() const {
    Action::reverse();
    return nullptr;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(double) {
    done_ = true;
    update(1);
}

ActionInstant* ActionInstant::reverse() const {
    Action::reverse();
    return nullptr;
}

}  // namespace engine
