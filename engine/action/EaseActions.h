// Easings: wrappers that reshape the progress of an inner action. The curves are exact at
// both ends (0 gives 0, 1 gives 1), so an eased action still lands on its end state.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

namespace easing {
inline constexpr double kDefaultElasticPeriod = 0.3;
inline constexpr double kBackOvershoot = 1.70158;
double elasticIn(double t, double period);
double elasticOut(double t, double period);
double backIn(double t);
double backOut(double t);
}  // namespace easing

class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double progress) override;
    ActionInterval* innerAction() const { return inner_.get(); }

protected:
    virtual double ease(double t) const = 0;

    RefPtr<ActionInterval> inner_;
};

class EaseElasticIn : public ActionEase {
public:
    static EaseElasticIn* create(ActionInterval* inner,
                                 double period = easing::kDefaultElasticPeriod);
    bool init(ActionInterval* inner, double period);
    double period() const { return period_; }
    EaseElasticIn* clone() const override;
    ActionInterval* reverse() const override;  // elastic-out of the reversed inner action

protected:
    double ease(double t) const override { return easing::elasticIn(t, period_); }

private:
    double period_ = easing::kDefaultElasticPeriod;
};

class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* inner,
                                  double period = easing::kDefaultElasticPeriod);
    bool init(ActionInterval* inner, double period);
    double period() const { return period_; }
    EaseElasticOut* clone() const override;
    ActionInterval* reverse() const override;  // elastic-in of the reversed inner action

protected:
    double ease(double t) const override { return easing::elasticOut(t, period_); }

private:
    double period_ = easing::kDefaultElasticPeriod;
};

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* inner);
    EaseBackIn* clone() const override;
    ActionInterval* reverse() const override;

protected:
    double ease(double t) const override { return easing::backIn(t); }
};

// Overshoots the end a little and settles back onto it.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* inner);
    EaseBackOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    double ease(double t) const override { return easing::backOut(t); }
};

}  // namespace engine
