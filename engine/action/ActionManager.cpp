/*
 * Keeps one entry per node that has actions: entries_ owns the entries and sets the stepping
 * order, byTarget_ finds them by node. Adding an action registers and starts it; update() steps
 * the entries that are not paused and stops the actions that are done. Steps can call back into
 * the manager, so a removal empties slots or detaches an entry but leaves it in entries_, and
 * compact() erases it later, outside the stepping loop.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionManager::TargetEntry {
    Node* target;                         // weak; null once the target has gone
    std::vector<RefPtr<Action>> actions;  // null slots are removed actions
    std::size_t liveActions = 0;
    bool paused = false;
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

ActionManager::TargetEntry* ActionManager::entryOf(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    RefPtr<Action> toRun(action);
    if (action->target()) {
        // One action object drives one node at a time; a second run gets its own copy.
        toRun = action->clone();
    }
    TargetEntry* entry = entryOf(target);
    // The paused argument counts only for a new entry; an existing one keeps its own state.
    if (!entry) {
        auto created = std::make_unique<TargetEntry>();
        created->target = target;
        created->paused = paused;
        entry = created.get();
        entries_.push_back(std::move(created));
        byTarget_[target] = entry;
    }
    // Registered before it starts, so a call-back from startWithTarget() can already find or
    // remove it; toRun keeps it alive meanwhile.
    entry->actions.push_back(toRun);
    ++entry->liveActions;
    toRun->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The original target is only a lookup key here. An action held inside a composite matches no
    // slot, so nothing happens.
    TargetEntry* entry = entryOf(action->originalTarget());
    if (!entry) return;
    for (RefPtr<Action>& slot : entry->actions) {
        if (slot.get() == action) {
            // Moving the reference out empties the slot and keeps the action alive through stop().
            // The loop must end after that, as stop() may add actions and move the vector's
            // storage.
            RefPtr<Action> removed = std::move(slot);
            --entry->liveActions;
            needsCompaction_ = true;
            removed->stop();
            break;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetEntry* entry = entryOf(target);
    if (!entry) return;
    for (RefPtr<Action>& slot : entry->actions) {
        if (slot && slot->tag() == tag) {
            removeAction(slot.get());
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = entryOf(target);
    if (!entry) return;
    // The entry is detached before any stop() runs, so an action added from a stop() gets a new
    // entry instead of joining this one.
    byTarget_.erase(target);
    std::vector<RefPtr<Action>> removed;
    removed.swap(entry->actions);
    entry->liveActions = 0;
    entry->target = nullptr;
    needsCompaction_ = true;
    for (RefPtr<Action>& action : removed) {
        if (action) action->stop();
    }
}

void ActionManager::removeAllActions() {
    while (!byTarget_.empty())
        removeAllActionsFromTarget(const_cast<Node*>(byTarget_.begin()->first));
}

Action* ActionManager::actionByTag(int tag, const Node* target) const {
    if (TargetEntry* entry = entryOf(target)) {
        for (const RefPtr<Action>& action : entry->actions) {
            if (action && action->tag() == tag) return action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::runningActionCount(const Node* target) const {
    TargetEntry* entry = entryOf(target);
    return entry ? entry->liveActions : 0;
}

std::size_t ActionManager::totalActionCount() const {
    std::size_t count = 0;
    for (const auto& [target, entry] : byTarget_) count += entry->liveActions;
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* entry = entryOf(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = entryOf(target)) entry->paused = false;
}

void ActionManager::update(double deltaSeconds) {
    // A nested call would compact the vectors under the loop that is running.
    if (updating_) return;
    // Removals between frames only mark slots; the sweep happens here, once a frame.
    if (needsCompaction_) compact();
    updating_ = true;
    // Counted up front, so entries added by a step wait for the next frame. Entries are separate
    // heap objects and stay put when entries_ grows.
    const std::size_t entryCount = entries_.size();
    for (std::size_t e = 0; e < entryCount; ++e) {
        TargetEntry* entry = entries_[e].get();
        if (!entry->target || entry->paused) continue;
        // Holds the node for the whole pass, in case a step drops the last other reference to it.
        RefPtr<Node> keepTarget(entry->target);
        const std::size_t actionCount = entry->actions.size();
        for (std::size_t a = 0; a < actionCount && a < entry->actions.size(); ++a) {
            if (entry->target == nullptr || entry->paused) break;
            RefPtr<Action> action = entry->actions[a];
            if (!action) continue;
            action->step(deltaSeconds);
            // The step may have removed the action, or every action of the target.
            if (a < entry->actions.size() && entry->actions[a] == action && action->isDone()) {
                entry->actions[a].reset();
                --entry->liveActions;
                needsCompaction_ = true;
                action->stop();
            }
        }
    }
    updating_ = false;
    if (needsCompaction_) compact();
}

void ActionManager::compact() {
    for (auto& entry : entries_) {
        std::erase_if(entry->actions, [](const RefPtr<Action>& action) { return !action; });
        if (entry->target && entry->actions.empty()) {
            // The map holds raw pointers, so its key must go before the entry is erased below.
            byTarget_.erase(entry->target);
            entry->target = nullptr;
        }
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->target == nullptr; });
    needsCompaction_ = false;
}

}  // namespace engine
