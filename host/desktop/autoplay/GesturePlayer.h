// One finger gesture played over frames: a tap held down for some frames, or a path the
// finger follows from point to point at an even speed on each leg, one move a frame.
#pragma once

#include <vector>

#include "EngineInput.h"
#include "engine/base/Geometry.h"

namespace launcher {

class GesturePlayer {
public:
    struct Leg {
        engine::Point to;  // window points
        double seconds;    // how long the finger takes to get there
    };

    explicit GesturePlayer(EngineInput& input) : input_(input) {}

    // The finger goes down now and lifts after `holdFrames` frames (at least one).
    void tap(engine::Point windowPoint, int holdFrames);
    // The finger goes down at `from` now, follows the legs and lifts at the last point.
    void path(engine::Point from, std::vector<Leg> legs);
    // Advances the gesture by one frame; true on the frame the finger lifts.
    bool runFrame(double frameSeconds);

    bool isPlaying() const { return playing_; }
    // Where the finger is (or last lifted).
    engine::Point fingerAt() const { return at_; }
    unsigned long long touchEvents() const { return touchEvents_; }

private:
    EngineInput& input_;
    bool playing_ = false;
    engine::Point at_;
    int holdFramesRemaining_ = 0;  // a tap; 0 for a path
    std::vector<Leg> legs_;
    std::size_t leg_ = 0;
    engine::Point legFrom_;
    double legElapsedSeconds_ = 0;
    unsigned long long touchEvents_ = 0;
};

}  // namespace launcher
