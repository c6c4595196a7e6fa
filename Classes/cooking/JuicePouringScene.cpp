// The juice pouring script: one tap on the jug pours it into the plain glass; once the jug
// has gone, the next button sways and the glass menu takes taps. Touch stays off after the
// pour, so from then on only menus react.
#include "cooking/JuicePouringScene.h"

#include <algorithm>
#include <cassert>

#include "app/GameManager.h"
#include "app/Player.h"
#include "catalogue/Glass.h"
#include "cooking/JuiceMaking.h"
#include "engine/action/Actions.h"
#include "engine/scene/MenuItem.h"
#include "screens/ActionsManager.h"
#include "screens/EndGameScene.h"
#include "sound/SoundManager.h"

namespace {

// --- Pictures and effects ------------------------------------------------------------
constexpr const char* kScreenName = "Juice Pouring";
constexpr const char* kBackground = "7_JuicePouringScene/bg_pouring.png";
constexpr const char* kJugPicture = "6_JuiceMaking/jug_juice.png";
constexpr const char* kPlainGlassPicture = "7_JuicePouringScene/default.png";
constexpr const char* kShadowPicture = "9_NoodlesBowlScene/shadow.png";
constexpr const char* kJuicePicture = "7_JuicePouringScene/juice.png";
constexpr const char* kJuiceParticles = "Particles/juice_strawberry.plist";
constexpr const char* kSparkleParticles = "Particles/blue_particle.plist";

// --- Places, fractions of the background (of the glass for the juice) ------------------
constexpr double kJugStartX = -1.5, kJugStartY = 0.6;  // off the left edge
constexpr double kJugRestX = 0.18, kJugRestY = 0.74;
constexpr double kGlassX = 0.28, kGlassY = 0.41;
// Multiplied into the glass's own position, not added to it: 0.28 * 1.08 puts the shadow at about
// 0.302 of the width, and 0.41 * 0.28 at about 0.115 of the height. Moving the glass therefore
// moves its shadow too, but by a different amount.
constexpr double kGlassShadowX = 1.08, kGlassShadowY = 0.28;  // of the glass's position
constexpr double kJuiceInGlassX = 0.62, kJuiceInGlassY = 0.485;
constexpr double kArrowX = 0.25, kArrowY = 0.74;
constexpr double kPourX = 0.22, kPourY = 0.78;
constexpr double kStreamX = 0.305, kStreamY = 0.63;
constexpr double kJugExitX = -1.0, kJugExitY = 0.33;
struct GlassPlace {
    double x, y;              // of the background
    int zOrder;               // in the menu: the front one stands before the others
    double shadowX, shadowY;  // of the item's position
};
// Row i belongs to glass i of the catalogue table and to handler i in addGlasses, so the three
// orders must change together. The last row stands lower on the screen and has the higher z-order,
// which lets it overlap its neighbours.
constexpr GlassPlace kGlassPlaces[] = {
    {0.505, 0.45, 0, 1.03, 0.53},
    {0.77, 0.45, 0, 1.03, 0.53},
    {0.64, 0.24, 1, 1.03, 0.2},
};

// --- Z-orders and scales -------------------------------------------------------------
constexpr int kJugZ = 2;
constexpr int kGlassZ = 1;
constexpr int kShadowZ = 0;
constexpr int kGlassesMenuZ = 1;
constexpr int kJuiceParticlesZ = 0;
constexpr int kSparkleZ = 50;
constexpr float kJugRestScale = 0.85f;
constexpr float kJugPulseScale = 0.8f;
constexpr float kGlassButtonScale = 0.7f;
// An index into kGlassPlaces; it must keep naming the row whose zOrder is 1.
constexpr std::size_t kFrontGlass = 2;  // stands before the other two
constexpr float kGlassShadowScale = 0.85f;

// --- Timing (seconds) and motion -----------------------------------------------------
constexpr double kStartupDelay = 1.0;
constexpr double kJugSlideInSeconds = 0.7;
constexpr double kJugToGlassSeconds = 1.0;
constexpr double kJugTiltSeconds = 0.7, kJugTiltDegrees = 90;
constexpr double kPourHoldSeconds = 3.0;
constexpr double kJugUprightSeconds = 0.1;
constexpr double kJugExitSeconds = 1.0;
constexpr double kJuiceParticleSeconds = 3.0;
constexpr double kJuiceTickSeconds = 0.01;  // once a frame at most: full after 118 ticks
// 117 ticks give 99.45 percent and the next one passes 100, hence the 118. At 60 frames a second
// that is just under two seconds, well inside the three-second pour.
constexpr double kJuiceTickPercent = 0.85;
constexpr double kSparkleSeconds = 1.0;
constexpr float kNextSwayPoints = 20;

}  // namespace

JuicePouringScene* JuicePouringScene::create() {
    return engine::createAutoreleased<JuicePouringScene>();
}

engine::Scene* JuicePouringScene::scene() {
    return sceneWithKeypad(create());
}

// The earlier glass choice is kept: leaving without a tap serves the last glass again.
bool JuicePouringScene::init() {
    if (!initActivity(kScreenName)) return false;
    setContents();
    GameManager::sharedGameManager()->currentScene = GameManager::kOtherSceneMarker;
    return true;
}

// The order matters: the ingredients and glasses are placed on the background, and the navigation
// buttons must exist before they are switched off. The start-up delay of 1.0 second outlasts the
// jug's 0.7-second slide, so the jug is at rest when it is armed.
void JuicePouringScene::setContents() {
    setBackground(kBackground);
    addIngredients();
    addBaseButtons();
    setNavButtons(false);
    addGlasses();
    scheduleOnce(&JuicePouringScene::StartupCallBack, kStartupDelay);
}

void JuicePouringScene::addIngredients() {
    assert(background && "call setBackground before addIngredients");
    if (!background) return;
    juiceJug = engine::Sprite::create(kJugPicture);
    juiceJug->setPosition(onBackground(kJugStartX, kJugStartY));
    background->addChild(juiceJug, kJugZ);
    juiceJug->setFlipX(true);
    juiceJug->setScale(kJugRestScale);

    servingGlass = engine::Sprite::create(kPlainGlassPicture);
    servingGlass->setPosition(onBackground(kGlassX, kGlassY));
    background->addChild(servingGlass, kGlassZ);

    const engine::Point glassAt = servingGlass->position();
    engine::Sprite* shadow = engine::Sprite::create(kShadowPicture);
    shadow->setPosition(static_cast<float>(kGlassShadowX * glassAt.x),
                        static_cast<float>(kGlassShadowY * glassAt.y));
    background->addChild(shadow, kShadowZ);

    // The juice is a child of the glass, so its place is worked out from the glass's size and not
    // the background's. It stays inside the glass whatever picture the glass takes later.
    const engine::Size glass = servingGlass->contentSize();
    juiceFill = engine::ProgressTimer::create(engine::Sprite::create(kJuicePicture));
    juiceFill->setType(engine::ProgressTimerType::Bar);
    // Only the height of the bar changes, and it is anchored at the bottom, so a growing
    // percentage makes the juice rise.
    juiceFill->setBarChangeRate({0, 1});
    juiceFill->setMidpoint({0, 0});
    juiceFill->setPosition(static_cast<float>(glass.width * kJuiceInGlassX),
                           static_cast<float>(glass.height * kJuiceInGlassY));
    juiceFill->setPercentage(0);
    servingGlass->addChild(juiceFill);

    juiceJug->runAction(
        engine::MoveTo::create(kJugSlideInSeconds, onBackground(kJugRestX, kJugRestY)));

    showArrow(kArrowX, kArrowY);
}

void JuicePouringScene::addGlasses() {
    using Handler = void (JuicePouringScene::*)();
    // Menu call-backs here carry no index, so each button needs its own method; position i in this
    // table must lead to chooseGlass(i).
    constexpr Handler kHandlers[] = {&JuicePouringScene::onGlass_1_clicked,
                                     &JuicePouringScene::onGlass_2_clicked,
                                     &JuicePouringScene::onGlass_3_clicked};
    const engine::Array* glasses = GameManager::sharedGameManager()->glassesData.get();
    assert(glasses && glasses->count() >= 3 && "the catalogue's glass table holds three glasses");
    if (!glasses || glasses->count() < 3) return;
    glassesMenu = engine::Menu::create();
    engine::MenuItem* items[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Sprite* picture =
            engine::Sprite::create(glasses->at<Glass>(i)->getInGameImageName()->text());
        items[i] = engine::MenuItemSprite::create(picture, picture, this, kHandlers[i]);
        items[i]->setPosition(onBackground(kGlassPlaces[i].x, kGlassPlaces[i].y));
        glassesMenu->addChild(items[i], kGlassPlaces[i].zOrder);
    }
    // With the menu at the origin, item positions computed for the background need no further
    // offset.
    glassesMenu->setPosition(0, 0);
    background->addChild(glassesMenu, kGlassesMenuZ);
    // The buttons can be seen from the start but do nothing until onWaterAddedActionEnd enables
    // the menu, so a glass cannot be chosen before the pour.
    glassesMenu->setEnabled(false);
    frontGlassButton = items[kFrontGlass];
    for (std::size_t i = 0; i < 3; ++i) {
        items[i]->setScale(kGlassButtonScale);
        const engine::Point at = items[i]->position();
        // Shadows go on the background and not in the menu, at z 0 under the menu's z 1, so no
        // shadow covers a glass. The first one lands at 0.505 * 1.03, about 0.52 of the width, and
        // 0.45 * 0.53, about 0.24 of the height.
        engine::Sprite* shadow = engine::Sprite::create(kShadowPicture);
        shadow->setPosition(static_cast<float>(kGlassPlaces[i].shadowX * at.x),
                            static_cast<float>(kGlassPlaces[i].shadowY * at.y));
        shadow->setScale(kGlassShadowScale);
        background->addChild(shadow, kShadowZ);
    }
}

void JuicePouringScene::StartupCallBack() {
    setTouchEnabled(true);
    armItem(juiceJug, kJugPulseScale, kJugRestScale);
    step = kJugStep;
}

// The tap counts only in the jug's step and inside the jug's box, both measured in background
// coordinates. The pour starts 1.7 seconds after the tap (1.0 to fly, 0.7 to tilt) and
// onWaterAddedActionEnd follows 3.0 seconds later. The ScaleTo ends at the jug's rest size, so it
// mainly serves as the pause that keeps the jug tilted.
void JuicePouringScene::touchesBegan(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    const engine::Point p = background->convertTouchToNodeSpace(touches.front());
    if (step != kJugStep || !juiceJug->boundingBox().containsPoint(p)) return;
    takeStep(juiceJug, juiceJug,
             engine::Sequence::create({
                 engine::MoveTo::create(kJugToGlassSeconds, onBackground(kPourX, kPourY)),
                 engine::RotateTo::create(kJugTiltSeconds, kJugTiltDegrees),
                 engine::CallFunc::create(this, &JuicePouringScene::addWater),
                 engine::ScaleTo::create(kPourHoldSeconds, kJugRestScale),
                 engine::CallFunc::create(this, &JuicePouringScene::onWaterAddedActionEnd),
             }));
    // Set at once, not when the pour ends, so a second tap on the jug cannot start another pour.
    step = kDoneStep;
}

// Called by the jug's sequence once the tilt is complete. The particles last as long as the jug is
// held, while the fill runs on its own timer and ends itself.
void JuicePouringScene::addWater() {
    SoundManager::sharedSoundManager()->play_waterPouring();
    pourParticles(kJuiceParticles, onBackground(kStreamX, kStreamY), kJuiceParticleSeconds,
                  kJuiceParticlesZ);
    schedule(&JuicePouringScene::clippingWater, kJuiceTickSeconds);
}

// One tick of the fill. The clamp turns the last step, 99.45 + 0.85, into exactly 100, and
// reaching it removes the timer; without that the tick would go on for the rest of the scene.
void JuicePouringScene::clippingWater() {
    const double percent =
        std::min(100.0, static_cast<double>(juiceFill->percentage()) + kJuiceTickPercent);
    juiceFill->setPercentage(static_cast<float>(percent));
    if (percent >= 100) unschedule(&JuicePouringScene::clippingWater);
}

// The jug needs another 1.1 seconds to stand up and leave, but nothing waits for it: the next
// button and the glasses come alive while it is still on its way out.
void JuicePouringScene::onWaterAddedActionEnd() {
    juiceJug->runAction(engine::Sequence::create({
        engine::RotateTo::create(kJugUprightSeconds, 0),
        engine::MoveTo::create(kJugExitSeconds, onBackground(kJugExitX, kJugExitY)),
    }));
    nextButton->setVisible(true);
    // The sway is measured from where the button stands now, moving to the right of that place and
    // back at the same height.
    const engine::Point at = nextButton->position();
    nextButton->runAction(ActionsManager::getRepeatingToFroAction(
        at.x, at.x + GameManager::getWidthAdjustedPoint(kNextSwayPoints), at.y));
    glassesMenu->setEnabled(true);
    // Any glass will do; the front one is the one the hints offer.
    awaitItem(frontGlassButton, kGlassButtonScale * kHintPulseLowScale, kGlassButtonScale);
    speakPrompt(&SoundManager::juice_select_favorite_glass);
}

// Shared by the three buttons; index is 0 to 2, and addGlasses has checked that the table holds
// that many. A tap made while the front glass is awaited ends that step; once the next button is
// awaited, another tap just replaces the stored glass and the picture.
void JuicePouringScene::chooseGlass(std::size_t index) {
    Glass* glass = GameManager::sharedGameManager()->glassesData->at<Glass>(index);
    GameManager::sharedGameManager()->player->selectedGlass = glass;
    answerButtonStep();
    // The first choice finishes the step; a change of mind is only answered.
    if (activeItem != nextButton) endStep();
    awaitNextButton();
    // Same-size pictures: the glass keeps its size, its place and the juice inside.
    servingGlass->setTexture(glass->getInGameImageName()->text(), engine::Sprite::SizeRule::Keep);
    // The serving glass's position is already in background coordinates, and z 50 puts the sparkle
    // over the glass and the menu.
    pourParticles(kSparkleParticles, servingGlass->position(), kSparkleSeconds, kSparkleZ);
}

void JuicePouringScene::onGlass_1_clicked() {
    chooseGlass(0);
}

void JuicePouringScene::onGlass_2_clicked() {
    chooseGlass(1);
}

void JuicePouringScene::onGlass_3_clicked() {
    chooseGlass(2);
}

void JuicePouringScene::nextBtnPressed() {
    moveOnTo(EndGameScene::scene());
}

// Going back builds a new first scene, so the juice is made again from its first step.
void JuicePouringScene::prevBtnPressed() {
    moveBackTo(JuiceMaking::scene());
}

TouchTarget JuicePouringScene::waitingFor() const {
    return armedTarget();
}
