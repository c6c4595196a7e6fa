// Random play for robustness runs: taps, drags and back-key presses chosen by its own seeded
// generator, weighted toward what a child touches, and a watch on what the game does with them
// (screens reached, quitting, assertion boxes, a screen that never changes).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "EngineInput.h"
#include "autoplay/Autoplayer.h"
#include "autoplay/GesturePlayer.h"
#include "autoplay/RunWatch.h"
#include "autoplay/SeededChoices.h"
#include "engine/base/Geometry.h"

namespace launcher {

class Monkey : public Autoplayer {
public:
    Monkey(std::uint32_t seed, EngineInput& input);

    void runFrame(double frameSeconds) override;
    void observe(double gameSeconds) override;
    bool hasFailed() const override { return watch_.hasFailed(); }
    void printReport(double gameSeconds, double longestFrameSeconds) const override;

private:
    void startNextGesture();
    void startTap(engine::Point windowPoint);
    void startDrag(engine::Point from, engine::Point to);
    void pressBack();
    void goToBackground();
    void comeToForeground();
    double nextPauseSeconds();

    EngineInput& input_;
    GesturePlayer finger_;
    SeededChoices random_;
    std::uint32_t seed_;
    engine::Size frameSize_;

    bool inBackground_ = false;
    double idleRemainingSeconds_ = 0;
    double backgroundRemainingSeconds_ = 0;

    unsigned long long taps_ = 0;
    unsigned long long drags_ = 0;
    unsigned long long backKeys_ = 0;
    unsigned long long backKeysFiltered_ = 0;
    unsigned long long backgroundCycles_ = 0;
    unsigned long long surfaceRecreations_ = 0;
    std::map<std::string, unsigned long long> recreatedOnScreen_;  // screen signature → count

    std::map<std::string, unsigned long long> screenVisits_;  // layer class → times it appeared
    RunWatch watch_;
};

}  // namespace launcher
