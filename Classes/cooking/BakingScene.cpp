// The baking scene's layout, the drag of the bowl onto the oven, and the rising cake whose
// last tick opens the cake decoration.
#include "cooking/BakingScene.h"

#include "app/GameManager.h"
#include "cooking/CakeDecoration.h"
#include "cooking/CakeMaker.h"
#include "engine/action/Actions.h"
#include "sound/SoundManager.h"

namespace {

constexpr const char* kScreenName = " Oven Scene  ";
constexpr const char* kBackgroundPicture = "4_BakingScene/bg_baking.png";
constexpr const char* kOvenPicture = "4_BakingScene/oven.png";
constexpr const char* kBowlTopPicture = "4_BakingScene/bowl_top.png";
constexpr const char* kCakePicture = "4_BakingScene/cake.png";
constexpr const char* kBowlFrontPicture = "4_BakingScene/bowl.png";
constexpr const char* kShadowPicture = "9_NoodlesBowlScene/shadow.png";

// Layout, fractions of the background (or of the bowl, "in bowl").
constexpr double kOvenX = 0.67, kOvenY = 0.42;
constexpr double kBowlStartX = -1.5, kBowlStartY = 0.22;  // off the left edge
constexpr double kHomeX = 0.315, kHomeY = 0.1;            // where the bowl rests
constexpr double kInOvenX = 0.67, kInOvenY = 0.4;         // where the dropped bowl settles
constexpr double kCakeInBowlX = 0.5, kCakeInBowlY = 0.43;
constexpr double kFrontInBowlX = 0.5, kFrontInBowlY = 0.7;
constexpr double kShadowX = 0.31, kShadowY = 0.06;
constexpr double kArrowX = 0.33, kArrowY = 0.34;

// Timing and the rise.
constexpr double kSlideInSeconds = 0.7;
constexpr double kStartupSeconds = 1.0;
constexpr float kPulseLow = 0.95f;
constexpr double kShadowFadeSeconds = 1.0;
constexpr double kFloatHomeSeconds = 1.5;
constexpr double kIntoOvenSeconds = 1.0;
constexpr double kBakingHoldSeconds = 3.0;
constexpr double kRiseTickSeconds = 0.1;
constexpr double kRisePerTick = 0.005;
constexpr double kRisenScaleY = 1.25;
constexpr double kLeaveDelaySeconds = 0.5;

}  // namespace

BakingScene* BakingScene::create() {
    return engine::createAutoreleased<BakingScene>();
}

engine::Scene* BakingScene::scene() {
    return sceneWithKeypad(create());
}

bool BakingScene::init() {
    if (!initActivity(kScreenName)) return false;
    setContents();
    // The bowl can be grabbed while it still slides in.
    setTouchEnabled(true);
    GameManager::sharedGameManager()->currentScene = GameManager::kOtherSceneMarker;
    return true;
}

void BakingScene::setContents() {
    setBackground(kBackgroundPicture);
    addIngredients();
    addBaseButtons();
    setNavButtons(false);
    scheduleOnce(&BakingScene::StartupCallBack, kStartupSeconds);
}

void BakingScene::addIngredients() {
    oven = engine::Sprite::create(kOvenPicture);
    oven->setPosition(onBackground(kOvenX, kOvenY));
    background->addChild(oven, 0);

    cakeBowl = engine::Sprite::create(kBowlTopPicture);
    cakeBowl->setPosition(onBackground(kBowlStartX, kBowlStartY));
    background->addChild(cakeBowl, 0);
    const engine::Size bowl = cakeBowl->contentSize();

    risingCake = engine::Sprite::create(kCakePicture);
    risingCake->setPosition(static_cast<float>(bowl.width * kCakeInBowlX),
                            static_cast<float>(bowl.height * kCakeInBowlY));
    risingCake->setAnchorPoint({0.5f, 0.0f});
    cakeBowl->addChild(risingCake);

    // Added after the cake so the bowl's front covers the cake's lower part.
    engine::Sprite* front = engine::Sprite::create(kBowlFrontPicture);
    front->setPosition(static_cast<float>(bowl.width * kFrontInBowlX),
                       static_cast<float>(bowl.height * kFrontInBowlY));
    cakeBowl->addChild(front);

    cakeBowl->runAction(engine::MoveTo::create(kSlideInSeconds, onBackground(kHomeX, kHomeY)));
}

void BakingScene::StartupCallBack() {
    // Touch is on from the start, so the bowl may already be in the oven: that step is
    // taken, and arming it again would switch touch back on mid-drop and let a tap stop
    // the bake.
    if (isInOven) return;
    setTouchEnabled(true);
    if (isDragging) {
        awaitItem(cakeBowl, kPulseLow);  // no pulse under a finger that is moving the bowl
    } else {
        armItem(cakeBowl, kPulseLow);
    }
    speakPrompt(&SoundManager::cake_put_in_oven);
    bowlShadow = engine::Sprite::create(kShadowPicture);
    bowlShadow->setPosition(onBackground(kShadowX, kShadowY));
    background->addChild(bowlShadow, 0);
    bowlShadow->setOpacity(0);
    bowlShadow->runAction(engine::FadeIn::create(kShadowFadeSeconds));
    showArrow(kArrowX, kArrowY);
}

void BakingScene::touchesBegan(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    const engine::Point p = background->convertTouchToNodeSpace(touches.front());
    if (!cakeBowl->boundingBox().containsPoint(p)) return;
    // Catches the bowl wherever it is: pulsing at home or floating back there.
    cakeBowl->stopAllActions();
    cakeBowl->setPosition(p);
    isDragging = true;
    noteCorrectTouch();
}

void BakingScene::touchesMoved(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    const engine::Point p = background->convertTouchToNodeSpace(touches.front());
    // A finger that slips off the bowl leaves it behind until it comes back over it.
    if (!isDragging || !cakeBowl->boundingBox().containsPoint(p)) return;
    cakeBowl->setPosition(p);
    noteCorrectTouch();
    if (!getRectForSprite(cakeBowl).intersectsRect(getRectForSprite(oven))) return;
    isInOven = true;
    endStep();
    SoundManager::sharedSoundManager()->play_oven_start();
    if (bowlShadow) bowlShadow->runAction(engine::FadeOut::create(kShadowFadeSeconds));
    setTouchEnabled(false);
    cakeBowl->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kIntoOvenSeconds, onBackground(kInOvenX, kInOvenY)),
         engine::CallFunc::create(this, &BakingScene::scalingCakeUp),
         engine::ScaleTo::create(kBakingHoldSeconds, 1.0f),
         engine::CallFunc::create(this, &BakingScene::onCakeBakingEnd)}));
}

void BakingScene::touchesEnded(const engine::TouchSet& touches) {
    (void)touches;
    isDragging = false;
    if (!isInOven) {
        cakeBowl->runAction(
            engine::MoveTo::create(kFloatHomeSeconds, onBackground(kHomeX, kHomeY)));
    }
}

void BakingScene::scalingCakeUp() {
    hideArrow();
    // Scheduling again while scheduled only keeps the interval, so every later drop
    // into the oven leaves the rise at one tick per 0.1 s.
    schedule(&BakingScene::scalingCakeUp, kRiseTickSeconds);
    risingCake->setScaleY(static_cast<float>(risingCake->scaleY() + kRisePerTick));
    if (risingCake->scaleY() > kRisenScaleY) {
        unscheduleAllSelectors();
        scheduleOnce(&BakingScene::nextBtnPressed, kLeaveDelaySeconds);
    }
}

void BakingScene::onCakeBakingEnd() {
    setTouchEnabled(true);
}

void BakingScene::nextBtnPressed() {
    moveOnTo(CakeDecoration::scene());
}

void BakingScene::prevBtnPressed() {
    moveBackTo(CakeMaker::scene());
}

TouchTarget BakingScene::waitingFor() const {
    TouchTarget target = armedTarget();
    if (target.kind != TouchTarget::Kind::Tap) return target;
    // Any point where the bowl's rectangle meets the oven's drops it; the settling place
    // is one.
    target.kind = TouchTarget::Kind::Drag;
    target.dropAt = background->convertToWorldSpace(onBackground(kInOvenX, kInOvenY));
    return target;
}
