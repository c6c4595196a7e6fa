// The juice making script: water (step 6), strawberries (7), ice (8), then the machine's
// button (9). Each pour or drop opens the machine's lid and closes it afterwards; touch is
// off while an ingredient moves, and the button starts the machine only once, at the end.
#include "cooking/JuiceMaking.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "app/GameManager.h"
#include "cooking/JuicePouringScene.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "screens/GamesSelection.h"
#include "sound/SoundManager.h"

namespace {

// --- Pictures and effects ------------------------------------------------------------
constexpr const char* kScreenName = "Juice Making";
constexpr const char* kBackground = "Images/6_JuiceMaking/bg_juice.png";
constexpr const char* kJugPicture = "6_JuiceMaking/jug.png";
constexpr const char* kEmptyJugPicture = "6_JuiceMaking/jug_empty.png";  // same size
constexpr const char* kShadowPicture = "9_NoodlesBowlScene/shadow.png";
constexpr const char* kIceBowlPicture = "6_JuiceMaking/ice/ice_bowl.png";
constexpr const char* kIcePicture = "6_JuiceMaking/ice/ice.png";
constexpr const char* kBasketPicture = "6_JuiceMaking/strawberry/basket.png";
constexpr const char* kStrawberryPicture = "6_JuiceMaking/strawberry/strawberry.png";
constexpr const char* kMachinePicture = "6_JuiceMaking/machine/machine.png";
constexpr const char* kLidPicture = "6_JuiceMaking/machine/jug_cap.png";
constexpr const char* kWaterPicture = "6_JuiceMaking/jug_ingredients/water.png";
constexpr const char* kButtonOffPicture = "6_JuiceMaking/machine/button_off.png";
constexpr const char* kButtonOnPicture = "6_JuiceMaking/machine/button_on.png";
constexpr const char* kJuiceFrames[] = {
    "6_JuiceMaking/juice_animation/animate_1.png", "6_JuiceMaking/juice_animation/animate_2.png",
    "6_JuiceMaking/juice_animation/animate_3.png", "6_JuiceMaking/juice_animation/animate_4.png",
    "6_JuiceMaking/juice_animation/animate_5.png"};
constexpr const char* kWaterParticles = "Particles/jug_water.plist";

// --- Places, fractions of the background (of the machine for its children) ------------
constexpr double kJugX = 0.25, kJugY = 0.33;
constexpr double kFirstArrowX = 0.25, kFirstArrowY = 0.55;
constexpr double kJugShadowX = 0.25, kJugShadowY = 0.2;
constexpr double kIceBowlX = 0.49, kIceBowlY = 0.3;
constexpr double kIceX = 0.5, kIceY = 0.37;
constexpr double kBasketX = 0.36, kBasketY = 0.12;
constexpr double kStrawberriesX = 0.35, kStrawberriesY = 0.19;
constexpr double kMachineX = 0.7, kMachineY = 0.4;
constexpr double kLidX = 0.7, kLidY = 0.95;                // of the machine
constexpr double kJarContentX = 0.4, kJarContentY = 0.58;  // of the machine
constexpr double kButtonX = 0.4, kButtonY = 0.28;          // of the machine
constexpr double kPourX = 0.58, kPourY = 0.83;             // the tilted jug over the machine
constexpr double kStreamX = 0.65, kStreamY = 0.735;        // where the water leaves the spout
constexpr double kAboveJarX = 0.67, kAboveJarY = 0.85;
constexpr double kInJarX = 0.67, kInJarY = 0.47;
constexpr double kIceInJarY = 0.51;  // the ice floats on the strawberries, which show below it
constexpr double kBasketArrowX = 0.36, kBasketArrowY = 0.34;
constexpr double kIceArrowX = 0.49, kIceArrowY = 0.5;
constexpr double kButtonArrowX = 0.74, kButtonArrowY = 0.4;

// --- Z-orders ------------------------------------------------------------------------
constexpr int kJugZ = 2;  // in front of the machine while it pours
constexpr int kMachineZ = 1;
constexpr int kButtonMenuZ = 1;
constexpr int kParticlesZ = 0;

// --- Timing (seconds) and motion -----------------------------------------------------
constexpr double kStartupDelay = 1.0;
constexpr double kWaterPromptDelay = 1.0;
constexpr float kJugPulseScale = 0.95f;
constexpr float kBowlPulseScale = 0.98f;
constexpr double kLidOpenSeconds = 0.7, kLidOpenDegrees = 90;
constexpr double kLidCloseSeconds = 1.0;
constexpr double kJugToMachineSeconds = 1.0;
constexpr double kJugTiltSeconds = 0.7, kJugTiltDegrees = 90;
constexpr double kPourHoldSeconds = 3.0;
constexpr double kJugUprightSeconds = 0.1;
constexpr double kJugHomeSeconds = 0.7;
constexpr double kShadowFadeOutSeconds = 1.0, kShadowFadeInSeconds = 1.5;
constexpr double kStrawberryStepDelay = 1.5;
constexpr double kDropSeconds = 1.0;
constexpr double kStrawberryHoldSeconds = 0.5;
constexpr double kIceHoldSeconds = 0.2;
constexpr double kWaterParticleSeconds = 3.0;
constexpr double kWaterTickSeconds = 0.04;  // 1 % a tick: the jar fills over 4 s
constexpr float kWaterTickPercent = 1;
constexpr double kJuiceFrameSeconds = 0.1;
constexpr unsigned kJuiceLoops = 12;  // 5 frames × 0.1 s × 12 = 6 s
constexpr double kIngredientsFadeSeconds = 1.0;
constexpr double kMachineRunSeconds = 6.0;
constexpr double kLeaveDelay = 1.0;

}  // namespace

JuiceMaking* JuiceMaking::create() {
    return engine::createAutoreleased<JuiceMaking>();
}

engine::Scene* JuiceMaking::scene() {
    return sceneWithKeypad(create());
}

bool JuiceMaking::init() {
    if (!initActivity(kScreenName)) return false;
    setContents();
    GameManager::sharedGameManager()->currentScene = GameManager::kOtherSceneMarker;
    return true;
}

void JuiceMaking::setContents() {
    setBackground(kBackground);
    addIngredients();
    addBaseButtons();
    setNavButtons(false);
    scheduleOnce(&JuiceMaking::StartupCallBack, kStartupDelay);
}

void JuiceMaking::addIngredients() {
    assert(background && "call setBackground before addIngredients");
    if (!background) return;
    waterJug = engine::Sprite::create(kJugPicture);
    waterJug->setPosition(onBackground(kJugX, kJugY));
    background->addChild(waterJug, kJugZ);

    showArrow(kFirstArrowX, kFirstArrowY);

    jugShadow = engine::Sprite::create(kShadowPicture);
    jugShadow->setPosition(onBackground(kJugShadowX, kJugShadowY));
    background->addChild(jugShadow);

    strawberryBasket = engine::Sprite::create(kBasketPicture);
    strawberryBasket->setPosition(onBackground(kBasketX, kBasketY));
    background->addChild(strawberryBasket);

    strawberries = engine::Sprite::create(kStrawberryPicture);
    strawberries->setPosition(onBackground(kStrawberriesX, kStrawberriesY));
    background->addChild(strawberries);

    // After the strawberries: both drop to the same spot in the jar, and the ice, added
    // last, lies on them instead of under them, out of sight.
    iceBowl = engine::Sprite::create(kIceBowlPicture);
    iceBowl->setPosition(onBackground(kIceBowlX, kIceBowlY));
    background->addChild(iceBowl);

    ice = engine::Sprite::create(kIcePicture);
    ice->setPosition(onBackground(kIceX, kIceY));
    background->addChild(ice);

    juiceMachine = engine::Sprite::create(kMachinePicture);
    juiceMachine->setPosition(onBackground(kMachineX, kMachineY));
    background->addChild(juiceMachine, kMachineZ);
    const engine::Size machine = juiceMachine->contentSize();
    const auto onMachine = [machine](double xFraction, double yFraction) {
        return engine::Point(static_cast<float>(machine.width * xFraction),
                             static_cast<float>(machine.height * yFraction));
    };

    // The lid swings about its lower right corner.
    machineCap = engine::Sprite::create(kLidPicture);
    machineCap->setAnchorPoint({1, 0});
    machineCap->setPosition(onMachine(kLidX, kLidY));
    juiceMachine->addChild(machineCap);

    juiceAnimation = engine::Sprite::create(kJuiceFrames[0]);
    juiceAnimation->setPosition(onMachine(kJarContentX, kJarContentY));
    juiceAnimation->setOpacity(0);
    juiceMachine->addChild(juiceAnimation);

    waterFill = engine::ProgressTimer::create(engine::Sprite::create(kWaterPicture));
    waterFill->setType(engine::ProgressTimerType::Bar);
    waterFill->setBarChangeRate({0, 1});
    waterFill->setMidpoint({0, 0});
    waterFill->setPercentage(0);
    waterFill->setPosition(onMachine(kJarContentX, kJarContentY));
    juiceMachine->addChild(waterFill);

    // A menu item, so the button reacts even while the layer's touch is off; the press is
    // refused until the button's step.
    machineButtonSprite = engine::Sprite::create(kButtonOffPicture);
    machineButton = engine::MenuItemSprite::create(machineButtonSprite, machineButtonSprite, this,
                                                   &JuiceMaking::onMachineBtnClicked);
    machineButton->setPosition(onMachine(kButtonX, kButtonY));
    engine::Menu* buttonMenu = engine::Menu::create({machineButton});
    buttonMenu->setPosition(0, 0);
    juiceMachine->addChild(buttonMenu, kButtonMenuZ);
}

void JuiceMaking::StartupCallBack() {
    SoundManager::sharedSoundManager()->juice_lets_make_juice();
    setTouchEnabled(true);
    armItem(waterJug, kJugPulseScale);
    step = kWaterStep;
    scheduleOnce(&JuiceMaking::addWaterSound, kWaterPromptDelay);
}

void JuiceMaking::addWaterSound() {
    speakPrompt(&SoundManager::juice_add_water);
}

engine::FiniteTimeAction* JuiceMaking::dropIntoJar(double holdSeconds,
                                                   void (JuiceMaking::*dropped)(), double inJarY) {
    return engine::Sequence::create({
        engine::MoveTo::create(kDropSeconds, onBackground(kAboveJarX, kAboveJarY)),
        engine::ScaleTo::create(holdSeconds, 1.0f),
        engine::MoveTo::create(kDropSeconds, onBackground(kInJarX, inJarY)),
        engine::CallFunc::create(this, dropped),
    });
}

void JuiceMaking::openLid() {
    machineCap->runAction(engine::RotateTo::create(kLidOpenSeconds, kLidOpenDegrees));
}

void JuiceMaking::closeLid() {
    machineCap->runAction(engine::RotateTo::create(kLidCloseSeconds, 0));
}

// The three tests run one after the other: a tap on a spot both the strawberries and the
// ice cover takes the strawberry step and then, at once, the ice step.
void JuiceMaking::touchesBegan(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    const engine::Point p = background->convertTouchToNodeSpace(touches.front());

    if (step == kWaterStep && waterJug->boundingBox().containsPoint(p)) {
        jugShadow->runAction(engine::FadeOut::create(kShadowFadeOutSeconds));
        takeStep(waterJug, waterJug,
                 engine::Sequence::create({
                     engine::MoveTo::create(kJugToMachineSeconds, onBackground(kPourX, kPourY)),
                     engine::RotateTo::create(kJugTiltSeconds, kJugTiltDegrees),
                     engine::CallFunc::create(this, &JuiceMaking::addWater),
                     engine::ScaleTo::create(kPourHoldSeconds, 1.0f),
                     engine::CallFunc::create(this, &JuiceMaking::onWaterAddedActionEnd),
                 }));
        openLid();
    }
    if (step == kStrawberryStep && strawberries->boundingBox().containsPoint(p)) {
        machineCap->stopAllActions();
        openLid();
        takeStep(strawberryBasket, strawberries,
                 dropIntoJar(kStrawberryHoldSeconds, &JuiceMaking::onStrawberryAdded, kInJarY));
        step = kIceStep;
    }
    if (step == kIceStep && ice->boundingBox().containsPoint(p)) {
        machineCap->stopAllActions();
        openLid();
        takeStep(iceBowl, ice, dropIntoJar(kIceHoldSeconds, &JuiceMaking::onIceAdded, kIceInJarY));
        step = kButtonStep;
    }
}

void JuiceMaking::addWater() {
    SoundManager::sharedSoundManager()->play_waterPouring();
    schedule(&JuiceMaking::clippingWater, kWaterTickSeconds);
    pourParticles(kWaterParticles, onBackground(kStreamX, kStreamY), kWaterParticleSeconds,
                  kParticlesZ);
}

void JuiceMaking::clippingWater() {
    const float percent = std::min(100.0f, waterFill->percentage() + kWaterTickPercent);
    waterFill->setPercentage(percent);
    if (percent >= 100) unschedule(&JuiceMaking::clippingWater);
}

void JuiceMaking::onWaterAddedActionEnd() {
    // Its water is in the blender now.
    waterJug->setTexture(kEmptyJugPicture);
    waterJug->runAction(engine::Sequence::create({
        engine::RotateTo::create(kJugUprightSeconds, 0),
        engine::MoveTo::create(kJugHomeSeconds, onBackground(kJugX, kJugY)),
    }));
    closeLid();
    scheduleOnce(&JuiceMaking::enableStranrryMode, kStrawberryStepDelay);
    jugShadow->runAction(engine::FadeIn::create(kShadowFadeInSeconds));
    SoundManager::sharedSoundManager()->juice_add_straberry();
}

void JuiceMaking::enableStranrryMode() {
    step = kStrawberryStep;
    armItem(strawberries, kBowlPulseScale, 1.0f, strawberryBasket);
    setTouchEnabled(true);
    showArrow(kBasketArrowX, kBasketArrowY);
    rememberPrompt(&SoundManager::juice_add_straberry);  // spoken as the jug went home
}

void JuiceMaking::onStrawberryAdded() {
    closeLid();
    scheduleOnce(&JuiceMaking::enableIceMode, 0);
}

void JuiceMaking::enableIceMode() {
    step = kIceStep;
    armItem(ice, kBowlPulseScale, 1.0f, iceBowl);
    setTouchEnabled(true);
    showArrow(kIceArrowX, kIceArrowY);
    speakPrompt(&SoundManager::juice_add_ice);
}

void JuiceMaking::onIceAdded() {
    closeLid();
    scheduleOnce(&JuiceMaking::enableTouch, 0);
    step = kButtonStep;
    showArrow(kButtonArrowX, kButtonArrowY);
}

void JuiceMaking::enableTouch() {
    setTouchEnabled(true);
    // The button does not pulse; only an idle hint makes it.
    awaitItem(machineButton, kHintPulseLowScale);
}

// The ice tap sets the button's step while the ice is still falling; the step is armed, and
// the button takes a press, only once the ice is in and touch is back on. A press during
// the drop would start the machine under the falling ice and bring the hint back after it.
// A refused press gets the soft answer: the button took the touch, so no other answer hears it.
void JuiceMaking::onMachineBtnClicked() {
    if (isMachineRunning || step != kButtonStep || !isTouchEnabled()) {
        answerButtonSoftly(machineButton);
        return;
    }
    answerButtonStep();
    SoundManager::sharedSoundManager()->play_grinderCake();
    hideArrow();
    endStep();
    isMachineRunning = true;
    machineButtonSprite->setTexture(kButtonOnPicture);

    std::vector<engine::Ref*> frames;
    for (const char* path : kJuiceFrames) {
        frames.push_back(engine::TextureCache::shared().addImage(path));
    }
    engine::Animation* whirl = engine::Animation::create(frames, kJuiceFrameSeconds, kJuiceLoops);
    whirl->setRestoreOriginalFrame(true);
    juiceAnimation->runAction(engine::Animate::create(whirl));

    waterFill->runAction(engine::FadeOut::create(kIngredientsFadeSeconds));
    ice->runAction(engine::FadeOut::create(kIngredientsFadeSeconds));
    strawberries->runAction(engine::FadeOut::create(kIngredientsFadeSeconds));
    juiceAnimation->runAction(engine::FadeIn::create(kIngredientsFadeSeconds));
    scheduleOnce(&JuiceMaking::onMachineActionEnd, kMachineRunSeconds);
}

void JuiceMaking::onMachineActionEnd() {
    machineButtonSprite->setTexture(kButtonOffPicture);
    scheduleOnce(&JuiceMaking::nextBtnPressed, kLeaveDelay);
}

void JuiceMaking::nextBtnPressed() {
    moveOnTo(JuicePouringScene::scene());
}

void JuiceMaking::prevBtnPressed() {
    moveBackTo(GamesSelection::scene());
}

TouchTarget JuiceMaking::waitingFor() const {
    return armedTarget();
}
