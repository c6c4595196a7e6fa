// A player the launcher runs in place of a person: it sends input before each step and
// watches what the game did after it. The monkey and the child-like player are two.
#pragma once

namespace launcher {

class Autoplayer {
public:
    virtual ~Autoplayer() = default;
    // Called at the start of each frame, before the game steps: sends whatever input is due.
    virtual void runFrame(double frameSeconds) = 0;
    // Called after the game stepped; `gameSeconds` is the director's game time.
    virtual void observe(double gameSeconds) = 0;
    virtual bool hasFailed() const = 0;
    // Prints the run's summary to stdout. The longest frame is wall time, so it is the only
    // line that differs between two runs of one seed.
    virtual void printReport(double gameSeconds, double longestFrameSeconds) const = 0;
};

}  // namespace launcher
