// Finger gestures for the launcher's players, one frame at a time.
#include "autoplay/GesturePlayer.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace launcher {

void GesturePlayer::tap(engine::Point windowPoint, int holdFrames) {
    assert(!playing_ && "wait until isPlaying() is false before starting a gesture");
    playing_ = true;
    at_ = windowPoint;
    // A hold of 0 or less still lasts one frame, so the finger comes up in a later runFrame and
    // not within this call.
    holdFramesRemaining_ = std::max(1, holdFrames);
    // The empty list is how runFrame tells a tap from a path; legs kept from an earlier path would
    // be played again.
    legs_.clear();
    input_.fingerDown(at_);
    ++touchEvents_;
}

void GesturePlayer::path(engine::Point from, std::vector<Leg> legs) {
    assert(!playing_ && "wait until isPlaying() is false before starting a gesture");
    playing_ = true;
    at_ = from;
    legFrom_ = from;
    holdFramesRemaining_ = 0;
    legs_ = std::move(legs);
    leg_ = 0;
    legElapsedSeconds_ = 0;
    input_.fingerDown(at_);
    ++touchEvents_;
}

bool GesturePlayer::runFrame(double frameSeconds) {
    if (!playing_) return false;
    if (legs_.empty()) {
        // With a hold of 3, two calls return false and the third lifts. A path given no legs goes
        // from 0 to -1 here and lifts on its first frame.
        if (--holdFramesRemaining_ > 0) return false;
    } else {
        legElapsedSeconds_ += frameSeconds;
        const Leg& leg = legs_[leg_];
        // Capped at 1 so a long frame cannot overshoot: a 0.1 s leg at 0.04 s a frame gives 0.4,
        // 0.8, 1. A leg of zero seconds jumps to its end without dividing.
        const float fraction =
            leg.seconds > 0 ? static_cast<float>(std::min(1.0, legElapsedSeconds_ / leg.seconds))
                            : 1.0f;
        at_ = {legFrom_.x + (leg.to.x - legFrom_.x) * fraction,
               legFrom_.y + (leg.to.y - legFrom_.y) * fraction};
        input_.fingerMove(at_);
        ++touchEvents_;
        if (fraction < 1.0f) return false;
        legFrom_ = leg.to;
        // Time left over from the finished leg is dropped, so each leg takes at least one frame.
        legElapsedSeconds_ = 0;
        if (++leg_ < legs_.size()) return false;
    }
    input_.fingerUp(at_);
    ++touchEvents_;
    playing_ = false;
    return true;
}

}  // namespace launcher
