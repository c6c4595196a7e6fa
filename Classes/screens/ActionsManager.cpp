// The looping animation presets.
#include "screens/ActionsManager.h"

#include "engine/action/IntervalActions.h"

namespace {

// Each leg takes this time, so a longer distance means a faster move, not a longer one.
constexpr double kMoveLegSeconds = 0.5;  // fixed, whatever the distance
constexpr unsigned kToFroTrips = 10;
constexpr int kJumpsPerHop = 1;

// MoveTo aims at absolute points, so the node may start anywhere: only the first leg depends on
// where it stands, and each later round runs between the same two points.
engine::Sequence* moveThereAndBack(engine::Point there, engine::Point back) {
    return engine::Sequence::create({engine::MoveTo::create(kMoveLegSeconds, there),
                                     engine::MoveTo::create(kMoveLegSeconds, back)});
}

}  // namespace

// Mind the parameter order: scaleB comes first in the list but is reached second. BaseScene passes
// (seconds, low, rest), so its pulse goes to the rest scale first, then down to the low one.
engine::RepeatForever* ActionsManager::getRepeatingScaleAction(float durationSeconds, float scaleB,
                                                               float scaleA) {
    return engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(durationSeconds, scaleA),
                                  engine::ScaleTo::create(durationSeconds, scaleB)}));
}

engine::RepeatForever* ActionsManager::getRepeatingUpDownAction(float yA, float yB, float x) {
    return engine::RepeatForever::create(moveThereAndBack({x, yB}, {x, yA}));
}

engine::RepeatForever* ActionsManager::getRepeatingToFroAction(float xA, float xB, float y) {
    return engine::RepeatForever::create(moveThereAndBack({xB, y}, {xA, y}));
}

engine::Repeat* ActionsManager::getRepeatedToFroAction(float xA, float xB, float y) {
    return engine::Repeat::create(moveThereAndBack({xB, y}, {xA, y}), kToFroTrips);
}

// The four legs add up to zero, so the loop never drifts: with 10 degrees the node passes 10, 0,
// -10 and 0 relative to its start.
engine::RepeatForever* ActionsManager::getRepeatingRotateAction(float durationSeconds,
                                                                float angleDegrees) {
    // The same rotation object serves both outer legs, its reverses the inner ones.
    engine::RotateBy* rock = engine::RotateBy::create(durationSeconds, angleDegrees);
    return engine::RepeatForever::create(
        engine::Sequence::create({rock, rock->reverse(), rock->reverse(), rock}));
}

engine::RepeatForever* ActionsManager::getRepeatingJumpAction(float durationSeconds, float x,
                                                              float y, float heightPoints) {
    engine::JumpTo* hop =
        engine::JumpTo::create(durationSeconds, {x, y}, heightPoints, kJumpsPerHop);
    // Both hops land on (x, y), so after the first landing the node hops in place.
    return engine::RepeatForever::create(engine::Sequence::create({hop, hop->clone()}));
}
