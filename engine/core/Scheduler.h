// Timed call-backs: per-frame updates of nodes and member call-backs run once after a
// delay or repeatedly at an interval. Targets are weak: a node removes its own timers
// when it is cleaned up or destroyed. Changes made from inside a call-back are safe.
#pragma once

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;

// Identifies one call-back of one target: the bytes of a member-function pointer, or any
// caller-chosen number for call-backs that are not members.
struct TimerKey {
    static constexpr std::size_t kMaxBytes = 16;
    unsigned char bytes[kMaxBytes] = {};

    template <class MemberPointer>
    static TimerKey forMember(MemberPointer method) {
        static_assert(sizeof(MemberPointer) <= kMaxBytes, "member pointer too large for a key");
        TimerKey key;
        std::memcpy(key.bytes, &method, sizeof(MemberPointer));
        return key;
    }
    static TimerKey forNumber(std::uint64_t number) {
        TimerKey key;
        std::memcpy(key.bytes, &number, sizeof(number));
        key.bytes[kMaxBytes - 1] = 0xA5;  // never equal to a member pointer's trailing zeros
        return key;
    }
    bool operator==(const TimerKey& other) const {
        return std::memcmp(bytes, other.bytes, kMaxBytes) == 0;
    }
};

class Scheduler {
public:
    using Callback = std::function<void(float deltaSeconds)>;
    static constexpr unsigned kRepeatForever = UINT_MAX;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs `callback` every `intervalSeconds` (0 = every frame), first after `delaySeconds`
    // (or after one interval when the delay is 0), `repeat` more times after the first
    // (kRepeatForever: until unscheduled). Scheduling the same target and key again only
    // changes the interval. A paused target's timers wait without counting time.
    void schedule(Callback callback, Ref* target, TimerKey key, double intervalSeconds,
                  unsigned repeat, double delaySeconds, bool paused);
    void unschedule(Ref* target, TimerKey key);
    bool isScheduled(const Ref* target, TimerKey key) const;

    // Calls `update` every frame, before the timers, lower priority first; one update per
    // target (scheduling it again changes nothing). Nodes pass their own update(dt).
    void scheduleUpdate(Ref* target, Callback update, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    // Drops the target's timers and its update.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Advances every timer by `deltaSeconds`; called once per frame by the director.
    void update(double deltaSeconds);

    // Timers and updates currently scheduled (for tests and benchmarks).
    std::size_t timerCount() const;

private:
    struct Timer;
    struct UpdateEntry;
    struct TargetState {
        bool paused = false;
        std::size_t liveEntries = 0;  // timers and updates still scheduled
        std::vector<Timer*> timers;   // this target's live timers
    };

    Timer* findTimer(const Ref* target, TimerKey key) const;
    TargetState& stateOf(Ref* target, bool pausedIfNew);
    void entryRemoved(const Ref* target);
    void removeTimer(Timer* timer);
    void compact();

    std::vector<std::unique_ptr<Timer>> timers_;  // in scheduling order
    std::vector<UpdateEntry> updates_;            // sorted by priority, then order added
    std::unordered_map<const Ref*, TargetState> targets_;
    bool updating_ = false;
    bool needsCompaction_ = false;
};

}  // namespace engine
