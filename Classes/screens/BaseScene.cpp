// The shared frame of every screen: background, chrome, navigation buttons, the back key
// and the photo flow (white flash, the frame on the end scene, the gallery save).
#include "screens/BaseScene.h"

#include <cassert>
#include <cstdio>

#include "app/GameManager.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "host/Host.h"
#include "host/ScreenshotX.h"
#include "promo/CrossPromoX.h"
#include "promo/HouseIconsBannerLayer.h"
#include "safety/BackKeyOverlays.h"
#include "screens/ActionsManager.h"
#include "screens/BackgroundSurround.h"
#include "screens/GamesSelection.h"
#include "screens/MainMenuScene.h"
#include "screens/PhotoContents.h"
#include "screens/ScenePictures.h"
#include "screens/TouchAnswerLayer.h"
#include "sound/SoundManager.h"

namespace {

// --- Pictures ------------------------------------------------------------------------------
constexpr const char* kSoundOnPicture = "Images/BaseScene/button_sound.png";
constexpr const char* kMenuPicture = "Images/BaseScene/button_menu.png";
constexpr const char* kHomePicture = "Images/BaseScene/button_home.png";
constexpr const char* kReplayPicture = "Images/BaseScene/button_replay.png";
constexpr const char* kCameraPicture = "Images/BaseScene/button_camera.png";
constexpr const char* kNextPicture = "Images/BaseScene/button_next.png";
constexpr const char* kBackPicture = "Images/BaseScene/button_back.png";
constexpr const char* kSoundOnTexture = "BaseScene/button_sound.png";
constexpr const char* kSoundOffTexture = "BaseScene/sound_off.png";
constexpr const char* kPhotoFramePicture = "10_EndGameScene/frame.png";
constexpr const char* kArrowPicture = "BaseScene/pointing_arrow.png";

// --- Idle hints ------------------------------------------------------------------------------
constexpr int kPulseActionTag = 0x1d1e;     // the armed item's pulse, so a hint can find it
constexpr float kArrowTipBelowPoints = 40;  // the arrow's tip lies this far below its place
constexpr float kArrowTipDipPoints = 5;     // an arrow a hint places dips into the item's top

// --- Touch answers ---------------------------------------------------------------------------
constexpr int kWobbleActionTag = 0x30bb;  // the soft answer's wobble, so it never piles up
constexpr float kWobbleDegrees = 7;
constexpr double kWobbleQuarterSeconds = 0.06;  // out, across twice as long, back
// The share applies to area: on a 1000 x 800 background an item whose box exceeds 400000 square
// points counts as scenery.
constexpr float kLargestTouchedShare = 0.5f;    // of the background: larger is scenery
constexpr int kTouchAnswerZ = -1000;            // draws nothing; below everything

// --- Layout (fractions of the background) and z-orders -------------------------------------
constexpr double kCameraX = 0.8;
constexpr double kMenuButtonX = 0.867;
// Dividing by 1.25 puts the row at 0.8 of the background's height.
constexpr double kChromeHeightDivisor = 1.25;  // chrome row at bg.h / 1.25
constexpr double kHomeDropFactor = 1.15;       // of the home button's height
constexpr double kSoundDropFactor = 1.2;       // of the sound button's height
constexpr double kReplayDropFactor = 1.25;     // of the replay button's height
constexpr double kNextX = 0.865;
constexpr double kBackX = 0.14;
constexpr double kNavY = 0.1;
constexpr float kNavScale = 0.75f;
constexpr double kPhotoFrameX = 0.6;
constexpr int kBackgroundZ = 0;
constexpr int kIconsBannerZ = 100;
constexpr int kChromeMenuZ = 100;
constexpr int kNavMenuZ = 500;
// The flash is the layer's child, while menus and photo frame are the background's. Being above
// the background's 0, it covers everything in there whatever its z-order, and stays under the icon
// banner at 100.
constexpr int kFlashZ = 99;
constexpr int kPhotoFrameZ = 50;

// --- Timings (seconds) ---------------------------------------------------------------------
constexpr double kHomeSlideSeconds = 0.1;    // opening; closing takes the replay's time
constexpr double kSoundSlideSeconds = 0.2;   // both ways
constexpr double kReplaySlideSeconds = 0.3;  // opening; closing takes the home's time
constexpr double kWhiteFadeSeconds = 0.5;
constexpr double kFlashFadeSeconds = 2.2;  // the photo is saved when the flash is gone
constexpr double kFrameShrinkSeconds = 0.7;
constexpr double kFrameFadeInSeconds = 1.0;
constexpr float kFrameStartScale = 2.0f;

// --- Photo ---------------------------------------------------------------------------------
constexpr const char* kAssertSourcePath = "jni/Classes/BaseScene";

engine::Size winSize() {
    return engine::Director::shared().winSize();
}

// One picture serves both the normal and the pressed state.
engine::MenuItemImage* imageItem(const char* picture, engine::MenuCallback callback) {
    return engine::MenuItemImage::create(picture, picture, std::move(callback));
}

}  // namespace

BaseScene* BaseScene::create() {
    return engine::createAutoreleased<BaseScene>();
}

engine::Scene* BaseScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// Pictures for the screens that can follow are loaded only once this one has finished moving in.
void BaseScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    engine::TextureCache::shared().preload(picturesOfNextScreens(*this));
}

// Turns the icon banner on by default. A screen that wants none clears the flag after this call
// and before setBackground, as the album does.
bool BaseScene::init() {
    if (!Layer::init()) return false;
    GameManager::sharedGameManager()->showIconsBanner = true;
    setKeypadEnabled(true);
    return true;
}

// A null layer still yields a scene, just an empty one, so callers can pass a create() result
// straight in. The keypad is switched on here whichever init the layer ran.
engine::Scene* BaseScene::sceneWithKeypad(BaseScene* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (!layer) return scene;
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    return scene;
}

// Turns fractions into background points: (0.5, 0.1) on 1000 x 800 gives (500, 80). It needs the
// size that setBackground stores.
engine::Point BaseScene::onBackground(double xFraction, double yFraction) const {
    return {static_cast<float>(backgroundSize.width * xFraction),
            static_cast<float>(backgroundSize.height * yFraction)};
}

// --- The steps of the activity scenes -------------------------------------------------------

bool BaseScene::initActivity(const char* screenName) {
    // The engine layer's init, not ours: the icon banner keeps the dish selection's setting.
    if (!Layer::init()) return false;
    Host::current().GA_sendScreenMeasurement(screenName);
    setKeypadEnabled(true);
    // Ticks for the scene's whole life; tickIdleHint itself decides whether a step is waiting.
    schedule(&BaseScene::tickIdleHint);
    answerEveryTouch();
    return true;
}

// The landing call clears the two touch flags, the scene's handlers set them through answerTouch,
// and the lifting call reads them. The landing must therefore be reported before a handler
// answers, or the answer would be wiped and the soft "no" would follow a correct touch.
void BaseScene::answerEveryTouch() {
    addChild(TouchAnswerLayer::create(
                 [this] { onTouchLanded(); },
                 [this](engine::Point at, bool wasTap) { onTouchLifted(at, wasTap); }),
             kTouchAnswerZ);
}

// --- Touch answers and praise ---------------------------------------------------------------

void BaseScene::onTouchLanded() {
    touchAnswered_ = false;
    touchSounded_ = false;
}

// For a touch that moves the step forward: it also puts off the idle hint, which answerTouch alone
// does not.
void BaseScene::noteCorrectTouch() {
    idleHint_.restart();
    answerTouch();
}

// The two flags do different work: touchAnswered_ keeps the soft answer away when the finger
// lifts, touchSounded_ keeps a handler that calls this repeatedly during one drag from repeating
// the sound.
void BaseScene::answerTouch() {
    touchAnswered_ = true;
    if (touchSounded_) return;
    touchSounded_ = true;
    SoundManager::sharedSoundManager()->playTouch();
}

// Sound only, with no wobble and no renewed cue, but it uses the same turn as the other soft
// answers.
void BaseScene::answerMissedDrop() {
    if (takeSoftAnswerTurn()) SoundManager::sharedSoundManager()->playSoftNo();
}

// Plays the sound without looking at the touch flags or setting them.
void BaseScene::answerButtonStep() {
    idleHint_.restart();
    SoundManager::sharedSoundManager()->playTouch();
}

// The order of the tests matters: takeSoftAnswerTurn uses up the turn when it succeeds, so it is
// asked last, once an answer is really due.
void BaseScene::onTouchLifted(engine::Point windowPoint, bool wasTap) {
    // A drag is never answered softly: the finger is busy, and may just be slow to arrive.
    if (touchAnswered_ || !wasTap || !takeSoftAnswerTurn()) return;
    answerSoftly(touchedItem(windowPoint));
}

void BaseScene::answerButtonSoftly(engine::Node* button) {
    if (takeSoftAnswerTurn()) answerSoftly(button);
}

void BaseScene::answerStrayTap() {
    if (takeSoftAnswerTurn()) answerSoftly(nullptr);
}

// Grants a soft answer at most once in kSoftAnswerGapSeconds, so rapid tapping does not stack
// sounds. A true result records the time at once; call it only when the answer will follow. A
// refusal leaves the clock alone, so steady tapping does not extend the wait.
bool BaseScene::takeSoftAnswerTurn() {
    if (!isShownScene()) return false;
    const double now = engine::Director::shared().totalSeconds();
    if (now - lastSoftAnswerSeconds_ < kSoftAnswerGapSeconds) return false;
    lastSoftAnswerSeconds_ = now;
    return true;
}

// The item may be null, as for a stray tap; then only the sound and the later cue remain. The cue
// is scheduled only while a step is waiting.
void BaseScene::answerSoftly(engine::Node* item) {
    SoundManager::sharedSoundManager()->playSoftNo();
    if (item) wobble(item);
    if (activeItem) scheduleOnce(&BaseScene::cueAfterSoftAnswer, kCueAfterSoftSeconds);
}

void BaseScene::cueAfterSoftAnswer(float) {
    // The step may have been taken meanwhile: then there is nothing to cue.
    if (!activeItem || !isShownScene()) return;
    repeatCue();
    // Counts idle time afresh, so the regular hint does not come right on top of this one.
    idleHint_.restart();
}

// Looks only at the background's direct sprite children, so buttons inside a menu are not found.
// The pointing arrow, hidden sprites and anything as large as scenery are passed over. Returns
// null when nothing fits.
engine::Node* BaseScene::touchedItem(engine::Point windowPoint) const {
    if (!background) return nullptr;
    const engine::Point p = background->convertToNodeSpace(windowPoint);
    const float largestArea = backgroundSize.width * backgroundSize.height * kLargestTouchedShare;
    const std::vector<engine::Node*>& items = background->children();
    // The last child of the highest z-order draws on top: search from there down.
    const engine::Node* found = nullptr;
    for (const engine::Node* item : items) {
        if (item == pointingArrow || !item->isVisible() ||
            !dynamic_cast<const engine::Sprite*>(item))
            continue;
        const engine::Rect box = item->boundingBox();
        if (box.size.width * box.size.height > largestArea || !box.containsPoint(p)) continue;
        // The >= lets a later child win a tie: among hits with z-orders 2, 5 and 5, the last one
        // is returned.
        if (!found || item->zOrder() >= found->zOrder()) found = item;
    }
    return const_cast<engine::Node*>(found);
}

void BaseScene::wobble(engine::Node* item) {
    // Only an item at rest (or pulsing) wobbles: one that a step's script moves keeps its
    // path, and a wobble never starts over itself.
    const std::size_t pulses = item->actionByTag(kPulseActionTag) ? 1 : 0;
    // The pulse is the one action allowed to be running. A running wobble or a script's move
    // raises the count above that and the item is left alone.
    if (item->numberOfRunningActions() != pulses) return;
    // Swings about the present rotation and returns to it: an item resting at 10 degrees goes to
    // 17, to 3 and back to 10, in 0.06 + 0.12 + 0.06 = 0.24 s.
    const float rest = item->rotation();
    engine::Action* shake = engine::Sequence::create(
        {engine::RotateTo::create(kWobbleQuarterSeconds, rest + kWobbleDegrees),
         engine::RotateTo::create(2 * kWobbleQuarterSeconds, rest - kWobbleDegrees),
         engine::RotateTo::create(kWobbleQuarterSeconds, rest)});
    shake->setTag(kWobbleActionTag);
    item->runAction(shake);
}

// Clearing the flag keeps a step from being praised twice, and the noted frame tells speakPrompt
// that a praise has just begun.
void BaseScene::praiseStep() {
    praiseDue_ = false;
    praiseFrame_ = engine::Director::shared().frameCount();
    SoundManager::sharedSoundManager()->playStepPraise();
}

// Reached both from the end of a step's script and from awaitItem. Whichever comes first gives the
// praise; the other finds the flag cleared.
void BaseScene::praiseIfDue() {
    if (praiseDue_) praiseStep();
}

// The held prompt is cleared before it is used, so it is spoken once at most, and it is dropped if
// no step is waiting by now.
void BaseScene::speakHeldPrompt(float) {
    const Prompt prompt = heldPrompt_;
    heldPrompt_ = nullptr;
    if (prompt && activeItem) say(prompt);
}

// The time noted here is what repeatCue uses to avoid saying a line again too soon.
void BaseScene::say(Prompt prompt) {
    lastPromptSeconds_ = engine::Director::shared().totalSeconds();
    (SoundManager::sharedSoundManager()->*prompt)();
}

// Records the place as the step's own, so a later hint returns to it. With hintPlacedArrow false,
// endCue leaves this arrow alone, and so the call may come before or after the item is armed.
void BaseScene::showArrow(double xFraction, double yFraction) {
    const engine::Point at = onBackground(xFraction, yFraction);
    showArrowAt(at);
    cue_.hasArrowPlace = true;
    cue_.arrowPlace = at;
    cue_.hintPlacedArrow = false;
}

void BaseScene::showArrowAt(engine::Point at) {
    assert(background && "call setBackground before showArrow");
    if (!background) return;
    // Created on first use, then kept and only hidden between steps.
    if (!pointingArrow) {
        pointingArrow = engine::Sprite::create(kArrowPicture);
        background->addChild(pointingArrow, kArrowZ);
    }
    pointingArrow->setVisible(true);
    pointingArrow->setPosition(at);
    // Starts upwards: the bob goes to at.y + kArrowBobPoints first, then back to at.y.
    pointingArrow->runAction(
        ActionsManager::getRepeatingUpDownAction(at.y, at.y + kArrowBobPoints, at.x));
}

void BaseScene::hideArrow() {
    if (!pointingArrow) return;
    pointingArrow->stopAllActions();
    pointingArrow->setVisible(false);
}

// Uses opacity where hideArrow uses visibility. showArrowAt restores only visibility, so further
// showArrow calls stay unseen; repeatCue sets the opacity back to 255 when a hint needs the arrow.
void BaseScene::hideArrowForTheVisit() {
    if (!pointingArrow) return;
    pointingArrow->stopAllActions();
    pointingArrow->setOpacity(0);
}

// awaitItem plus a pulse from the start. awaitItem must run first, because it ends the previous
// cue and sets cue_.pulsing. hintPulsed stays false, so endCue does not stop this pulse; takeStep
// does.
void BaseScene::armItem(engine::Node* item, float lowScale, float restScale,
                        engine::Node* pulsing) {
    awaitItem(item, lowScale, restScale, pulsing);
    engine::Action* pulse =
        ActionsManager::getRepeatingScaleAction(kPulseSeconds, lowScale, restScale);
    pulse->setTag(kPulseActionTag);
    cue_.pulsing->runAction(pulse);
}

void BaseScene::awaitItem(engine::Node* item, float lowScale, float restScale,
                          engine::Node* pulsing) {
    // The step before is done when the next is armed (in its script's last call-back).
    praiseIfDue();
    // Must run before the fields below are replaced: it restores the previous item using the old
    // pulsing node and rest scale.
    endCue();
    // The node that pulses may differ from the one to be touched; without one given, the item
    // itself pulses.
    cue_.pulsing = pulsing ? pulsing : item;
    cue_.lowScale = lowScale;
    cue_.restScale = restScale;
    // The old prompt goes with its step, so speakPrompt has to follow the arming; a prompt given
    // earlier would be wiped here.
    cue_.prompt = nullptr;
    activeItem = item;
    idleHint_.restart();
}

void BaseScene::awaitNextButton() {
    assert(nextButton && "call setNavButtons before awaitNextButton");
    // The next button rests at kNavScale and not at 1, so the low scale is multiplied by it;
    // otherwise the pulse would change the button's size for good.
    awaitItem(nextButton, kNavScale * kHintPulseLowScale, kNavScale);
}

void BaseScene::speakPrompt(Prompt prompt) {
    // Remembered even when it is held back below, so an idle hint can repeat it later.
    rememberPrompt(prompt);
    // Two voices at once are noise to a child: a praise begun this frame speaks first.
    if (praiseFrame_ == engine::Director::shared().frameCount()) {
        // There is room for one held prompt; a second one in the same frame replaces the first.
        heldPrompt_ = prompt;
        scheduleOnce(&BaseScene::speakHeldPrompt, kPraiseSeconds);
        return;
    }
    say(prompt);
}

void BaseScene::rememberPrompt(Prompt prompt) {
    // A prompt that comes after its step was taken belongs to no step.
    if (activeItem) cue_.prompt = prompt;
}

// Starts the step's script and closes the step at once, so no hint points at an item already
// taken. Touches stay off afterwards: nothing here or in awaitItem turns them on again, so the
// scene has to do it when the next step may begin.
void BaseScene::takeStep(engine::Node* pulsing, engine::Node* moving,
                         engine::FiniteTimeAction* script) {
    noteCorrectTouch();
    // Has to come before the script starts, since pulsing and moving may be the same node and this
    // would stop the script too.
    pulsing->stopAllActions();
    hideArrow();
    setTouchEnabled(false);
    // The praise hangs on the script's end, so it waits until the movement has been seen.
    moving->runAction(engine::Sequence::create(
        {script, engine::CallFunc::create(this, &BaseScene::praiseIfDue)}));
    closeStep();
    // Set only after the step is closed. The praise itself comes later, from the script's last
    // call-back or from the next awaitItem.
    praiseDue_ = true;
}

// For steps that finish without a script, so the praise is immediate. The armed state is read
// before closeStep clears it, and a second call, or one after takeStep, gives no praise.
void BaseScene::endStep() {
    const bool wasArmed = activeItem != nullptr;
    closeStep();
    if (wasArmed) praiseStep();
}

// endCue needs the old cue to undo the hint, so it runs before the cue is reset.
void BaseScene::closeStep() {
    endCue();
    cue_ = StepCue();
    activeItem = nullptr;
    idleHint_.restart();
}

// Undoes only what a hint added. A pulse or arrow that the scene started itself is left to the
// scene.
void BaseScene::endCue() {
    if (cue_.hintPulsed && cue_.pulsing) {
        cue_.pulsing->stopActionByTag(kPulseActionTag);
        // Stopping the pulse leaves the item at whatever size it had reached, so the rest scale is
        // set by hand.
        cue_.pulsing->setScale(cue_.restScale);
    }
    if (cue_.hintPlacedArrow) {
        hideArrow();
        cue_.hasArrowPlace = false;
    }
    cue_.hintPulsed = false;
    cue_.hintPlacedArrow = false;
}

// The clock is asked on every tick, and told whether a step is waiting on the scene being shown.
void BaseScene::tickIdleHint(float deltaSeconds) {
    if (idleHint_.isDue(deltaSeconds, activeItem && isShownScene())) repeatCue();
}

// Shows the waiting step again: pulse, arrow and prompt, each only if it is not already there. It
// reads activeItem without a check, so callers make sure that a step is waiting, as both do.
void BaseScene::repeatCue() {
    // Looks the pulse up by its tag, so an item armed with its own pulse does not get a second
    // one, and hintPulsed stays false for it.
    if (cue_.pulsing && !cue_.pulsing->actionByTag(kPulseActionTag)) {
        engine::Action* pulse =
            ActionsManager::getRepeatingScaleAction(kPulseSeconds, cue_.lowScale, cue_.restScale);
        pulse->setTag(kPulseActionTag);
        cue_.pulsing->runAction(pulse);
        cue_.hintPulsed = true;
    }
    engine::Point place = cue_.arrowPlace;
    // The next button always gets a fresh place, since a remembered one may belong to an earlier
    // step.
    if (activeItem == nextButton || !cue_.hasArrowPlace) {
        // Steps that never pointed (a choice among glasses or bowls, the next button) get
        // the arrow just above the item.
        const engine::Rect box = TouchTarget::on(*activeItem).box;
        // The sum is made in window coordinates, then converted. With the item's top at 300 the
        // arrow's place is 300 + 40 - 5 = 335, and its tip, 40 lower, reaches 295, just inside the
        // item.
        place = background->convertToNodeSpace(
            {box.midX(), box.maxY() + kArrowTipBelowPoints - kArrowTipDipPoints});
        cue_.hintPlacedArrow = true;
    }
    // Only x is compared, because the bob keeps changing y.
    const bool pointsThere =
        pointingArrow && pointingArrow->isVisible() && pointingArrow->opacity() == 255 &&
        pointingArrow->numberOfRunningActions() > 0 && pointingArrow->position().x == place.x;
    if (!pointsThere) {
        if (pointingArrow) {
            // showArrowAt starts a new bob without stopping an old one, so the old one ends here;
            // otherwise two moves would pull at the arrow.
            pointingArrow->stopAllActions();
            pointingArrow->setOpacity(255);
        }
        showArrowAt(place);
    }
    // Two of the same line in a row are noise: a prompt just spoken or held is not repeated.
    const bool promptFresh =
        heldPrompt_ ||
        engine::Director::shared().totalSeconds() - lastPromptSeconds_ < kPromptRepeatGapSeconds;
    if (cue_.prompt && !promptFresh) say(cue_.prompt);
}

// True only while the layer's direct parent is the running scene. Soft answers, hints and the
// armed target all depend on it.
bool BaseScene::isShownScene() const {
    return parent() && parent() == engine::Director::shared().runningScene();
}

// An empty target means that nothing is to be touched now. The next button is reported with its
// own kind.
TouchTarget BaseScene::armedTarget() const {
    if (!activeItem || !isShownScene()) return {};
    if (activeItem == nextButton)
        return TouchTarget::on(*nextButton, TouchTarget::Kind::NextButton);
    return TouchTarget::on(*activeItem);
}

// The point is in the background's coordinates. Returns null when the system cannot be created, so
// callers check before using it.
engine::ParticleSystem* BaseScene::pourParticles(const char* description, engine::Point at,
                                                 double seconds, int zOrder) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(description);
    if (!particles) return nullptr;
    particles->setPosition(at);
    // Particle descriptions are in pixels of the design; the scale brings them to points.
    particles->setScale(1.0f / engine::Director::shared().contentScaleFactor());
    background->addChild(particles, zOrder);
    particles->setDuration(static_cast<float>(seconds));
    return particles;
}

// The next scene comes in from the right, the earlier one in moveBackTo from the left, so the
// direction tells forward from back.
void BaseScene::moveOnTo(engine::Scene* next) {
    engine::Director::shared().replaceScene(
        engine::TransitionMoveInR::create(kMoveOnSeconds, next));
    SoundManager::sharedSoundManager()->playButtonClick();
}

void BaseScene::moveBackTo(engine::Scene* earlier) {
    engine::Director::shared().replaceScene(
        engine::TransitionMoveInL::create(kMoveOnSeconds, earlier));
    SoundManager::sharedSoundManager()->playButtonClick();
}

// Assumes a centred anchor and ignores the sprite's scale: a 100 x 60 sprite at (200, 300) gives a
// rectangle from (150, 270), in the parent's coordinates.
engine::Rect BaseScene::getRectForSprite(const engine::Sprite* sprite) const {
    const engine::Point at = sprite->position();
    const engine::Size size = sprite->contentSize();
    return {at.x - size.width * 0.5f, at.y - size.height * 0.5f, size.width, size.height};
}

// --- Background and chrome ------------------------------------------------------------------

void BaseScene::setBackground(engine::String* imagePath) {
    setBackground(imagePath ? imagePath->text() : std::string());
}

// Has to run before the buttons, the arrow or anything placed by fraction, as it sets both
// background and backgroundSize. The banner flag is read here only, so a later change adds or
// removes nothing.
void BaseScene::setBackground(const std::string& imagePath) {
    const engine::Size window = winSize();
    background = engine::Sprite::create(imagePath);
    background->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(background, kBackgroundZ);
    // Added before any other child: content that also has z 0 is added later and so is drawn over
    // the surround.
    BackgroundSurround::addTo(background);
    backgroundSize = background->contentSize();
    if (GameManager::sharedGameManager()->showIconsBanner) {
        if (engine::Node* banner =
                CrossPromoX::sharedCrossPromoX()->CPX_showHouseIconsBannerFromServer()) {
            addChild(banner, kIconsBannerZ);
        }
    }
}

void BaseScene::addBaseButtons() {
    assert(background && "call setBackground before addBaseButtons");
    if (!background) return;
    soundSprite = engine::Sprite::create(kSoundOnPicture);
    menuButton =
        imageItem(kMenuPicture, engine::menuCallback(this, &BaseScene::onMenuButtonClicked));
    homeButton =
        imageItem(kHomePicture, engine::menuCallback(this, &BaseScene::onHomeButtonClicked));
    refreshButton =
        imageItem(kReplayPicture, engine::menuCallback(this, &BaseScene::onRefreshButtonClicked));
    cameraButton =
        imageItem(kCameraPicture, engine::menuCallback(this, &BaseScene::onCameraButtonClicked));
    // Both states share soundSprite, so the one setTexture in onSoundButtonClicked changes the
    // button in each of them.
    soundButton = engine::MenuItemSprite::create(soundSprite, soundSprite, this,
                                                 &BaseScene::onSoundButtonClicked);

    const double w = backgroundSize.width;
    const double h = backgroundSize.height;
    const float rowY = static_cast<float>(h / kChromeHeightDivisor);
    cameraButton->setPosition(static_cast<float>(w * kCameraX), rowY);
    menuButton->setPosition(static_cast<float>(w * kMenuButtonX), rowY);
    // The three start hidden exactly under the menu button, which is where the closing slide
    // returns them.
    for (engine::MenuItem* item : {homeButton, soundButton, refreshButton}) {
        item->setPosition(menuButton->position());
        item->setVisible(false);
    }
    // The menu button comes after the three it hides, so it draws above them.
    engine::Menu* menu =
        engine::Menu::create({homeButton, refreshButton, soundButton, menuButton, cameraButton});
    // At (0, 0) the menu adds no offset, so item positions are plain background points.
    menu->setPosition(0, 0);
    background->addChild(menu, kChromeMenuZ);
}

// The next button is created even when it is not shown, so nextButton is valid after this call and
// a scene can reveal it later. A press reaches the scene's own override of nextBtnPressed or
// prevBtnPressed.
void BaseScene::setNavButtons(bool showNext) {
    assert(background && "call setBackground before setNavButtons");
    if (!background) return;
    nextButton = imageItem(kNextPicture, engine::menuCallback(this, &BaseScene::nextBtnPressed));
    backButton = imageItem(kBackPicture, engine::menuCallback(this, &BaseScene::prevBtnPressed));
    const double w = backgroundSize.width;
    const double h = backgroundSize.height;
    nextButton->setPosition(static_cast<float>(w * kNextX), static_cast<float>(h * kNavY));
    backButton->setPosition(static_cast<float>(w * kBackX), static_cast<float>(h * kNavY));
    nextButton->setVisible(showNext);
    backButton->setVisible(true);
    engine::Menu* menu = engine::Menu::create({nextButton, backButton});
    menu->setPosition(0, 0);
    background->addChild(menu, kNavMenuZ);
    nextButton->setScale(kNavScale);
    backButton->setScale(kNavScale);
}

void BaseScene::hideHomeButton() {
    homeButton->setVisible(false);
}
void BaseScene::hideSoundButton() {
    soundButton->setVisible(false);
}
void BaseScene::hideRefreshButton() {
    refreshButton->setVisible(false);
}

void BaseScene::onMenuButtonClicked() {
    SoundManager::sharedSoundManager()->playButtonClick();
    // The menu button never moves, so its position serves as the fixed start and end of the
    // slides.
    const engine::Point m = menuButton->position();
    // Each press starts from where the buttons are: a reopening must not let the closing
    // slide's hides run after it, nor its moves carry the buttons back under the menu.
    for (engine::MenuItem* item : {homeButton, soundButton, refreshButton}) item->stopAllActions();
    if (!isMenuOpen) {
        homeButton->setVisible(true);
        soundButton->setVisible(true);
        refreshButton->setVisible(true);
        const double homeHeight = homeButton->contentSize().height;
        const double soundHeight = soundButton->contentSize().height;
        const double replayHeight = refreshButton->contentSize().height;
        // Each button hangs below the full heights of those above it plus its own factor. With all
        // three 100 tall and the menu button at 600, home goes to 485, sound to 380 and replay to
        // 275.
        const float homeY = static_cast<float>(m.y - homeHeight * kHomeDropFactor);
        const float soundY = static_cast<float>(m.y - homeHeight - soundHeight * kSoundDropFactor);
        const float replayY =
            static_cast<float>(m.y - homeHeight - soundHeight - replayHeight * kReplayDropFactor);
        // The time grows with the distance, so the three move at a similar speed. On closing, home
        // and replay swap times and the farthest button is the quickest.
        homeButton->runAction(engine::MoveTo::create(kHomeSlideSeconds, {m.x, homeY}));
        soundButton->runAction(engine::MoveTo::create(kSoundSlideSeconds, {m.x, soundY}));
        refreshButton->runAction(engine::MoveTo::create(kReplaySlideSeconds, {m.x, replayY}));
        isMenuOpen = true;
        return;
    }
    // Each button is hidden only after it is back under the menu button, so the slide stays
    // visible to its end.
    homeButton->runAction(
        engine::Sequence::create({engine::MoveTo::create(kReplaySlideSeconds, m),
                                  engine::CallFunc::create(this, &BaseScene::hideHomeButton)}));
    soundButton->runAction(
        engine::Sequence::create({engine::MoveTo::create(kSoundSlideSeconds, m),
                                  engine::CallFunc::create(this, &BaseScene::hideSoundButton)}));
    refreshButton->runAction(
        engine::Sequence::create({engine::MoveTo::create(kHomeSlideSeconds, m),
                                  engine::CallFunc::create(this, &BaseScene::hideRefreshButton)}));
    // Changes at once, not when the slides end, so a press during the closing opens the menu
    // again.
    isMenuOpen = false;
}

void BaseScene::onHomeButtonClicked() {
    Host::current().GA_sendEvent("Engagement", "Button", "Home");
    engine::Director::shared().replaceScene(engine::TransitionFade::create(
        kWhiteFadeSeconds, MainMenuScene::scene(), engine::colors::white));
    SoundManager::sharedSoundManager()->playButtonClick();
}

// Goes to the games selection; it does not restart the present screen.
void BaseScene::onRefreshButtonClicked() {
    engine::Director::shared().replaceScene(engine::TransitionFade::create(
        kWhiteFadeSeconds, GamesSelection::scene(), engine::colors::white));
    SoundManager::sharedSoundManager()->playButtonClick();
}

void BaseScene::onSoundButtonClicked() {
    GameManager* game = GameManager::sharedGameManager();
    SoundManager* sounds = SoundManager::sharedSoundManager();
    if (game->isSoundMuted) {
        game->isSoundMuted = false;
        sounds->resumeBackgroundMusic();
        soundSprite->setTexture(kSoundOnTexture);
    } else {
        game->isSoundMuted = true;
        sounds->pauseBackgroundMusic();
        soundSprite->setTexture(kSoundOffTexture);
    }
    // Comes after the switch in both branches, so the click is requested under the new setting.
    sounds->playButtonClick();
}

// Covers the screen in white, lets it fade and takes the photo at the end of the fade, when the
// white no longer shows in the picture. On the end scene the photo frame comes in under the flash.
void BaseScene::onCameraButtonClicked() {
    const engine::Size window = winSize();
    engine::LayerColor* flash =
        engine::LayerColor::create({255, 255, 255, 255}, window.width, window.height);
    flash->setPosition(0, 0);
    addChild(flash, kFlashZ);
    flash->runAction(
        engine::Sequence::create({engine::FadeOut::create(kFlashFadeSeconds),
                                  engine::CallFunc::create(this, &BaseScene::onPhotoTaken)}));

    if (GameManager::sharedGameManager()->currentScene == GameManager::kEndGameSceneMarker) {
        photoFrame = engine::Sprite::create(kPhotoFramePicture);
        const double frameHeight = photoFrame->contentSize().height;
        photoFrame->setPosition(static_cast<float>(backgroundSize.width * kPhotoFrameX),
                                static_cast<float>(frameHeight * 0.5));
        photoFrame->setScale(kFrameStartScale);
        background->addChild(photoFrame, kPhotoFrameZ);
        photoFrame->setOpacity(0);
        // The two parts take 0.7 + 1.0 = 1.7 s, less than the flash's 2.2 s, so the frame stands
        // complete when the photo is taken. Longer times here would need a longer flash.
        photoFrame->runAction(
            engine::Sequence::create({engine::ScaleTo::create(kFrameShrinkSeconds, 1.0f),
                                      engine::FadeTo::create(kFrameFadeInSeconds, 255)}));
        SoundManager::sharedSoundManager()->play_celebration();
    }
    SoundManager::sharedSoundManager()->playCameraShutterSound();
}

void BaseScene::onPhotoTaken() {
    Host::current().GA_sendEvent("Engagement", "Share", "Picture");
    const engine::Size window = winSize();
    // Has to come before the save, since it decides what is in the picture.
    PhotoContents::leaveOutAllButDishAndKitchen(*this);
    ScreenshotX::saveScreenshotToGallery(ScreenshotX::kPhotoName, static_cast<int>(window.width),
                                         static_cast<int>(window.height));
}

void BaseScene::keyBackClicked() {
    // A gate or a full-screen ad over the screen takes the key: it closes, nothing else acts.
    if (BackKeyOverlays::takeBackKey()) return;
    // backButton is null until setNavButtons has run. A screen without navigation buttons has
    // nowhere to go back to, so there the key ends the game.
    if (backButton) {
        prevBtnPressed();
    } else {
        engine::Director::shared().end();
    }
}

// The menu key does nothing unless a screen overrides this.
void BaseScene::keyMenuClicked() {}

// Names the next button only when it is visible and enabled; otherwise the target is empty. A
// screen that waits for other things can answer for itself.
TouchTarget BaseScene::waitingFor() const {
    if (!nextButton || !nextButton->isVisible() || !nextButton->isEnabled()) return {};
    return TouchTarget::on(*nextButton, TouchTarget::Kind::NextButton);
}

// Reached only when a screen shows this button without overriding its handler; prevBtnPressed
// works the same way. The message names the handler and the press does nothing more.
void BaseScene::nextBtnPressed() {
    reportMissingOverride("nextBtnPressed", __LINE__);
}

void BaseScene::prevBtnPressed() {
    reportMissingOverride("prevBtnPressed", __LINE__);
}

void BaseScene::reportMissingOverride(const char* operation, int line) {
    char text[256];
    // snprintf cuts a longer text to 255 characters and still ends it properly.
    std::snprintf(text, sizeof text, "%s function:%s line:%d", kAssertSourcePath, operation, line);
    engine::showMessageBox(text, "Assert error");
}
