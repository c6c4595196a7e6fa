#include "engine/action/IntervalActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {
float lerp(float from, float to, double t) {
    if (t == 1.0) return to;  // exact end states, whatever the rounding on the way
    return static_cast<float>(from + (to - from) * t);
}
Point lerp(Point from, Point to, double t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}
}  // namespace

// --- Move ----------------------------------------------------------------------------

MoveBy* MoveBy::create(double durationSeconds, Point delta) {
    return createAutoreleased<MoveBy>(durationSeconds, delta);
}

bool MoveBy::init(double durationSeconds, Point delta) {
    initDuration(durationSeconds);
    delta_ = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
    end_ = start_ + delta_;
}

void MoveBy::update(double progress) {
    if (target_) target_->setPosition(lerp(start_, end_, progress));
}

MoveBy* MoveBy::clone() const {
    return create(durationSeconds_, delta_);
}
MoveBy* MoveBy::reverse() const {
    return create(durationSeconds_, Point(-delta_.x, -delta_.y));
}

MoveTo* MoveTo::create(double durationSeconds, Point position) {
    return createAutoreleased<MoveTo>(durationSeconds, position);
}

bool MoveTo::init(double durationSeconds, Point position) {
    initDuration(durationSeconds);
    endPosition_ = position;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
    end_ = endPosition_;
    delta_ = end_ - start_;
}

MoveTo* MoveTo::clone() const {
    return create(durationSeconds_, endPosition_);
}
MoveTo* MoveTo::reverse() const {
    Action::reverse();
    return nullptr;
}

// --- Rotate --------------------------------------------------------------------------

RotateBy* RotateBy::create(double durationSeconds, float deltaDegrees) {
    return createAutoreleased<RotateBy>(durationSeconds, deltaDegrees);
}

bool RotateBy::init(double durationSeconds, float deltaDegrees) {
    initDuration(durationSeconds);
    deltaDegrees_ = deltaDegrees;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startDegrees_ = target->rotation();
}

void RotateBy::update(double progress) {
    if (target_) target_->setRotation(lerp(startDegrees_, startDegrees_ + deltaDegrees_, progress));
}

RotateBy* RotateBy::clone() const {
    return create(durationSeconds_, deltaDegrees_);
}
RotateBy* RotateBy::reverse() const {
    return create(durationSeconds_, -deltaDegrees_);
}

RotateTo* RotateTo::create(double durationSeconds, float degrees) {
    return createAutoreleased<RotateTo>(durationSeconds, degrees);
}

bool RotateTo::init(double durationSeconds, float degrees) {
    initDuration(durationSeconds);
    endDegrees_ = degrees;
    return true;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startDegrees_ = target->rotation();
    // The short way round: the turn lies in [-180, 180].
    float delta = std::fmod(endDegrees_ - startDegrees_, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    deltaDegrees_ = delta;
}

void RotateTo::update(double progress) {
    if (!target_) return;
    target_->setRotation(progress == 1.0
                             ? endDegrees_
                             : lerp(startDegrees_, startDegrees_ + deltaDegrees_, progress));
}

RotateTo* RotateTo::clone() const {
    return create(durationSeconds_, endDegrees_);
}
RotateTo* RotateTo::reverse() const {
    Action::reverse();
    return nullptr;
}

// --- Scale ---------------------------------------------------------------------------

ScaleTo* ScaleTo::create(double durationSeconds, float scale) {
    return createAutoreleased<ScaleTo>(durationSeconds, scale, scale);
}

ScaleTo* ScaleTo::create(double durationSeconds, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(durationSeconds, scaleX, scaleY);
}

bool ScaleTo::init(double durationSeconds, float scaleX, float scaleY) {
    initDuration(durationSeconds);
    endScaleX_ = scaleX;
    endScaleY_ = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startScaleX_ = target->scaleX();
    startScaleY_ = target->scaleY();
}

void ScaleTo::update(double progress) {
    if (!target_) return;
    target_->setScaleX(lerp(startScaleX_, endScaleX_, progress));
    target_->setScaleY(lerp(startScaleY_, endScaleY_, progress));
}

ScaleTo* ScaleTo::clone() const {
    return create(durationSeconds_, endScaleX_, endScaleY_);
}
ScaleTo* ScaleTo::reverse() const {
    Action::reverse();
    return nullptr;
}

ScaleBy* ScaleBy::create(double durationSeconds, float factor) {
    return createAutoreleased<ScaleBy>(durationSeconds, factor, factor);
}

ScaleBy* ScaleBy::create(double durationSeconds, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(durationSeconds, factorX, factorY);
}

bool ScaleBy::init(double durationSeconds, float factorX, float factorY) {
    initDuration(durationSeconds);
    factorX_ = factorX;
    factorY_ = factorY;
    return true;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endScaleX_ = startScaleX_ * factorX_;
    endScaleY_ = startScaleY_ * factorY_;
}

ScaleBy* ScaleBy::clone() const {
    return create(durationSeconds_, factorX_, factorY_);
}
ScaleBy* ScaleBy::reverse() const {
    // A zero factor cannot be undone; keep the scale instead of dividing by zero.
    float inverseX = factorX_ != 0 ? 1 / factorX_ : 1;
    float inverseY = factorY_ != 0 ? 1 / factorY_ : 1;
    return create(durationSeconds_, inverseX, inverseY);
}

// --- Fade ----------------------------------------------------------------------------

FadeTo* FadeTo::create(double durationSeconds, std::uint8_t opacity) {
    return createAutoreleased<FadeTo>(durationSeconds, opacity);
}

bool FadeTo::init(double durationSeconds, std::uint8_t opacity) {
    initDuration(durationSeconds);
    endOpacity_ = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startOpacity_ = target->opacity();
}

void FadeTo::update(double progress) {
    if (!target_) return;
    float value =
        lerp(static_cast<float>(startOpacity_), static_cast<float>(endOpacity_), progress);
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

FadeTo* FadeTo::clone() const {
    return create(durationSeconds_, endOpacity_);
}
FadeTo* FadeTo::reverse() const {
    Action::reverse();
    return nullptr;
}

FadeIn* FadeIn::create(double durationSeconds) {
    return createAutoreleased<FadeIn>(durationSeconds, std::uint8_t{255});
}
FadeIn* FadeIn::clone() const {
    return create(durationSeconds_);
}
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(durationSeconds_);
}

FadeOut* FadeOut::create(double durationSeconds) {
    return createAutoreleased<FadeOut>(durationSeconds, std::uint8_t{0});
}
FadeOut* FadeOut::clone() const {
    return create(durationSeconds_);
}
FadeTo* FadeOut::reverse() const {
    return FadeIn::create(durationSeconds_);
}

// --- Jump ----------------------------------------------------------------------------

JumpBy* JumpBy::create(double durationSeconds, Point delta, float heightPoints, int jumps) {
    return createAutoreleased<JumpBy>(durationSeconds, delta, heightPoints, jumps);
}

bool JumpBy::init(double durationSeconds, Point delta, float heightPoints, int jumps) {
    initDuration(durationSeconds);
    delta_ = delta;
    heightPoints_ = heightPoints;
    jumps_ = std::max(1, jumps);
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}

void JumpBy::update(double progress) {
    if (!target_) return;
    Point end = start_ + delta_;
    if (progress == 1.0) {
        target_->setPosition(end);
        return;
    }
    // Each hop is a parabola over its share of the time, peaking at heightPoints.
    double hop = std::fmod(progress * jumps_, 1.0);
    double lift = heightPoints_ * 4 * hop * (1 - hop);
    Point base = lerp(start_, end, progress);
    target_->setPosition(base.x, static_cast<float>(base.y + lift));
}

JumpBy* JumpBy::clone() const {
    return create(durationSeconds_, delta_, heightPoints_, jumps_);
}
JumpBy* JumpBy::reverse() const {
    return create(durationSeconds_, Point(-delta_.x, -delta_.y), heightPoints_, jumps_);
}

JumpTo* JumpTo::create(double durationSeconds, Point position, float heightPoints, int jumps) {
    return createAutoreleased<JumpTo>(durationSeconds, position, heightPoints, jumps);
}

bool JumpTo::init(double durationSeconds, Point position, float heightPoints, int jumps) {
    JumpBy::init(durationSeconds, Point(), heightPoints, jumps);
    endPosition_ = position;
    return true;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = endPosition_ - start_;
}

JumpTo* JumpTo::clone() const {
    return create(durationSeconds_, endPosition_, heightPoints_, jumps_);
}
JumpTo* JumpTo::reverse() const {
    Action::reverse();
    return nullptr;
}

// --- Blink and delay -----------------------------------------------------------------

Blink* Blink::create(double durationSeconds, int blinks) {
    return createAutoreleased<Blink>(durationSeconds, blinks);
}

bool Blink::init(double durationSeconds, int blinks) {
    initDuration(durationSeconds);
    blinks_ = std::max(1, blinks);
    return true;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(double progress) {
    if (!target_) return;
    if (progress == 1.0) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each blink is hidden for its first half and shown for its second.
    double phase = std::fmod(progress * blinks_, 1.0);
    target_->setVisible(phase >= 0.5);
}

void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const {
    return create(durationSeconds_, blinks_);
}
Blink* Blink::reverse() const {
    return clone();
}

DelayTime* DelayTime::create(double durationSeconds) {
    return createAutoreleased<DelayTime>(durationSeconds);
}

bool DelayTime::init(double durationSeconds) {
    initDuration(durationSeconds);
    return true;
}

DelayTime* DelayTime::clone() const {
    return create(durationSeconds_);
}
DelayTime* DelayTime::reverse() const {
    return clone();
}

}  // namespace engine
