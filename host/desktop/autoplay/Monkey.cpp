// Random play. Each gesture picks a kind by weight, then a target among the nodes a child
// would aim at: enabled items of enabled running menus, moving sprites (the ingredient that
// pulses or bobs), any sprite of a touch-taking layer, or anywhere. Only the monkey's own
// generator decides, so one seed plays one run. The back key is held back where it would
// quit the game (a screen without a back button), so a run never leaves for good; the game
// quitting anyway is a failure.
#include "autoplay/Monkey.h"

#include <cstdio>
#include <vector>

#include "autoplay/SceneInspection.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "host/NativeEntryPoints.h"

namespace launcher {
namespace {

// Relative weights of the gesture kinds.
constexpr int kMenuItemTapWeight = 24;
constexpr int kMovingSpriteTapWeight = 16;
constexpr int kMovingSpriteDragWeight = 12;
constexpr int kSpriteTapWeight = 22;
constexpr int kSpriteDragWeight = 8;
constexpr int kAnywhereTapWeight = 8;
constexpr int kAnywhereDragWeight = 5;
constexpr int kBackKeyWeight = 5;
constexpr int kBackgroundWeight = 2;  // the home button, a call: the activity pauses

// Time spent in the background, and how often coming back brings a new drawing surface (the
// GL context was lost) rather than only a resume.
constexpr double kShortestBackgroundSeconds = 0.1;
constexpr double kLongestBackgroundSeconds = 3.0;
constexpr double kSurfaceRecreatedChance = 0.5;

// How often a button tap goes to the waiting ingredient instead, when there is one.
constexpr double kIngredientOverButtonChance = 0.6;

constexpr double kShortestPauseSeconds = 0.05;  // between two gestures
constexpr double kLongestPauseSeconds = 0.9;
// Now and then a child stops to watch, long enough for a timed step to play out.
constexpr double kWatchingChance = 0.2;
constexpr double kLongestWatchSeconds = 4.0;
constexpr int kShortestTapFrames = 1;  // frames the finger stays down on a tap
constexpr int kLongestTapFrames = 8;
constexpr double kShortestDragSeconds = 0.15;
constexpr double kLongestDragSeconds = 1.6;
// A screen (the set of game layers shown) unchanged this long while input keeps coming is
// stuck: every screen has a way out a child finds well within it (a back, home or next
// button, or a timed move on).
constexpr double kStuckScreenGameSeconds = 300;

}  // namespace

Monkey::Monkey(std::uint32_t seed, EngineInput& input)
    : input_(input),
      finger_(input),
      random_(seed, engine::Director::shared().frameSize()),
      seed_(seed),
      frameSize_(engine::Director::shared().frameSize()) {
    idleRemainingSeconds_ = nextPauseSeconds();
}

double Monkey::nextPauseSeconds() {
    const bool watching = random_.uniform(0, 1) < kWatchingChance;
    return random_.uniform(kShortestPauseSeconds,
                           watching ? kLongestWatchSeconds : kLongestPauseSeconds);
}

void Monkey::runFrame(double frameSeconds) {
    if (inBackground_) {
        backgroundRemainingSeconds_ -= frameSeconds;
        if (backgroundRemainingSeconds_ <= 0) comeToForeground();
        return;
    }
    if (finger_.isPlaying()) {
        if (finger_.runFrame(frameSeconds)) idleRemainingSeconds_ = nextPauseSeconds();
        return;
    }
    idleRemainingSeconds_ -= frameSeconds;
    if (idleRemainingSeconds_ <= 0) startNextGesture();
}

void Monkey::startNextGesture() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    const TouchableNodes targets =
        scene ? collectTouchableNodes(*scene, frameSize_) : TouchableNodes{};

    // In the order of the cases below.
    static constexpr int kWeights[] = {
        kMenuItemTapWeight,  kMovingSpriteTapWeight, kMovingSpriteDragWeight,
        kSpriteTapWeight,    kSpriteDragWeight,      kAnywhereTapWeight,
        kAnywhereDragWeight, kBackKeyWeight,         kBackgroundWeight};
    std::discrete_distribution<int> kinds(std::begin(kWeights), std::end(kWeights));
    switch (kinds(random_.generator())) {
        case 0:
            // A child busy with the ingredient that calls for a finger looks past the
            // buttons more often than not.
            if (!targets.activeSprites.empty() &&
                random_.uniform(0, 1) < kIngredientOverButtonChance)
                return startTap(random_.pick(targets.activeSprites));
            if (!targets.menuItems.empty()) return startTap(random_.pick(targets.menuItems));
            break;
        case 1:
            if (!targets.likelyIngredients().empty())
                return startTap(random_.pick(targets.likelyIngredients()));
            break;
        case 2:
            if (!targets.likelyIngredients().empty())
                return startDrag(random_.pick(targets.likelyIngredients()), random_.windowPoint());
            break;
        case 3:
            if (!targets.sprites.empty()) return startTap(random_.pick(targets.sprites));
            break;
        case 4:
            if (targets.sprites.size() > 1) {
                const engine::Point from = random_.pick(targets.sprites);
                return startDrag(from, random_.pick(targets.sprites));
            }
            break;
        case 6: {
            const engine::Point from = random_.windowPoint();
            return startDrag(from, random_.windowPoint());
        }
        case 7:
            pressBack();
            idleRemainingSeconds_ = nextPauseSeconds();
            return;
        case 8:
            return goToBackground();
        default:
            break;
    }
    startTap(random_.windowPoint());
}

void Monkey::startTap(engine::Point windowPoint) {
    finger_.tap(windowPoint, random_.uniformInt(kShortestTapFrames, kLongestTapFrames));
    ++taps_;
}

void Monkey::startDrag(engine::Point from, engine::Point to) {
    finger_.path(from, {{to, random_.uniform(kShortestDragSeconds, kLongestDragSeconds)}});
    ++drags_;
}

void Monkey::goToBackground() {
    inBackground_ = true;
    backgroundRemainingSeconds_ =
        random_.uniform(kShortestBackgroundSeconds, kLongestBackgroundSeconds);
    Java_org_plumcrest_engine_EngineRenderer_nativeOnPause(nullptr, nullptr);
    ++backgroundCycles_;
}

// As an Android activity comes back: resumed, then, if the context was lost, the renderer's
// surface is created again. Neither may change the scene shown or leave the game paused.
void Monkey::comeToForeground() {
    engine::Director& director = engine::Director::shared();
    const engine::Scene* sceneBefore = director.runningScene();
    Java_org_plumcrest_engine_EngineRenderer_nativeOnResume(nullptr, nullptr);
    if (random_.uniform(0, 1) < kSurfaceRecreatedChance) {
        Java_org_plumcrest_engine_EngineRenderer_nativeInit(nullptr, nullptr,
                                                            static_cast<int>(frameSize_.width),
                                                            static_cast<int>(frameSize_.height));
        ++surfaceRecreations_;
        if (!watch_.signature().empty()) ++recreatedOnScreen_[watch_.signature()];
    }
    if (director.runningScene() != sceneBefore)
        watch_.fail("coming to the foreground replaced the scene");
    if (director.isPaused()) watch_.fail("the game stayed paused after coming to the foreground");
    inBackground_ = false;
    idleRemainingSeconds_ = nextPauseSeconds();
}

void Monkey::pressBack() {
    const engine::Scene* scene = engine::Director::shared().runningScene();
    if (scene && backKeyQuits(*scene)) {
        ++backKeysFiltered_;
        return;
    }
    input_.backKey();
    ++backKeys_;
}

void Monkey::observe(double gameSeconds) {
    if (watch_.observe(gameSeconds)) {
        for (const std::string& name : watch_.appearedLayers()) ++screenVisits_[name];
        return;
    }
    if (gameSeconds - watch_.signatureSinceSeconds() > kStuckScreenGameSeconds) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "stuck on one screen for %.0f s from %.1f s: ", kStuckScreenGameSeconds,
                      watch_.signatureSinceSeconds());
        watch_.fail(text + watch_.signature());
    }
}

void Monkey::printReport(double gameSeconds, double longestFrameSeconds) const {
    std::printf("monkey: seed %u, %.2f s of game time\n", seed_, gameSeconds);
    std::printf(
        "monkey: events: %llu taps, %llu drags, %llu back keys (%llu held back on "
        "screens where back quits), %llu touch events\n",
        taps_, drags_, backKeys_, backKeysFiltered_, finger_.touchEvents());
    std::printf(
        "monkey: lifecycle: %llu background cycles, %llu drawing surfaces recreated on "
        "%zu screens\n",
        backgroundCycles_, surfaceRecreations_, recreatedOnScreen_.size());
    std::printf("monkey: %zu screens:", screenVisits_.size());
    for (const auto& [name, visits] : screenVisits_) std::printf(" %s×%llu", name.c_str(), visits);
    std::printf("\n");
    std::printf("monkey: longest frame %.2f ms\n", longestFrameSeconds * 1000.0);
    watch_.printVerdict("monkey");
}

}  // namespace launcher
