// Random play. Each gesture picks a kind by weight, then a target among the nodes a child
// would aim at: enabled items of enabled running menus, moving sprites (the ingredient that
// pulses or bobs), any sprite of a touch-taking layer, or anywhere. Only the monkey's own
// generator decides, so one seed plays one run. The back key is held back where it would
// quit the game (a screen without a back button), so a run never leaves for good; the game
// quitting anyway is a failure.
#include "Monkey.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

#include "BaseScene.h"
#include "LoadingScene.h"
#include "NativeEntryPoints.h"
#include "PlayGameScene.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transitions.h"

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
constexpr const char* kAssertBoxTitle = "Assert error";

std::string className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

bool isEngineClass(const std::string& name) {
    return name.rfind("engine::", 0) == 0;
}

struct Targets {
    std::vector<engine::Point> menuItems;
    std::vector<engine::Point> activeSprites;
    std::vector<engine::Point> movingSprites;
    // Active sprites when there are any, else any moving sprite.
    const std::vector<engine::Point>& likelyIngredients() const {
        return activeSprites.empty() ? movingSprites : activeSprites;
    }
    std::vector<engine::Point> sprites;
};

// The centre of a node's box in window points (origin top-left), if it lies on screen.
bool windowCentre(const engine::Node& node, engine::Size frame, engine::Point& out) {
    const engine::Rect box = node.boundingBox();
    engine::Point centre(box.midX(), box.midY());
    if (node.parent()) centre = node.parent()->convertToWorldSpace(centre);
    const engine::Point window = engine::Director::shared().convertToUI(centre);
    if (window.x < 0 || window.y < 0 || window.x > frame.width || window.y > frame.height)
        return false;
    out = window;
    return true;
}

void collectTargets(const engine::Node& node, bool underTouchLayer, engine::Size frame,
                    Targets& targets) {
    if (!node.isVisible()) return;
    engine::ActionManager& actions = engine::Director::shared().actionManager();
    engine::Point point;
    if (const auto* menu = dynamic_cast<const engine::Menu*>(&node)) {
        if (!menu->isEnabled() || !menu->isRunning()) return;
        for (const engine::Node* child : menu->children()) {
            const auto* item = dynamic_cast<const engine::MenuItem*>(child);
            if (item && item->isVisible() && item->isEnabled() && windowCentre(*item, frame, point))
                targets.menuItems.push_back(point);
        }
        return;
    }
    if (const auto* layer = dynamic_cast<const engine::Layer*>(&node))
        underTouchLayer = underTouchLayer || layer->isTouchEnabled();
    if (dynamic_cast<const engine::Sprite*>(&node) && windowCentre(node, frame, point)) {
        // The ingredient that waits for a finger moves (pulses, bobs) on a layer taking
        // touches; other moving things are decoration.
        if (actions.runningActionCount(&node) > 0)
            (underTouchLayer ? targets.activeSprites : targets.movingSprites).push_back(point);
        if (underTouchLayer) targets.sprites.push_back(point);
    }
    for (const engine::Node* child : node.children())
        collectTargets(*child, underTouchLayer, frame, targets);
}

// Whether the back key would end the game: a running game screen takes the device keys,
// has no back button and does not ignore the key.
bool backKeyQuits(const engine::Node& node) {
    if (const auto* screen = dynamic_cast<const BaseScene*>(&node)) {
        if (screen->isRunning() && screen->isKeypadEnabled() && !screen->backButton &&
            !dynamic_cast<const PlayGameScene*>(screen) &&
            !dynamic_cast<const LoadingScene*>(screen))
            return true;
    }
    // Both scenes of a transition are running and keep the keys until it ends.
    if (const auto* transition = dynamic_cast<const engine::TransitionScene*>(&node)) {
        if (transition->inScene() && backKeyQuits(*transition->inScene())) return true;
        if (transition->outScene() && backKeyQuits(*transition->outScene())) return true;
    }
    for (const engine::Node* child : node.children())
        if (backKeyQuits(*child)) return true;
    return false;
}

void collectGameLayers(const engine::Node& node, std::set<std::string>& names) {
    if (dynamic_cast<const engine::Layer*>(&node)) {
        std::string name = className(node);
        if (!isEngineClass(name)) names.insert(std::move(name));
    }
    for (const engine::Node* child : node.children()) collectGameLayers(*child, names);
}

}  // namespace

Monkey::Monkey(std::uint32_t seed, EngineInput& input)
    : input_(input),
      random_(seed),
      seed_(seed),
      frameSize_(engine::Director::shared().frameSize()) {
    idleRemainingSeconds_ = nextPauseSeconds();
}

double Monkey::uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

int Monkey::uniformInt(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

double Monkey::nextPauseSeconds() {
    const bool watching = uniform(0, 1) < kWatchingChance;
    return uniform(kShortestPauseSeconds, watching ? kLongestWatchSeconds : kLongestPauseSeconds);
}

engine::Point Monkey::randomWindowPoint() {
    return {static_cast<float>(uniform(0, frameSize_.width)),
            static_cast<float>(uniform(0, frameSize_.height))};
}

void Monkey::runFrame(double frameSeconds) {
    switch (gesture_) {
        case Gesture::Tap:
            if (--tapFramesRemaining_ > 0) return;
            input_.fingerUp(gestureFrom_);
            ++touchEvents_;
            gesture_ = Gesture::None;
            idleRemainingSeconds_ = nextPauseSeconds();
            return;
        case Gesture::Drag: {
            dragElapsedSeconds_ += frameSeconds;
            const float fraction =
                static_cast<float>(std::min(1.0, dragElapsedSeconds_ / dragSeconds_));
            const engine::Point at(gestureFrom_.x + (gestureTo_.x - gestureFrom_.x) * fraction,
                                   gestureFrom_.y + (gestureTo_.y - gestureFrom_.y) * fraction);
            input_.fingerMove(at);
            ++touchEvents_;
            if (fraction < 1.0f) return;
            input_.fingerUp(at);
            ++touchEvents_;
            gesture_ = Gesture::None;
            idleRemainingSeconds_ = nextPauseSeconds();
            return;
        }
        case Gesture::Background:
            backgroundRemainingSeconds_ -= frameSeconds;
            if (backgroundRemainingSeconds_ <= 0) comeToForeground();
            return;
        case Gesture::None:
            idleRemainingSeconds_ -= frameSeconds;
            if (idleRemainingSeconds_ <= 0) startNextGesture();
            return;
    }
}

void Monkey::startNextGesture() {
    Targets targets;
    if (const engine::Scene* scene = engine::Director::shared().runningScene())
        collectTargets(*scene, false, frameSize_, targets);
    auto pick = [this](const std::vector<engine::Point>& points) {
        return points[static_cast<std::size_t>(uniformInt(0, static_cast<int>(points.size()) - 1))];
    };

    // In the order of the cases below.
    static constexpr int kWeights[] = {
        kMenuItemTapWeight,  kMovingSpriteTapWeight, kMovingSpriteDragWeight,
        kSpriteTapWeight,    kSpriteDragWeight,      kAnywhereTapWeight,
        kAnywhereDragWeight, kBackKeyWeight,         kBackgroundWeight};
    std::discrete_distribution<int> kinds(std::begin(kWeights), std::end(kWeights));
    switch (kinds(random_)) {
        case 0:
            // A child busy with the ingredient that calls for a finger looks past the
            // buttons more often than not.
            if (!targets.activeSprites.empty() && uniform(0, 1) < kIngredientOverButtonChance)
                return startTap(pick(targets.activeSprites));
            if (!targets.menuItems.empty()) return startTap(pick(targets.menuItems));
            break;
        case 1:
            if (!targets.likelyIngredients().empty())
                return startTap(pick(targets.likelyIngredients()));
            break;
        case 2:
            if (!targets.likelyIngredients().empty())
                return startDrag(pick(targets.likelyIngredients()), randomWindowPoint());
            break;
        case 3:
            if (!targets.sprites.empty()) return startTap(pick(targets.sprites));
            break;
        case 4:
            if (targets.sprites.size() > 1) {
                const engine::Point from = pick(targets.sprites);
                return startDrag(from, pick(targets.sprites));
            }
            break;
        case 6: {
            const engine::Point from = randomWindowPoint();
            return startDrag(from, randomWindowPoint());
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
    startTap(randomWindowPoint());
}

void Monkey::startTap(engine::Point windowPoint) {
    gesture_ = Gesture::Tap;
    gestureFrom_ = windowPoint;
    tapFramesRemaining_ = uniformInt(kShortestTapFrames, kLongestTapFrames);
    input_.fingerDown(windowPoint);
    ++touchEvents_;
    ++taps_;
}

void Monkey::startDrag(engine::Point from, engine::Point to) {
    gesture_ = Gesture::Drag;
    gestureFrom_ = from;
    gestureTo_ = to;
    dragSeconds_ = uniform(kShortestDragSeconds, kLongestDragSeconds);
    dragElapsedSeconds_ = 0;
    input_.fingerDown(from);
    ++touchEvents_;
    ++drags_;
}

void Monkey::goToBackground() {
    gesture_ = Gesture::Background;
    backgroundRemainingSeconds_ = uniform(kShortestBackgroundSeconds, kLongestBackgroundSeconds);
    Java_org_plumcrest_engine_EngineRenderer_nativeOnPause(nullptr, nullptr);
    ++backgroundCycles_;
}

// As an Android activity comes back: resumed, then, if the context was lost, the renderer's
// surface is created again. Neither may change the scene shown or leave the game paused.
void Monkey::comeToForeground() {
    engine::Director& director = engine::Director::shared();
    const engine::Scene* sceneBefore = director.runningScene();
    Java_org_plumcrest_engine_EngineRenderer_nativeOnResume(nullptr, nullptr);
    if (uniform(0, 1) < kSurfaceRecreatedChance) {
        Java_org_plumcrest_engine_EngineRenderer_nativeInit(nullptr, nullptr,
                                                            static_cast<int>(frameSize_.width),
                                                            static_cast<int>(frameSize_.height));
        ++surfaceRecreations_;
        if (!lastSignature_.empty()) ++recreatedOnScreen_[lastSignature_];
    }
    if (director.runningScene() != sceneBefore) fail("coming to the foreground replaced the scene");
    if (director.isPaused()) fail("the game stayed paused after coming to the foreground");
    gesture_ = Gesture::None;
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

void Monkey::fail(const std::string& reason) {
    if (failure_.empty()) failure_ = reason;
}

void Monkey::observe(double gameSeconds) {
    engine::Director& director = engine::Director::shared();
    if (director.hasEnded()) fail("the game quit");

    const std::vector<engine::ShownMessageBox>& boxes = engine::shownMessageBoxes();
    for (; messageBoxesSeen_ < boxes.size(); ++messageBoxesSeen_) {
        const engine::ShownMessageBox& box = boxes[messageBoxesSeen_];
        if (box.title == kAssertBoxTitle) fail("assertion box: " + box.message);
    }

    // Transitions are passed through, not screens of their own.
    const engine::Scene* scene = director.runningScene();
    if (!scene || dynamic_cast<const engine::TransitionScene*>(scene)) return;
    std::set<std::string> names;
    collectGameLayers(*scene, names);
    std::string signature;
    for (const std::string& name : names) signature += name + ",";
    if (signature == lastSignature_) {
        if (gameSeconds - signatureSinceSeconds_ > kStuckScreenGameSeconds) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "stuck on one screen for %.0f s from %.1f s: ", kStuckScreenGameSeconds,
                          signatureSinceSeconds_);
            fail(text + signature);
        }
        return;
    }
    std::set<std::string> previous;
    for (std::size_t start = 0, comma;
         (comma = lastSignature_.find(',', start)) != std::string::npos; start = comma + 1)
        previous.insert(lastSignature_.substr(start, comma - start));
    for (const std::string& name : names)
        if (!previous.count(name)) ++screenVisits_[name];
    lastSignature_ = std::move(signature);
    signatureSinceSeconds_ = gameSeconds;
}

void Monkey::printReport(double gameSeconds, double longestFrameSeconds) const {
    std::printf("monkey: seed %u, %.2f s of game time\n", seed_, gameSeconds);
    std::printf(
        "monkey: events: %llu taps, %llu drags, %llu back keys (%llu held back on "
        "screens where back quits), %llu touch events\n",
        taps_, drags_, backKeys_, backKeysFiltered_, touchEvents_);
    std::printf(
        "monkey: lifecycle: %llu background cycles, %llu drawing surfaces recreated on "
        "%zu screens\n",
        backgroundCycles_, surfaceRecreations_, recreatedOnScreen_.size());
    std::printf("monkey: %zu screens:", screenVisits_.size());
    for (const auto& [name, visits] : screenVisits_) std::printf(" %s×%llu", name.c_str(), visits);
    std::printf("\n");
    std::printf("monkey: longest frame %.2f ms\n", longestFrameSeconds * 1000.0);
    if (failure_.empty()) {
        std::printf("monkey: passed\n");
    } else {
        std::printf("monkey: FAILED: %s\n", failure_.c_str());
    }
    std::fflush(stdout);
}

}  // namespace launcher
