// How a node runs its actions. The actions sit above the scene graph (they move and fade
// nodes), so a node names only this interface; the action manager implements it.
#pragma once

#include <cstddef>

namespace engine {

class Action;
class Node;

class ActionRunner {
public:
    // Starts `action` on `target`; a paused target's actions wait without counting time.
    virtual void addAction(Action* action, Node* target, bool paused) = 0;
    virtual void removeAction(Action* action) = 0;
    virtual void removeActionByTag(int tag, Node* target) = 0;
    virtual void removeAllActionsFromTarget(Node* target) = 0;
    virtual Action* actionByTag(int tag, const Node* target) const = 0;
    virtual std::size_t runningActionCount(const Node* target) const = 0;
    virtual void pauseTarget(Node* target) = 0;
    virtual void resumeTarget(Node* target) = 0;

protected:
    ~ActionRunner() = default;
};

}  // namespace engine
