// Steps every running action once per frame. Targets are weak: a node removes its actions
// when it is cleaned up or destroyed. Actions may add, stop or remove anything, including
// their own node, from inside a call-back; the changes take effect safely.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/ActionRunner.h"

namespace engine {

class Action;
class Node;

class ActionManager final : public ActionRunner {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`. An action object that is already running somewhere is
    // copied first. Actions added during update() begin stepping on the next frame.
    void addAction(Action* action, Node* target, bool paused) override;
    void removeAction(Action* action) override;
    void removeActionByTag(int tag, Node* target) override;
    void removeAllActionsFromTarget(Node* target) override;
    void removeAllActions();
    Action* actionByTag(int tag, const Node* target) const override;
    std::size_t runningActionCount(const Node* target) const override;
    std::size_t totalActionCount() const;

    void pauseTarget(Node* target) override;
    void resumeTarget(Node* target) override;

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
