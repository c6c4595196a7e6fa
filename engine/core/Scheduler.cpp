/*
 * Runs per-frame updates in priority order and then interval timers, all from update(). Each
 * target has one state entry that holds its pause flag, its live timers and a count of live
 * entries; it goes away with the last of them. Removal marks the timer or update and compact()
 * erases it later, outside the loops, so call-backs may schedule and unschedule freely. Targets
 * are not retained between calls, so they must be unscheduled before they are destroyed.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
namespace {
// Frame times add up with rounding error; a timer this close to due counts as due, so a
// 0.1 s interval stepped in 1/60 s frames fires on the sixth frame, not the seventh.
constexpr double kDueToleranceSeconds = 1e-9;
}  // namespace

// Each timer is owned by timers_ through a unique_ptr, so its address holds when that vector
// grows; the target's state lists the same timers by raw pointer while they are live.
struct Scheduler::Timer {
    Callback callback;   // kept until the sweep, so a call-back may unschedule itself
    Ref* target;         // weak
    TargetState* state;  // the target's entry; map nodes do not move, and it outlives us
    TimerKey key;
    double intervalSeconds;
    double delaySeconds;
    unsigned repeat;  // further runs after the first; kRepeatForever for no end
    double elapsedSeconds = 0;
    unsigned timesRun = 0;
    bool removed = false;
};

struct Scheduler::UpdateEntry {
    Ref* target;  // weak
    Callback update;
    int priority;
    // Rising number that settles ties between equal priorities when the list is sorted again.
    std::uint64_t order;
    bool removed = false;
};

// Defined here because destroying the owned timers needs the complete Timer type.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(const Ref* target, TimerKey key) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    for (Timer* timer : it->second.timers) {
        if (timer->key == key) return timer;
    }
    return nullptr;
}

// Unlinks the timer from its target at once, so findTimer no longer sees it and the key can be
// scheduled again, while the object itself lives on until compact().
void Scheduler::removeTimer(Timer* timer) {
    timer->removed = true;
    auto it = targets_.find(timer->target);
    if (it != targets_.end()) std::erase(it->second.timers, timer);
    entryRemoved(timer->target);
}

// The pause argument counts only for a target with no entries yet; a known target keeps its
// current pause state.
Scheduler::TargetState& Scheduler::stateOf(Ref* target, bool pausedIfNew) {
    auto [it, inserted] = targets_.try_emplace(target);
    if (inserted) it->second.paused = pausedIfNew;
    return it->second;
}

// Must be called exactly once for each entry removed, or the count drifts and the state goes too
// early or never. Erasing the state also forgets that the target was paused.
void Scheduler::entryRemoved(const Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end() && --it->second.liveEntries == 0) targets_.erase(it);
    needsCompaction_ = true;
}

void Scheduler::schedule(Callback callback, Ref* target, TimerKey key, double intervalSeconds,
                         unsigned repeat, double delaySeconds, bool paused) {
    if (!target || !callback) return;
    intervalSeconds = std::max(0.0, intervalSeconds);
    // Scheduling a live key again changes only its interval: the old call-back, repeat count,
    // delay and elapsed time stay, and the new ones are dropped.
    if (Timer* existing = findTimer(target, key)) {
        existing->intervalSeconds = intervalSeconds;
        return;
    }
    TargetState& state = stateOf(target, paused);
    ++state.liveEntries;
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->state = &state;
    timer->key = key;
    timer->intervalSeconds = intervalSeconds;
    timer->delaySeconds = std::max(0.0, delaySeconds);
    timer->repeat = repeat;
    state.timers.push_back(timer.get());
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(Ref* target, TimerKey key) {
    if (Timer* timer = findTimer(target, key)) removeTimer(timer);
}

bool Scheduler::isScheduled(const Ref* target, TimerKey key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Ref* target, Callback update, int priority, bool paused) {
    if (!target || !update) return;
    // A target has at most one live update; a second request is ignored, even with another
    // priority.
    for (UpdateEntry& entry : updates_) {
        if (!entry.removed && entry.target == target) return;
    }
    static std::uint64_t nextOrder = 0;
    TargetState& state = stateOf(target, paused);
    ++state.liveEntries;
    UpdateEntry entry{target, std::move(update), priority, nextOrder++};
    // upper_bound places the entry after those of equal priority: adding priority 0 to a list of
    // 0, 0, 1 puts it at index 2, so equals run in the order they were scheduled.
    auto position = std::upper_bound(
        updates_.begin(), updates_.end(), entry,
        [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
    if (updating_) {
        // Inserting would shift entries under the running loop; append and sort later.
        updates_.push_back(entry);
        needsCompaction_ = true;
    } else {
        updates_.insert(position, entry);
    }
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (UpdateEntry& entry : updates_) {
        if (!entry.removed && entry.target == target) {
            entry.removed = true;
            entryRemoved(target);
            return;
        }
    }
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    // Work on a copy, since removeTimer erases from the original list and may erase the whole
    // state.
    std::vector<Timer*> timers = it->second.timers;
    for (Timer* timer : timers) removeTimer(timer);
    // If timers were all the target had, its state is already gone and there is no update to look
    // for.
    if (!targets_.contains(target)) return;
    for (UpdateEntry& entry : updates_) {
        if (!entry.removed && entry.target == target) {
            entry.removed = true;
            entryRemoved(target);
        }
    }
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) timer->removed = true;
    for (UpdateEntry& entry : updates_) entry.removed = true;
    targets_.clear();
    needsCompaction_ = true;
}

// Does nothing for a target without entries, so pausing before the first schedule is not
// remembered.
void Scheduler::pauseTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

// Counts per-frame updates as well as timers, and leaves out entries already marked as removed.
std::size_t Scheduler::timerCount() const {
    std::size_t count = 0;
    for (const auto& [target, state] : targets_) count += state.liveEntries;
    return count;
}

void Scheduler::update(double deltaSeconds) {
    if (updating_) return;  // a call-back stepping the scheduler again would recurse
    // Removals between frames only mark entries; the sweep happens here, once a frame.
    if (needsCompaction_) compact();
    updating_ = true;
    const float frameSeconds = static_cast<float>(deltaSeconds);

    const std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        // Copied because an update that schedules another may grow the vector and move its entries
        // while this one is running.
        UpdateEntry entry = updates_[i];
        if (entry.removed || isTargetPaused(entry.target)) continue;
        // Targets are weak, so hold this one until the call returns, in case the call-back drops
        // the last other reference.
        RefPtr<Ref> keepAlive(entry.target);
        entry.update(frameSeconds);
    }

    // Timers added by call-backs wait for the next frame.
    const std::size_t timerCountAtStart = timers_.size();
    for (std::size_t i = 0; i < timerCountAtStart; ++i) {
        Timer* timer = timers_[i].get();
        // The removed flag must be tested first: a removed timer's state may already have been
        // erased.
        if (timer->removed || timer->state->paused) continue;
        timer->elapsedSeconds += deltaSeconds;
        // A delay replaces the interval for the first run only. With delay 2 and interval 0.5 the
        // first run is due after 2 s and later ones 0.5 s apart; without a delay the first run
        // waits one interval.
        double dueAfter = timer->timesRun == 0 && timer->delaySeconds > 0 ? timer->delaySeconds
                                                                          : timer->intervalSeconds;
        if (timer->elapsedSeconds + kDueToleranceSeconds < dueAfter) continue;
        const float sinceLastRun = static_cast<float>(timer->elapsedSeconds);
        // Keep the remainder so the average rate holds, but never a backlog of runs.
        timer->elapsedSeconds -= dueAfter;
        // With interval 0.1, a step of 0.13 s keeps 0.03 for the next run, but a step of 0.25 s
        // would leave 0.15, a whole run, so it is dropped. The tolerance can leave a tiny negative
        // rest, which also becomes 0.
        if (timer->elapsedSeconds < 0 || timer->elapsedSeconds >= timer->intervalSeconds) {
            timer->elapsedSeconds = 0;
        }
        ++timer->timesRun;
        // repeat counts runs after the first: with repeat 2, timesRun reaches 3 on the last run,
        // and with repeat 0 the first run is the last.
        const bool last = timer->repeat != kRepeatForever && timer->timesRun > timer->repeat;
        RefPtr<Ref> keepAlive(timer->target);
        // Removed before the call, so the call-back can schedule the same key afresh; removing it
        // afterwards could take away the new timer.
        if (last) removeTimer(timer);
        timer->callback(sinceLastRun);
    }

    updating_ = false;
    if (needsCompaction_) compact();
}

// Must not run while update() is looping, because it erases and reorders the vectors being walked.
// Sorting also puts updates that were appended during a frame into their priority place, as the
// search in scheduleUpdate needs a sorted list.
void Scheduler::compact() {
    std::erase_if(timers_, [](const auto& timer) { return timer->removed; });
    std::erase_if(updates_, [](const UpdateEntry& entry) { return entry.removed; });
    std::stable_sort(updates_.begin(), updates_.end(),
                     [](const UpdateEntry& a, const UpdateEntry& b) {
                         if (a.priority != b.priority) return a.priority < b.priority;
                         return a.order < b.order;
                     });
    needsCompaction_ = false;
}

}  // namespace engine
