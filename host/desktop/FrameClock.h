// Frame time for the two run modes: fixed 1/60 s steps headless (reproducible, as fast as
// the machine allows), measured real time in a window, paced to 60 frames a second.
#pragma once

#include <cstdint>

namespace launcher {

class FrameClock {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // A window dragged or stopped in a debugger must not make the game jump ahead.
    static constexpr double kLongestFrameSeconds = 0.25;

    explicit FrameClock(bool realTime);

    // Waits (real time only) until the next frame is due and returns its length.
    double nextFrameSeconds();
    // Seconds since the clock was made, by the wall clock.
    double wallSeconds() const;

private:
    bool realTime_;
    std::uint64_t startTicks_;
    std::uint64_t lastFrameTicks_;
    std::uint64_t nextFrameDueTicks_;
    double ticksPerSecond_;
};

}  // namespace launcher
