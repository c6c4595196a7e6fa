// The child-like player. Each decision asks the running screen what it waits for and aims
// there, a little off; overlays (a parental gate, a house ad) come first; a screen that has
// answered "nothing" for a while is played from clues (what pulses or bobs on a touch-taking
// layer, where a bobbing arrow points). All choices come from the child's own generator.
#include "autoplay/Child.h"

#include <algorithm>
#include <cstdio>

#include "autoplay/ChildTargets.h"
#include "autoplay/SceneInspection.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "screens/BaseScene.h"

namespace launcher {
namespace {

// --- Aim: tap offsets are normal, in fractions of the target's box ------------------------
constexpr double kTapSpread = 0.2;         // standard deviation; a few land just outside
constexpr double kEarlyTapSpread = 0.3;    // aiming where the last target was
constexpr double kDragStartSpread = 0.15;  // a drag starts on the item more often than not
// In fractions of a side: on a box 100 points wide a draw of 1.4 is cut to 1.25, so the tap lands
// 25 points past the edge and no farther.
constexpr double kFarthestOffBox = 0.25;   // beyond the box's edge, in box sizes
constexpr float kDropJitterPoints = 6;     // where the finger lets go, around the drop point
constexpr float kGuessJitterPoints = 10;   // around a sprite taken for the ingredient

// --- Noise: chances per decision ------------------------------------------------------------
constexpr double kBackKeyChance = 0.004;
constexpr double kChromeChance = 0.02;
// Together with kChromeChance this makes 0.02 × 0.3 = 0.006, so about six in a thousand of the
// decisions that get this far press home or replay.
constexpr double kLeavingChromeChance = 0.3;  // of chrome presses, home or replay when shown
constexpr double kTapAnywhereChance = 0.03;
constexpr double kPickerSwipeChance = 0.3;
constexpr double kDoubleTapChance = 0.12;
constexpr double kLongPressChance = 0.1;
constexpr double kEarlyTapChance = 0.25;  // when nothing takes a touch, or in a transition
constexpr double kOvershootChance = 0.6;
// Overlays: the child gets there in the end.
constexpr double kGateCancelChance = 0.45;
// Of the decisions at a resting gate with digits, 0.45 press Cancel, 0.55 × 0.5 = 0.275 a digit,
// and the other 0.275 tap anywhere.
constexpr double kGateDigitChance = 0.5;  // of the other presses
constexpr double kAdCrossChance = 0.5;
// With both buttons shown, 0.5 of the presses go to the cross, 0.5 × 0.3 = 0.15 to the picture and
// 0.35 anywhere in the window.
constexpr double kAdPictureChance = 0.3;  // of the other presses
// Playing from clues when the screen answers nothing: tap, drag, or scrub (stirring).
constexpr double kGuessTapChance = 0.5;
// The tap and drag chances share one draw and must add up to less than 1; the 0.2 left over is the
// chance of a scrub.
constexpr double kGuessDragChance = 0.3;
constexpr double kPointedGuessChance = 0.35;   // the item an arrow points at
constexpr std::size_t kRememberedPointed = 4;  // the latest items pointed at, kept in mind
constexpr double kAnySpriteGuessChance = 0.2;  // any sprite of a touch-taking layer

// --- Timing ---------------------------------------------------------------------------------
constexpr int kShortestTapFrames = 2;
constexpr int kLongestTapFrames = 8;
constexpr int kShortestLongPressFrames = 15;
constexpr int kLongestLongPressFrames = 35;
constexpr int kShortestDoubleTapGapFrames = 3;
constexpr int kLongestDoubleTapGapFrames = 10;
constexpr double kShortestPauseSeconds = 0.15;  // between gestures
constexpr double kLongestPauseSeconds = 1.0;
constexpr double kWatchingChance = 0.1;  // stops to watch
constexpr double kShortestWatchSeconds = 1.5;
constexpr double kLongestWatchSeconds = 5.0;
constexpr double kShortestDragSeconds = 0.4;
constexpr double kLongestDragSeconds = 1.2;
constexpr double kShortestSwipeSeconds = 0.12;
constexpr double kLongestSwipeSeconds = 0.35;
constexpr int kShortestScrubStrokes = 6;
constexpr int kLongestScrubStrokes = 12;
constexpr float kShortestScrubPoints = 60;
constexpr float kLongestScrubPoints = 140;
// A screen that has answered "nothing" this long is not in an animation: play from clues.
constexpr double kPatienceSeconds = 4.0;
// A screen that still waits for the same touch this long after the child gave it is stuck.
constexpr double kStuckAfterGivenSeconds = 120;
// A screen that answers nothing this long, played from clues all the while, is stuck too.
constexpr double kStuckAnswerlessSeconds = 300;

// This name and the prefix below are compared with what screenName returns, so renaming a screen
// class or changing that format has to be followed here.
constexpr const char* kMainMenu = "MainMenuScene";
constexpr const char* kEndScenePrefix = "EndGameScene(";
// Takes the place of a screen name while no screen layer is running; observe exempts it from the
// limit on answerless screens.
constexpr const char* kTransition = "(transition)";

bool centreInside(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.containsPoint({inner.midX(), inner.midY()});
}

// Target boxes and drop points are in game coordinates, while the finger and the clues use window
// coordinates. These two helpers are the crossing between them; mixing the two spaces up sends the
// touch to the wrong place.
engine::Point windowOf(engine::Point gamePoint) {
    return engine::Director::shared().convertToUI(gamePoint);
}

engine::Point gameOf(engine::Point windowPoint) {
    return engine::Director::shared().convertToGL(windowPoint);
}

}  // namespace

// The frame size is read here, once, so the director must already know it. The input is kept by
// reference and has to outlive the child. The first pause is drawn at once, so that play does not
// start with a gesture on a countdown of zero.
Child::Child(std::uint32_t seed, EngineInput& input)
    : finger_(input),
      input_(input),
      random_(seed, engine::Director::shared().frameSize()),
      seed_(seed),
      frameSize_(engine::Director::shared().frameSize()) {
    waitFor(kShortestPauseSeconds, kLongestPauseSeconds);
}

// Replaces what is left of the current pause and does not add to it. It returns nothing, which
// lets callers leave with "return waitFor(...)".
void Child::waitFor(double lowSeconds, double highSeconds) {
    idleRemainingSeconds_ = random_.uniform(lowSeconds, highSeconds);
}

// A frame belongs to one of three states, tested in this order: a gesture is playing, the gap
// before a double tap's second touch is running, or the child is idle. The pause counts down only
// in the last one, so a long drag does not use it up.
void Child::runFrame(double frameSeconds) {
    if (finger_.isPlaying()) {
        const bool lifted = finger_.runFrame(frameSeconds);
        // The pause is drawn when the gesture ends. If a second tap is still due it is left until
        // that tap has lifted too, or the pause would come between the two taps.
        if (lifted && secondTapInFrames_ == 0) {
            if (random_.chance(kWatchingChance)) {
                waitFor(kShortestWatchSeconds, kLongestWatchSeconds);
            } else {
                waitFor(kShortestPauseSeconds, kLongestPauseSeconds);
            }
        }
        return;
    }
    if (secondTapInFrames_ > 0) {
        // The gap starts once the first tap has lifted: with a gap of 3 the second touch goes down
        // on the third frame after the lift. It goes straight to the finger, not through
        // tapAtWindow, so it cannot schedule a third tap or be counted under "taps".
        if (--secondTapInFrames_ == 0) {
            finger_.tap(secondTapAt_, random_.uniformInt(kShortestTapFrames, kLongestTapFrames));
            ++counts_["double taps"];
        }
        return;
    }
    idleRemainingSeconds_ -= frameSeconds;
    // Each path through decide must start a gesture or draw a new pause; otherwise the countdown
    // stays at or below zero and the child decides again on the next frame.
    if (idleRemainingSeconds_ <= 0) decide();
}

// The order matters: an overlay takes the decision before the screen beneath is asked, and the
// clock for answerless screens is brought up to date before noise can end the decision.
void Child::decide() {
    const engine::Scene* running = engine::Director::shared().runningScene();
    if (!running) return waitFor(kShortestPauseSeconds, kLongestPauseSeconds);
    if (answerOverlay(*running)) return;

    const BaseScene* screen = screenLayer(*running);
    if (!screen) {
        // A transition: nothing takes a touch, but a child does not know that.
        if (random_.chance(kEarlyTapChance) && lastTargetBox_.size.width > 0) {
            ++counts_["taps too early"];
            return tapIn(lastTargetBox_, kEarlyTapSpread);
        }
        // A short pause, 0.075 to 0.3 s, so the child soon looks again whether the new screen has
        // arrived.
        return waitFor(kShortestPauseSeconds / 2, kShortestPauseSeconds * 2);
    }

    const TouchTarget target = screen->waitingFor();
    const std::string name = screenName(*screen);
    // Any real answer, or a different screen, restarts the clock, so it measures one unbroken run
    // of None on one screen. If the last answer was seen at 10 s, playing from clues begins at the
    // first decision after 14 s.
    if (target.kind != TouchTarget::Kind::None || name != answerlessScreen_) {
        answerlessSinceSeconds_ = gameSeconds_;
        answerlessScreen_ = name;
    }
    // A None answer leaves the old box in place, since that is where taps too early aim. A width
    // of zero means that no target has been seen yet.
    if (target.kind != TouchTarget::Kind::None) lastTargetBox_ = target.box;
    if (addNoise(*screen)) return;
    answer(*screen, target);
}

// Returns true when an overlay was there, even if the child only waits, so that decide leaves the
// covered screen alone. The gate is looked for before the ad.
bool Child::answerOverlay(const engine::Scene& running) {
    if (const std::optional<GateKeys> gate = shownParentalGate(running)) {
        // The boxes are where the keys are at this moment, so while the gate moves, a tap aimed at
        // them could miss. The Cancel test also guards the dereference below.
        if (gate->isMoving || !gate->cancel) {
            waitFor(kShortestPauseSeconds, kLongestPauseSeconds);
        } else if (random_.chance(kGateCancelChance)) {
            ++counts_["gate cancels"];
            // The screen's own target need not lie in the Cancel box, so the check in tapIn cannot
            // be relied on to start the clock for an overlay that fails to close.
            noteTouchGiven();
            // Half the usual spread is 0.1, which puts the edge five standard deviations from the
            // middle, so this tap practically never misses.
            tapIn(*gate->cancel, kTapSpread / 2);
        } else if (!gate->digits.empty() && random_.chance(kGateDigitChance)) {
            ++counts_["gate digits"];
            tapIn(random_.pick(gate->digits), kTapSpread);
        } else {
            tapAtWindow(random_.windowPoint());
        }
        return true;
    }
    if (const std::optional<AdButtons> ad = shownInterstitial()) {
        if (ad->isMoving) {
            waitFor(kShortestPauseSeconds, kLongestPauseSeconds);
        } else if (ad->cross && random_.chance(kAdCrossChance)) {
            ++counts_["ad crosses"];
            // Noted by hand for the same reason as a press on the gate's Cancel.
            noteTouchGiven();
            tapIn(*ad->cross, kTapSpread / 2);
        } else if (ad->picture && random_.chance(kAdPictureChance)) {
            ++counts_["ad pictures"];
            tapIn(*ad->picture, kTapSpread);
        } else {
            tapAtWindow(random_.windowPoint());
        }
        return true;
    }
    return false;
}

// Returns true when the noise has used up the decision. The chances are drawn one after another,
// so each applies only to the decisions that the earlier ones let through.
bool Child::addNoise(const BaseScene& screen) {
    if (random_.chance(kBackKeyChance)) {
        pressBack();
        // The back key does not occupy the finger, so no lift will draw the next pause; it has to
        // be drawn here, also when the key was held back.
        waitFor(kShortestPauseSeconds, kLongestPauseSeconds);
        return true;
    }
    if (random_.chance(kChromeChance)) {
        const ChromeButtons chrome = chromeButtons(screen);
        const bool leave = !chrome.leaving.empty() && random_.chance(kLeavingChromeChance);
        // Makes sure the list picked from below is not empty: leave implies a leaving button, and
        // otherwise there must be a harmless one. With neither, the decision goes on to the other
        // kinds of noise.
        if (leave || !chrome.harmless.empty()) {
            ++counts_["chrome buttons"];
            tapIn(leave ? random_.pick(chrome.leaving) : random_.pick(chrome.harmless), kTapSpread);
            return true;
        }
    }
    if (const std::optional<engine::Rect> picker = openPickerView(screen)) {
        if (random_.chance(kPickerSwipeChance)) {
            swipeIn(*picker);
            return true;
        }
    }
    if (random_.chance(kTapAnywhereChance)) {
        tapAtWindow(random_.windowPoint());
        return true;
    }
    return false;
}

void Child::answer(const BaseScene& screen, const TouchTarget& target) {
    switch (target.kind) {
        case TouchTarget::Kind::Tap:
        case TouchTarget::Kind::NextButton:
            return tapIn(target.box, kTapSpread);
        case TouchTarget::Kind::Drag:
            return dragTo(target.box, target.dropAt);
        case TouchTarget::Kind::None:
            break;
    }
    // gameSeconds_ moves only in observe, so this patience runs out only if observe is called
    // along with runFrame.
    if (gameSeconds_ - answerlessSinceSeconds_ > kPatienceSeconds)
        return playWithoutAnAnswer(screen);
    if (random_.chance(kEarlyTapChance) && lastTargetBox_.size.width > 0) {
        ++counts_["taps too early"];
        return tapIn(lastTargetBox_, kEarlyTapSpread);
    }
    // Between 0.15 and 0.6 s, so that an answer given after a short animation is noticed soon.
    waitFor(kShortestPauseSeconds, kShortestPauseSeconds * 4);
}

// Gathers candidate points in window coordinates, narrows or replaces the list step by step, picks
// one and then picks a gesture for it. It starts at the screen's parent, so layers beside the
// screen are searched too.
void Child::playWithoutAnAnswer(const BaseScene& screen) {
    engine::Node* root = screen.parent();
    if (!root) return waitFor(kShortestPauseSeconds, kLongestPauseSeconds);
    const TouchableNodes nodes = collectTouchableNodes(*root, frameSize_);
    // What pulses or bobs, where a bobbing arrow points, and the scene's own buttons.
    std::vector<engine::Point> clues = nodes.activeSprites;
    clues.insert(clues.end(), nodes.belowActiveSprites.begin(), nodes.belowActiveSprites.end());
    // Buttons that belong to the frame around the game, and those that lead out of it, are no
    // clues; addNoise presses chrome at its own, much lower rate.
    for (const engine::Point item : nodes.menuItems)
        if (!isOnScreenButton(screen, item) && !isOnWayOut(*root, item)) clues.push_back(item);
    // What an arrow pointed at stays in mind, where it is now, after the arrow has gone.
    const std::vector<engine::Point> pointed = rememberPointed(screenName(screen), nodes);
    // Replaces the other clues instead of joining them. As the next line overrides the choice in
    // 0.2 of the cases, a remembered item is the clue in about 0.35 × 0.8 = 0.28 of the guesses
    // when both kinds exist.
    if (!pointed.empty() && (clues.empty() || random_.chance(kPointedGuessChance))) clues = pointed;
    if (clues.empty() || random_.chance(kAnySpriteGuessChance)) clues = nodes.sprites;
    // Moving sprites are the last resort, used when no plain sprite was found; with none of these
    // either the child just pauses.
    if (clues.empty()) clues = nodes.movingSprites;
    if (clues.empty()) return waitFor(kShortestPauseSeconds, kLongestPauseSeconds);
    ++counts_["guesses"];
    const engine::Point clue = random_.pick(clues);
    // One draw decides among the three gestures: 0.3 taps, 0.62 drags and 0.9 scrubs. With fewer
    // than two sprites there is nowhere else to drag to, so 0.62 scrubs as well.
    const double kind = random_.uniform(0, 1);
    if (kind < kGuessTapChance) {
        return tapAtWindow(
            {clue.x + static_cast<float>(random_.uniform(-1, 1)) * kGuessJitterPoints,
             clue.y + static_cast<float>(random_.uniform(-1, 1)) * kGuessJitterPoints});
    }
    if (kind < kGuessTapChance + kGuessDragChance && nodes.sprites.size() > 1) {
        // The clue and the sprites are window points, but dragTo expects game coordinates. The
        // start box is 20 by 20 points with the clue in its middle.
        const engine::Point drop = gameOf(random_.pick(nodes.sprites));
        const engine::Point from = gameOf(clue);
        return dragTo({from.x - kGuessJitterPoints, from.y - kGuessJitterPoints,
                       2 * kGuessJitterPoints, 2 * kGuessJitterPoints},
                      drop);
    }
    scrubAround(clue);
}

// Keeps nodes and not positions, because an item may move after its arrow has gone. The list holds
// references, so a node taken off the screen is not freed while remembered, and comparing pointers
// stays valid.
std::vector<engine::Point> Child::rememberPointed(const std::string& screen,
                                                  const TouchableNodes& nodes) {
    if (screen != rememberedScreen_) {
        rememberedScreen_ = screen;
        rememberedPointed_.clear();
    }
    for (engine::Node* node : nodes.pointedNodes) {
        const auto known = std::find_if(rememberedPointed_.begin(), rememberedPointed_.end(),
                                        [node](const auto& kept) { return kept.get() == node; });
        // Taking a known node out and appending it again makes it the newest: with A, B, C in
        // mind, an arrow at A gives B, C, A. It also keeps duplicates out.
        if (known != rememberedPointed_.end()) rememberedPointed_.erase(known);
        rememberedPointed_.emplace_back(node);
    }
    // Drops from the front, where the oldest are: of six nodes the first two go and the latest
    // four stay.
    if (rememberedPointed_.size() > kRememberedPointed)
        rememberedPointed_.erase(
            rememberedPointed_.begin(),
            rememberedPointed_.end() - static_cast<std::ptrdiff_t>(kRememberedPointed));
    std::vector<engine::Point> where;
    // A hidden or detached node gives no point now but stays in mind, so it counts again if it
    // comes back.
    for (const auto& node : rememberedPointed_)
        if (node->isRunning() && node->isVisible()) where.push_back(windowCentreOf(*node));
    return where;
}

// The middle of the side is 0.5. With the usual spread of 0.2 the edge is 2.5 standard deviations
// away, so about 1 in 80 draws falls outside on each axis; with 0.3 for early taps it is about 1
// in 10.
float Child::aimFraction(double spread) {
    const double value = random_.normal(0.5, spread);
    return static_cast<float>(std::clamp(value, -kFarthestOffBox, 1 + kFarthestOffBox));
}

void Child::tapIn(const engine::Rect& gameBox, double spread) {
    // Drawn into variables one after the other: C++ leaves the order in which arguments are
    // evaluated open, and a swapped order would make the same seed play differently.
    const float x = aimFraction(spread);
    const float y = aimFraction(spread);
    const engine::Point at = windowPointIn(gameBox, x, y);
    // Tests the window point that is really tapped, taken back to game coordinates, because the
    // box is in those.
    if (gameBox.containsPoint(gameOf(at))) {
        // The tapped box need not be the awaited one. It is enough that the awaited target's
        // middle lies in it, so a press meant for something else at the same place starts the
        // clock too.
        if (awaited_.target.kind != TouchTarget::Kind::None &&
            centreInside(awaited_.target.box, gameBox))
            noteTouchGiven();
    } else {
        ++counts_["taps off target"];
    }
    tapAtWindow(at);
}

void Child::tapAtWindow(engine::Point windowPoint) {
    const bool longPress = random_.chance(kLongPressChance);
    finger_.tap(windowPoint,
                longPress ? random_.uniformInt(kShortestLongPressFrames, kLongestLongPressFrames)
                          : random_.uniformInt(kShortestTapFrames, kLongestTapFrames));
    ++counts_["taps"];
    // Only short taps can become double, so 0.9 × 0.12, about 0.11 of all calls, get a second
    // touch. It is only scheduled here; runFrame plays it after the first has lifted.
    if (!longPress && random_.chance(kDoubleTapChance)) {
        secondTapInFrames_ =
            random_.uniformInt(kShortestDoubleTapGapFrames, kLongestDoubleTapGapFrames);
        secondTapAt_ = {windowPoint.x + static_cast<float>(random_.uniform(-4, 4)),
                        windowPoint.y + static_cast<float>(random_.uniform(-4, 4))};
    }
}

// Takes the box and the drop point in game coordinates and builds the path in window coordinates.
// With an overshoot the path has three legs, past the drop point, back and a rest; without one it
// has two.
void Child::dragTo(const engine::Rect& fromBox, engine::Point dropAtGame) {
    const float x = aimFraction(kDragStartSpread);
    const float y = aimFraction(kDragStartSpread);
    const engine::Point from = windowPointIn(fromBox, x, y);
    const engine::Point drop = windowOf(dropAtGame);
    const engine::Point letGo(
        drop.x + static_cast<float>(random_.uniform(-1, 1)) * kDropJitterPoints,
        drop.y + static_cast<float>(random_.uniform(-1, 1)) * kDropJitterPoints);
    std::vector<GesturePlayer::Leg> legs;
    if (random_.chance(kOvershootChance)) {
        const float beyond = static_cast<float>(random_.uniform(0.1, 0.35));
        const float sideways = static_cast<float>(random_.uniform(-20, 20));
        // Goes on along the line of the drag and shifts a little aside. From (100, 200) to a drop
        // at (300, 200) with beyond 0.2 and sideways 10, the finger turns at (350, 190).
        const engine::Point over(drop.x + (drop.x - from.x) * beyond + sideways,
                                 drop.y + (drop.y - from.y) * beyond - sideways);
        legs.push_back({over, random_.uniform(kShortestDragSeconds, kLongestDragSeconds)});
        legs.push_back({letGo, random_.uniform(0.2, 0.5)});
        ++counts_["overshoots"];
    } else {
        legs.push_back({letGo, random_.uniform(kShortestDragSeconds, kLongestDragSeconds)});
    }
    legs.push_back({letGo, random_.uniform(0.05, 0.3)});  // the finger rests before it lets go
    // Only the start is tested, since the drop misses by at most 6 points on each axis. A drag
    // guessed from clues while the screen answers None does not start the clock.
    if (fromBox.containsPoint(gameOf(from)) && awaited_.target.kind == TouchTarget::Kind::Drag)
        noteTouchGiven();
    finger_.path(from, std::move(legs));
    ++counts_["drags"];
}

// Moves through 0.55 of the box's height in either direction, from 0.25 to 0.8 or from 0.75 to
// 0.2. The sideways drift keeps x between 0.2 and 0.8, so the swipe stays inside the view.
void Child::swipeIn(const engine::Rect& gameBox) {
    const float x = static_cast<float>(random_.uniform(0.3, 0.7));
    const bool upwards = random_.chance(0.5);
    const engine::Point from = windowPointIn(gameBox, x, upwards ? 0.25f : 0.75f);
    const engine::Point to = windowPointIn(
        gameBox, x + static_cast<float>(random_.uniform(-0.1, 0.1)), upwards ? 0.8f : 0.2f);
    finger_.path(from, {{to, random_.uniform(kShortestSwipeSeconds, kLongestSwipeSeconds)}});
    ++counts_["swipes"];
}

void Child::scrubAround(engine::Point windowPoint) {
    std::vector<GesturePlayer::Leg> legs;
    const int strokes = random_.uniformInt(kShortestScrubStrokes, kLongestScrubStrokes);
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const float reach =
            static_cast<float>(random_.uniform(kShortestScrubPoints, kLongestScrubPoints));
        // Even strokes end to the right of the clue and odd ones to the left, by half the reach,
        // which is 30 to 70 points, so the finger keeps crossing the clue.
        const float side = stroke % 2 == 0 ? 1.0f : -1.0f;
        legs.push_back({{windowPoint.x + side * reach / 2,
                         windowPoint.y + static_cast<float>(random_.uniform(-10, 10))},
                        random_.uniform(0.15, 0.35)});
    }
    finger_.path(windowPoint, std::move(legs));
    ++counts_["scrubs"];
}

// A back key that would quit the game is only counted, because the run fails when the game quits.
void Child::pressBack() {
    const engine::Scene* running = engine::Director::shared().runningScene();
    if (running && backKeyQuits(*running)) {
        ++counts_["back keys held back"];
        return;
    }
    input_.backKey();
    ++counts_["back keys"];
}

// Reads the running scene afresh and changes nothing. An overlay is part of the result, so its
// opening or closing counts as a new thing to wait for.
Child::Awaited Child::currentlyAwaited() const {
    const engine::Scene* running = engine::Director::shared().runningScene();
    const BaseScene* screen = running ? screenLayer(*running) : nullptr;
    if (!screen) return {kTransition, false, {}};
    const bool overlay = shownParentalGate(*running) || shownInterstitial();
    return {screenName(*screen), overlay, screen->waitingFor()};
}

// Two None answers on one screen are the same whatever their boxes. Otherwise one middle must lie
// in the other box: a box from 0 to 40 that moves to 10 to 50 is the same target, one that moves
// to 30 to 70 is another.
bool Child::isSameAwaited(const Awaited& a, const Awaited& b) {
    if (a.screen != b.screen || a.overlay != b.overlay || a.target.kind != b.target.kind)
        return false;
    // Bobbing and pulsing targets move a little; another target is somewhere else.
    return a.target.kind == TouchTarget::Kind::None || centreInside(a.target.box, b.target.box) ||
           centreInside(b.target.box, a.target.box);
}

void Child::noteTouchGiven() {
    // Only the first touch counts; if each further tap set the time anew, a child that keeps
    // tapping would never reach the limit.
    if (givenSinceSeconds_ < 0) givenSinceSeconds_ = gameSeconds_;
}

// The time is stored first because decisions and noteTouchGiven measure against it between calls.
void Child::observe(double gameSeconds) {
    gameSeconds_ = gameSeconds;
    watch_.observe(gameSeconds);

    const engine::Scene* running = engine::Director::shared().runningScene();
    if (const BaseScene* screen = running ? screenLayer(*running) : nullptr) {
        const std::string name = screenName(*screen);
        // Adds a visit only when the name changes. A transition adds none, so its time belongs to
        // the screen before it, and a reload of the same screen continues the visit.
        if (screens_.empty() || screens_.back().name != name) {
            screens_.push_back({name, gameSeconds});
            // emplace does nothing for a known name, so a later visit does not overwrite the first
            // time.
            firstReachedSeconds_.emplace(name, gameSeconds);
            if (name == kMainMenu && mainMenuSeconds_ < 0) mainMenuSeconds_ = gameSeconds;
        }
    }

    const Awaited now = currentlyAwaited();
    // While the answer stays the same, awaited_ keeps the box first seen, so movement is measured
    // from there and not from the frame before. A change restarts both clocks and forgets a touch
    // already given.
    if (!isSameAwaited(now, awaited_)) {
        awaited_ = now;
        awaitedSinceSeconds_ = gameSeconds;
        givenSinceSeconds_ = -1;
        return;
    }
    // Nothing answered means no touch can be the right one; only so long, though: every
    // animation ends, and a screen playing from clues finds its way on.
    if (awaited_.target.kind == TouchTarget::Kind::None && awaited_.screen != kTransition &&
        gameSeconds - awaitedSinceSeconds_ > kStuckAnswerlessSeconds) {
        char text[160];
        // snprintf cuts the text to fit the buffer, so a long screen name shortens the message and
        // does not overflow it.
        std::snprintf(text, sizeof text, "%s answered nothing for %.0f s from %.1f s",
                      awaited_.screen.c_str(), kStuckAnswerlessSeconds, awaitedSinceSeconds_);
        watch_.fail(text);
    }
    // A negative time means that no right touch has been given, so the child's own misses do not
    // count against the screen. A touch given at 50 s fails the run once the time passes 170 s.
    if (givenSinceSeconds_ >= 0 && gameSeconds - givenSinceSeconds_ > kStuckAfterGivenSeconds) {
        char text[200];
        std::snprintf(
            text, sizeof text,
            "%s waited %.0f s for a touch it was given at %.1f s (box %.0f,%.0f %.0fx%.0f)",
            awaited_.screen.c_str(), kStuckAfterGivenSeconds, givenSinceSeconds_,
            awaited_.target.box.origin.x, awaited_.target.box.origin.y,
            awaited_.target.box.size.width, awaited_.target.box.size.height);
        watch_.fail(text);
    }
}

void Child::printReport(double gameSeconds, double longestFrameSeconds) const {
    std::printf("child: seed %u, %.2f s of game time, %llu touch events\n", seed_, gameSeconds,
                finger_.touchEvents());
    std::printf("child: did:");
    for (const auto& [what, count] : counts_) std::printf(" %s %llu,", what.c_str(), count);
    std::printf("\n");
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        // A visit ends where the next begins, and the last one at the end of the run: visits from
        // 0 and 12.5 s in a run of 40 s last 12.5 and 27.5 s.
        const double until = i + 1 < screens_.size() ? screens_[i + 1].fromSeconds : gameSeconds;
        std::printf("child: screen %zu %s from %.2f s for %.2f s\n", i + 1,
                    screens_[i].name.c_str(), screens_[i].fromSeconds,
                    until - screens_[i].fromSeconds);
    }
    for (const char* dish : {"juice", "noodles", "cake"}) {
        // Builds the same text as screenName, for example "EndGameScene(juice)", so the dish names
        // here must match the table used there.
        const auto reached = firstReachedSeconds_.find(std::string(kEndScenePrefix) + dish + ")");
        if (reached == firstReachedSeconds_.end() || mainMenuSeconds_ < 0) {
            std::printf("child: end scene %s not reached\n", dish);
        } else {
            std::printf("child: end scene %s at %.2f s, %.2f s after the main menu\n", dish,
                        reached->second, reached->second - mainMenuSeconds_);
        }
    }
    std::printf("child: longest frame %.2f ms\n", longestFrameSeconds * 1000.0);
    watch_.printVerdict("child");
}

}  // namespace launcher
