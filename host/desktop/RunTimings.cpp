/*
 * Keeps a running total, maximum and count of frame times, and prints them with the moments held
 * in the struct's other fields, which are set from outside. Times are stored in seconds, and
 * durations are mostly scaled to milliseconds only when printed.
 */
#include "RunTimings.h"

#include <algorithm>
#include <chrono>

namespace launcher {

// steady_clock does not jump when the system time is set, so the difference of two readings is a
// true duration.
double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void RunTimings::addFrame(double frameSeconds) {
    totalFrameSeconds += frameSeconds;
    longestFrameSeconds = std::max(longestFrameSeconds, frameSeconds);
    ++frames;
}

void RunTimings::print(std::FILE* out) const {
    // With no frames the mean prints as 0 instead of dividing by zero; 3 frames totalling 0.06 s
    // give 20.00 ms.
    std::fprintf(out, "timings: start-up %.1f ms, %llu frames, mean %.2f ms, longest %.2f ms\n",
                 startupSeconds * 1000.0, frames,
                 frames ? totalFrameSeconds * 1000.0 / static_cast<double>(frames) : 0.0,
                 longestFrameSeconds * 1000.0);
    std::fprintf(out, "timings: first frame (splash) %.1f ms", firstFrameSeconds * 1000.0);
    // Negative is the field's initial value, so it marks a run that never showed the scene.
    if (playSceneSeconds < 0) {
        std::fprintf(out, ", play scene not reached\n");
    } else {
        std::fprintf(out, ", play scene %.1f ms (%.2f s of game time)\n", playSceneSeconds * 1000.0,
                     playSceneGameSeconds);
    }
    std::fprintf(out,
                 "timings: monotonic clock at first frame (splash) %.6f s, main menu %.6f s "
                 "(%.2f s of game time)\n",
                 firstFrameMonotonicSeconds, mainMenuMonotonicSeconds, mainMenuGameSeconds);
    std::fprintf(out,
                 "timings: monotonic clock at run start %.6f s, renderer %.6f s, host %.6f s, "
                 "library launched %.6f s\n",
                 runStartedMonotonicSeconds, rendererReadyMonotonicSeconds,
                 hostReadyMonotonicSeconds, launchedMonotonicSeconds);
    std::fprintf(out, "timings: anonymous memory between frames, largest %ld kB\n",
                 peakAnonymousKilobytes);
}

}  // namespace launcher
