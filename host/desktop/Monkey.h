// Random play for robustness runs: taps, drags and back-key presses chosen by its own seeded
// generator, weighted toward what a child touches, and a watch on what the game does with them
// (screens reached, quitting, assertion boxes, a screen that never changes).
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "EngineInput.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace launcher {

class Monkey {
public:
    Monkey(std::uint32_t seed, EngineInput& input);

    // Called at the start of each frame, before the game steps: sends whatever input is due.
    void runFrame(double frameSeconds);
    // Called after the game stepped: notes the screen and any failure. `gameSeconds` is the
    // director's game time.
    void observe(double gameSeconds);

    bool hasFailed() const { return !failure_.empty(); }
    // Prints the run's summary to stdout. The longest frame is wall time, so it is the only
    // line that differs between two runs of one seed.
    void printReport(double gameSeconds, double longestFrameSeconds) const;

private:
    enum class Gesture { None, Tap, Drag, Background };
    void startNextGesture();
    void startTap(engine::Point windowPoint);
    void startDrag(engine::Point from, engine::Point to);
    void pressBack();
    void goToBackground();
    void comeToForeground();
    double nextPauseSeconds();
    engine::Point randomWindowPoint();
    double uniform(double low, double high);
    int uniformInt(int low, int high);
    void fail(const std::string& reason);

    EngineInput& input_;
    std::mt19937 random_;
    std::uint32_t seed_;
    engine::Size frameSize_;

    Gesture gesture_ = Gesture::None;
    double idleRemainingSeconds_ = 0;
    int tapFramesRemaining_ = 0;
    engine::Point gestureFrom_;
    engine::Point gestureTo_;
    double dragSeconds_ = 0;
    double dragElapsedSeconds_ = 0;
    double backgroundRemainingSeconds_ = 0;

    unsigned long long taps_ = 0;
    unsigned long long drags_ = 0;
    unsigned long long backKeys_ = 0;
    unsigned long long backKeysFiltered_ = 0;
    unsigned long long touchEvents_ = 0;
    unsigned long long backgroundCycles_ = 0;
    unsigned long long surfaceRecreations_ = 0;
    std::map<std::string, unsigned long long> recreatedOnScreen_;  // screen signature → count

    std::map<std::string, unsigned long long> screenVisits_;  // layer class → times it appeared
    std::string lastSignature_;
    double signatureSinceSeconds_ = 0;
    std::size_t messageBoxesSeen_ = 0;
    std::string failure_;
};

}  // namespace launcher
