// A child-like player: it plays as a four-year-old would, from what the running screen says
// it waits for (BaseScene::waitingFor), with a child's noise: taps a little off target, too
// early and twice, drags that overshoot and come back, swipes on the item picker, pauses,
// now and then the back key or a chrome button. It closes house ads with their cross and
// cancels parental gates, in the end. It reports the screens reached in order and fails when
// a screen waits 120 s of game time for a touch it was given, when the game quits, or on an
// "Assert error" box. Only its own seeded generator decides, so one seed plays one run.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "EngineInput.h"
#include "autoplay/Autoplayer.h"
#include "autoplay/GesturePlayer.h"
#include "autoplay/RunWatch.h"
#include "autoplay/SceneInspection.h"
#include "autoplay/SeededChoices.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "screens/TouchTarget.h"

class BaseScene;

namespace engine {
class Scene;
}  // namespace engine

namespace launcher {

class Child : public Autoplayer {
public:
    Child(std::uint32_t seed, EngineInput& input);

    void runFrame(double frameSeconds) override;
    void observe(double gameSeconds) override;
    bool hasFailed() const override { return watch_.hasFailed(); }
    void printReport(double gameSeconds, double longestFrameSeconds) const override;

private:
    // What the child is answering: the screen, whether an overlay covers it, and its answer.
    struct Awaited {
        std::string screen;
        bool overlay = false;
        TouchTarget target;
    };
    struct ScreenVisit {
        std::string name;
        double fromSeconds;
    };

    void decide();
    bool answerOverlay(const engine::Scene& running);
    void answer(const BaseScene& screen, const TouchTarget& target);
    void playWithoutAnAnswer(const BaseScene& screen);
    bool addNoise(const BaseScene& screen);

    void tapIn(const engine::Rect& gameBox, double spread);
    void tapAtWindow(engine::Point windowPoint);
    void dragTo(const engine::Rect& fromBox, engine::Point dropAtGame);
    void swipeIn(const engine::Rect& gameBox);
    void scrubAround(engine::Point windowPoint);
    void pressBack();
    void waitFor(double lowSeconds, double highSeconds);

    Awaited currentlyAwaited() const;
    static bool isSameAwaited(const Awaited& a, const Awaited& b);
    void noteTouchGiven();

    // Where along one side of a box the child's finger lands: around the middle, now and
    // then just outside.
    float aimFraction(double spread);
    // Keeps the items an arrow pointed at on this screen in mind and says where they are.
    std::vector<engine::Point> rememberPointed(const std::string& screen,
                                               const TouchableNodes& nodes);

    GesturePlayer finger_;
    EngineInput& input_;
    SeededChoices random_;
    std::uint32_t seed_;
    engine::Size frameSize_;
    RunWatch watch_;

    double gameSeconds_ = 0;
    double idleRemainingSeconds_ = 0;
    int secondTapInFrames_ = 0;  // a double tap's second touch, when > 0
    engine::Point secondTapAt_;
    double answerlessSinceSeconds_ = 0;  // the screen has answered None since then
    std::string answerlessScreen_;
    engine::Rect lastTargetBox_;  // where the last answer pointed, for taps too early
    std::string rememberedScreen_;
    std::vector<engine::RefPtr<engine::Node>> rememberedPointed_;  // oldest first

    Awaited awaited_;
    double awaitedSinceSeconds_ = 0;
    double givenSinceSeconds_ = -1;  // when the awaited touch was first given; -1: not yet

    std::vector<ScreenVisit> screens_;
    double mainMenuSeconds_ = -1;
    std::map<std::string, double> firstReachedSeconds_;  // screen name → game seconds
    std::map<std::string, unsigned long long> counts_;   // what the child did → how often
};

}  // namespace launcher
