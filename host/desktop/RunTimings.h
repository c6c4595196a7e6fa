// What --timings reports about one run: the start-up and where it went, the frames' work,
// the first screens' moments by wall and monotonic clock, and the memory the game keeps.
#pragma once

#include <cstdio>

namespace launcher {

// Seconds on the monotonic clock, which another process can compare with the moment it
// started this one.
double monotonicSeconds();

struct RunTimings {
    double startupSeconds = 0;
    double longestFrameSeconds = 0;
    double totalFrameSeconds = 0;
    unsigned long long frames = 0;
    // Wall time from the start to the end of the first frame (the splash's), and to the
    // first frame showing the promotional play scene with the game time it took.
    double firstFrameSeconds = -1;
    double playSceneSeconds = -1;
    double playSceneGameSeconds = -1;
    // The same moments by the monotonic clock, and the main menu's first frame with its
    // game time.
    double firstFrameMonotonicSeconds = -1;
    double mainMenuMonotonicSeconds = -1;
    double mainMenuGameSeconds = -1;
    // Where the start-up goes, by the monotonic clock: the run began (the process and its
    // libraries are loaded), the drawing target is open (SDL and GL), the Java host is up
    // (the VM and its classes), and the library has launched its first scene.
    double runStartedMonotonicSeconds = -1;
    double rendererReadyMonotonicSeconds = -1;
    double hostReadyMonotonicSeconds = -1;
    double launchedMonotonicSeconds = -1;
    // The largest anonymous memory seen between two frames: what the game keeps, without
    // the spikes inside a frame or the file pages the machine happens to have resident.
    long peakAnonymousKilobytes = 0;

    // One frame's work, `frameSeconds` of wall time.
    void addFrame(double frameSeconds);
    void print(std::FILE* out) const;
};

}  // namespace launcher
