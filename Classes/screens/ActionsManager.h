// Ready-made looping animations for buttons, hints and ingredients: a breathing scale
// pulse, an up-and-down bob, a to-and-fro sway (looping, or ten trips and done), a rocking
// rotation and a hop. Each call returns a new autoreleased action for one node.
// Durations in seconds, positions in points of the target's parent, angles in degrees.
#pragma once

#include "engine/action/CompositeActions.h"

class ActionsManager {
public:
    ActionsManager() = default;

    // Forever: scale to scaleA, then to scaleB, each over durationSeconds.
    static engine::RepeatForever* getRepeatingScaleAction(float durationSeconds, float scaleB,
                                                          float scaleA);
    // Forever: move to (x, yB), then back to (x, yA), 0.5 s each.
    static engine::RepeatForever* getRepeatingUpDownAction(float yA, float yB, float x);
    // Forever: move to (xB, y), then back to (xA, y), 0.5 s each.
    static engine::RepeatForever* getRepeatingToFroAction(float xA, float xB, float y);
    // The same two moves ten times over (10 s), ending at (xA, y).
    static engine::Repeat* getRepeatedToFroAction(float xA, float xB, float y);
    // Forever: rotate by +angle, back, by -angle, back, each leg over durationSeconds.
    static engine::RepeatForever* getRepeatingRotateAction(float durationSeconds,
                                                           float angleDegrees);
    // Forever: two single hops of heightPoints onto (x, y), each over durationSeconds.
    static engine::RepeatForever* getRepeatingJumpAction(float durationSeconds, float x, float y,
                                                         float heightPoints);
};
