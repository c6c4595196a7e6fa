#include "engine/action/EaseActions.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace easing {
double elasticIn(double t, double period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    if (period <= 0) period = kDefaultElasticPeriod;
    const double shift = period / 4;
    const double u = t - 1;
    return -std::pow(2, 10 * u) * std::sin((u - shift) * 2 * std::numbers::pi / period);
}

double elasticOut(double t, double period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    if (period <= 0) period = kDefaultElasticPeriod;
    const double shift = period / 4;
    return std::pow(2, -10 * t) * std::sin((t - shift) * 2 * std::numbers::pi / period) + 1;
}

double backIn(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

double backOut(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const double u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}
}  // namespace easing

bool ActionEase::init(ActionInterval* inner) {
    if (!inner) return false;
    inner_ = inner;
    initDuration(inner->duration());
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(double progress) {
    inner_->update(ease(progress));
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* inner, double period) {
    if (!inner) return nullptr;
    return createAutoreleased<EaseElasticIn>(inner, period);
}

bool EaseElasticIn::init(ActionInterval* inner, double period) {
    period_ = period;
    return ActionEase::init(inner);
}

EaseElasticIn* EaseElasticIn::clone() const {
    return create(inner_->clone(), period_);
}

ActionInterval* EaseElasticIn::reverse() const {
    ActionInterval* backwards = inner_->reverse();
    return backwards ? EaseElasticOut::create(backwards, period_) : nullptr;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, double period) {
    if (!inner) return nullptr;
    return createAutoreleased<EaseElasticOut>(inner, period);
}

bool EaseElasticOut::init(ActionInterval* inner, double period) {
    period_ = period;
    return ActionEase::init(inner);
}

EaseElasticOut* EaseElasticOut::clone() const {
    return create(inner_->clone(), period_);
}

ActionInterval* EaseElasticOut::reverse() const {
    ActionInterval* backwards = inner_->reverse();
    return backwards ? EaseElasticIn::create(backwards, period_) : nullptr;
}

EaseBackIn* EaseBackIn::create(ActionInterval* inner) {
    if (!inner) return nullptr;
    return createAutoreleased<EaseBackIn>(inner);
}

EaseBackIn* EaseBackIn::clone() const {
    return create(inner_->clone());
}

ActionInterval* EaseBackIn::reverse() const {
    ActionInterval* backwards = inner_->reverse();
    return backwards ? EaseBackOut::create(backwards) : nullptr;
}

EaseBackOut* EaseBackOut::create(ActionInterval* inner) {
    if (!inner) return nullptr;
    return createAutoreleased<EaseBackOut>(inner);
}

EaseBackOut* EaseBackOut::clone() const {
    return create(inner_->clone());
}

ActionInterval* EaseBackOut::reverse() const {
    ActionInterval* backwards = inner_->reverse();
    return backwards ? EaseBackIn::create(backwards) : nullptr;
}

}  // namespace engine
