// Frame pacing on SDL's performance counter; SDL_Delay sleeps only in the window mode.
#include "FrameClock.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace launcher {

FrameClock::FrameClock(bool realTime)
    : realTime_(realTime),
      startTicks_(SDL_GetPerformanceCounter()),
      lastFrameTicks_(startTicks_),
      ticksPerSecond_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double FrameClock::nextFrameSeconds() {
    if (!realTime_) return kFrameSeconds;
    auto elapsed = [this] {
        return static_cast<double>(SDL_GetPerformanceCounter() - lastFrameTicks_) / ticksPerSecond_;
    };
    const double remaining = kFrameSeconds - elapsed();
    if (remaining > 0.001) SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
    const double frameSeconds = std::min(elapsed(), kLongestFrameSeconds);
    lastFrameTicks_ = SDL_GetPerformanceCounter();
    return frameSeconds;
}

double FrameClock::wallSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - startTicks_) / ticksPerSecond_;
}

}  // namespace launcher
