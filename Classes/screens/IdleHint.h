// The clock of the idle hints: how long the armed step has waited for a correct touch.
// Its owner asks every frame whether the step's cue (pulse, arrow, prompt) is due again.
#pragma once

class IdleHint {
public:
    // A step left untouched this long gets its cue again, and again after as long.
    static constexpr double kWaitSeconds = 6.0;

    // A step was armed or taken, or the child is doing it: the wait starts again.
    void restart() { waitedSeconds_ = 0; }
    // Counts `deltaSeconds` while `waiting` (a step is armed and nothing moves the scene);
    // anything else starts the wait again. True once per kWaitSeconds of waiting.
    bool isDue(double deltaSeconds, bool waiting) {
        if (!waiting) {
            restart();
            return false;
        }
        waitedSeconds_ += deltaSeconds;
        // The frames' durations add up with rounding; a nanosecond short counts as due.
        if (waitedSeconds_ < kWaitSeconds - 1e-9) return false;
        restart();
        return true;
    }

private:
    double waitedSeconds_ = 0;
};
