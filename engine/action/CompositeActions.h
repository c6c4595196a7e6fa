// Actions made of actions: one after another, all at once, n times and forever.
// The same action object may appear more than once in a sequence; it is restarted each time.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null entries are skipped; an empty list gives a sequence that finishes at once.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;
    Sequence* clone() const override;
    Sequence* reverse() const override;  // null when a part has no reverse

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> startSeconds_;  // when each part begins, from the sequence start
    std::size_t current_ = 0;           // the part now running
    bool currentStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;  // null when a part has no reverse

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

// Runs `action` `times` times in a row; ends in the inner action's end state.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* innerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
};

// Restarts `action` whenever it ends, carrying the overshoot into the next round.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(double deltaSeconds) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    ActionInterval* innerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
