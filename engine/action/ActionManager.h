// Steps every running action once per frame. Targets are weak: a node removes its actions
// when it is cleaned up or destroyed. Actions may add, stop or remove anything, including
// their own node, from inside a call-back; the changes take effect safely.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`. An action object that is already running somewhere is
    // copied first. Actions added during update() begin stepping on the next frame.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* actionByTag(int tag, const Node* target) const;
    std::size_t runningActionCount(const Node* target) const;
    std::size_t totalActionCount() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(double deltaSeconds);

private:
    struct TargetEntry;
    TargetEntry* entryOf(const Node* target) const;
    void compact();

    std::vector<std::unique_ptr<TargetEntry>> entries_;  // in order of first action
    std::unordered_map<const Node*, TargetEntry*> byTarget_;
    bool updating_ = false;
    bool needsCompaction_ = false;
};

}  // namespace engine
