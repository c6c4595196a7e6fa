// Frame pacing on SDL's performance counter; SDL_Delay sleeps only in the window mode.
#include "FrameClock.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace launcher {

FrameClock::FrameClock(bool realTime)
    : realTime_(realTime),
      startTicks_(SDL_GetPerformanceCounter()),
      lastFrameTicks_(startTicks_),
      nextFrameDueTicks_(startTicks_),
      ticksPerSecond_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double FrameClock::nextFrameSeconds() {
    if (!realTime_) return kFrameSeconds;
    // Frames are due on a fixed schedule, so sleeping a little long on one frame is made
    // up on the next; after a stall the schedule starts again from now.
    const auto frameTicks = static_cast<std::uint64_t>(ticksPerSecond_ * kFrameSeconds);
    nextFrameDueTicks_ += frameTicks;
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (now > nextFrameDueTicks_ + frameTicks) {
        nextFrameDueTicks_ = now;
    } else if (now < nextFrameDueTicks_) {
        SDL_Delay(static_cast<Uint32>(static_cast<double>(nextFrameDueTicks_ - now) * 1000.0 /
                                      ticksPerSecond_));
        now = SDL_GetPerformanceCounter();
    }
    const double frameSeconds = std::min(
        static_cast<double>(now - lastFrameTicks_) / ticksPerSecond_, kLongestFrameSeconds);
    lastFrameTicks_ = now;
    return frameSeconds;
}

double FrameClock::wallSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - startTicks_) / ticksPerSecond_;
}

}  // namespace launcher
