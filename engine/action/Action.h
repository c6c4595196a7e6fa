// The base classes of every action: something that changes a node over time. The action
// manager steps running actions once per frame; a finished action is removed and stopped.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called when the action starts on `target`; resets the action's progress.
    virtual void startWithTarget(Node* target);
    // Called when the action finishes or is stopped; the target is forgotten.
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by `deltaSeconds` of frame time.
    virtual void step(double deltaSeconds) = 0;
    // Sets the state for `progress` in 0..1 (easings may pass values outside it).
    virtual void update(double progress) { (void)progress; }
    // A fresh, not started copy; used when an action object is run a second time.
    virtual Action* clone() const = 0;
    // The opposite action, or null (and one log line) when the action has none.
    virtual Action* reverse() const;

    Node* target() const { return target_; }
    // The node the action was started on, kept after stop() for reverse and restart.
    Node* originalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

protected:
    Node* target_ = nullptr;          // weak: the node removes its actions when it goes away
    Node* originalTarget_ = nullptr;  // weak
    int tag_ = kInvalidTag;
};

// An action with a known duration; composites (sequence, spawn, repeat) are built from them.
class FiniteTimeAction : public Action {
public:
    double duration() const { return durationSeconds_; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

protected:
    double durationSeconds_ = 0;
};

// Runs over its duration; step() turns elapsed time into progress for update().
// A zero duration finishes on its first step with update(1).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(double deltaSeconds) override;
    double elapsed() const { return elapsedSeconds_; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

protected:
    void initDuration(double durationSeconds);

    double elapsedSeconds_ = 0;
    bool firstStepDone_ = false;
};

// Happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(double deltaSeconds) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override;

private:
    bool done_ = false;
};

}  // namespace engine
