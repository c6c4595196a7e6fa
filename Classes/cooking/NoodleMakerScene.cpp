// The noodle making script: noodles, salad, pepper, salt (one tap each, touch off while each
// animation runs), then stirring: every move of a fork stroke inside the band over the bowl
// counts, and the move that passes the limit opens the noodle bowl scene, once.
#include "cooking/NoodleMakerScene.h"

#include "app/GameManager.h"
#include "cooking/NoodlesBowlScene.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "screens/ActionsManager.h"
#include "screens/GamesSelection.h"
#include "sound/SoundManager.h"

namespace {

// --- Pictures and particles ------------------------------------------------------------------
constexpr const char* kBackgroundPicture = "8_NoodelMakerScene/bg_noodle.png";
constexpr const char* kForkPicture = "8_NoodelMakerScene/fork.png";
constexpr const char* kFirePicture = "8_NoodelMakerScene/fire_1.png";
constexpr const char* kFireSecondPicture = "8_NoodelMakerScene/fire_2.png";
constexpr const char* kShadowPicture = "9_NoodlesBowlScene/shadow.png";
constexpr const char* kPepperPicture = "8_NoodelMakerScene/pepper.png";
constexpr const char* kSaltPicture = "8_NoodelMakerScene/salt.png";
constexpr const char* kSaladPlatePicture = "8_NoodelMakerScene/salad_plate.png";
constexpr const char* kNoodlesPicture = "8_NoodelMakerScene/noodles.png";
constexpr const char* kNoodlePotPicture = "8_NoodelMakerScene/noodle_pot.png";
constexpr const char* kSaladLeftPicture = "8_NoodelMakerScene/salad_1.png";
constexpr const char* kSaladRightPicture = "8_NoodelMakerScene/salad_2.png";
constexpr const char* kSaladPiecePicture = "8_NoodelMakerScene/salad_3.png";
constexpr const char* kCookingBowlPicture = "8_NoodelMakerScene/bowl.png";
constexpr const char* kBowlNoodlesPicture = "8_NoodelMakerScene/bowl_noodles_1.png";
constexpr const char* kBowlNoodlesTopPicture = "8_NoodelMakerScene/bowl_noodle_2.png";
constexpr const char* kBowlWaterPicture = "8_NoodelMakerScene/bowl_water.png";
constexpr const char* kNoodleWaterPicture = "8_NoodelMakerScene/bowl_noodle_water.png";
constexpr const char* kPepperParticles = "Particles/pepper_particle.plist";
constexpr const char* kSaltParticles = "Particles/saltParticl.plist";
constexpr const char* kScreenName = "Noodle Making";

// --- Layout: fractions of the background (of the plate for the salad on it) -----------------
constexpr double kForkStartX = -1.0, kForkY = 0.45;
constexpr double kFireX = 0.3, kFireY = 0.17;
constexpr double kPepperShadowX = 0.73, kSaltShadowX = 0.8, kShadowY = 0.22;
// The two shakers share a height but have separate homes; takeShakerStep gets the x as an argument
// so that each returns to its own place.
constexpr double kPepperHomeX = 0.72, kSaltHomeX = 0.82, kShakerHomeY = 0.29;
constexpr double kSaladPlateX = 0.63, kSaladPlateY = 0.12;
constexpr double kNoodlesX = 0.585, kNoodlesY = 0.37;
constexpr double kNoodlePotX = 0.585, kNoodlePotY = 0.32;
constexpr double kFirstArrowX = 0.585, kFirstArrowY = 0.6;
constexpr double kSaladLeftOnPlateX = 0.28, kSaladRightOnPlateX = 0.78, kSaladOnPlateY = 0.5;
constexpr double kSaladPieceX = 0.65, kSaladPieceY = 0.11;
constexpr double kCookingBowlX = 0.3, kCookingBowlY = 0.3;
constexpr double kInBowlCentre = 0.5;  // the bowl's layers sit at its centre
constexpr double kOverBowlX = 0.3, kOverBowlY = 0.65;
constexpr double kNoodlesInBowlY = 0.2;
constexpr double kSaladInBowlY = 0.25;
// Landed, the piece lies in the pot's opening (of the pot), over the noodles and under
// the broth, small enough to sit inside the rim.
constexpr double kSaladInPotX = 0.63, kSaladInPotY = 0.56;
constexpr float kSaladInPotScale = 0.6f;
constexpr double kShakerTiltX = 0.15, kShakerSweepEndX = 0.35, kShakerTiltY = 0.65;
// The stream travels 0.2 of the width, just as the shaker does from 0.15 to 0.35, and in the same
// time, so it stays 0.05 to the right of the shaker throughout. Change one pair and the other must
// follow.
constexpr double kParticlesStartX = 0.2, kParticlesEndX = 0.4, kParticlesY = 0.615;
// Must lie between the ends of the stir band, so that a stroke begun where the fork comes to rest
// counts from its first small moves.
constexpr double kForkStirX = 0.25;
// The arrow's tip just above the plate's rim and the salad on it (its tip lies 40 points
// below its place): higher, it pointed into the empty cup behind.
constexpr double kSaladArrowX = 0.63, kSaladArrowY = 0.23;
constexpr double kPepperArrowX = 0.72, kSaltArrowX = 0.83, kShakerArrowY = 0.5;
constexpr double kForkArrowX = 0.3, kForkArrowY = 0.5;
constexpr double kStirBandMinX = 0.22, kStirBandMaxX = 0.42;  // exclusive ends
// The asked-for stroke ends at 0.42 - 0.02 = 0.40 of the width. Ending at 0.42 itself would miss,
// because the band's ends are excluded.
constexpr double kStirStrokeMarginX = 0.02;  // a stroke the scene asks for ends inside the band
constexpr int kCookingBowlZ = 1;             // over the fire and every ingredient at z 0
constexpr int kParticlesZ = 0;

// --- Script -------------------------------------------------------------------------------
constexpr int kStirMovesToFinish = 120;  // the move after this many opens the next scene
constexpr float kShakerTiltDegrees = 110;

// --- Timings (seconds) and pulses -----------------------------------------------------------
constexpr double kStartupDelaySeconds = 1.0;
constexpr double kNoodleSoundDelaySeconds = 1.0;
constexpr double kFireFrameSeconds = 0.1;
// The largest 32-bit unsigned value. With two frames of 0.1 second a loop takes 0.2 second, so the
// count would last about 27 years.
constexpr unsigned kFireLoopsEndless = 4294967295u;
constexpr double kFlySeconds = 1.0;
constexpr double kNoodlesShrinkSeconds = 1.0;
constexpr double kShakerTiltSeconds = 0.7;
constexpr double kSeasoningSeconds = 3.0;
constexpr double kShadowFadeOutSeconds = 1.0;
constexpr double kPepperShadowFadeInSeconds = 0.5;
constexpr double kSaltShadowFadeInSeconds = 1.0;
constexpr double kBowlNoodlesFadeInSeconds = 0.5;
// Far longer than a single step, on purpose of the look alone: no call-back hangs on this fade, so
// the broth goes on thickening while the salad and the seasoning are added.
constexpr double kNoodleWaterFadeInSeconds = 20.0;
constexpr double kClearWaterFadeOutSeconds = 5.0;
constexpr double kForkFlyInSeconds = 1.0;
constexpr float kPulseLowScale = 0.95f;
constexpr float kShimmerSeconds = 0.1f, kShimmerDegrees = 0.7f;
constexpr float kShimmerLowScale = 0.997f, kShimmerRestScale = 1.0f;

// The position is in the parent's coordinates and the parent owns the sprite; the returned pointer
// is weak. Sprites with the same z-order are drawn in the order they are added, so the order of
// the calls decides what covers what.
engine::Sprite* spriteAt(engine::Node* parent, const char* picture, engine::Point position,
                         int zOrder = 0) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    sprite->setPosition(position);
    parent->addChild(sprite, zOrder);
    return sprite;
}

// A layer of the cooking bowl, centred in it.
engine::Sprite* bowlLayer(engine::Sprite* bowl, const char* picture) {
    // Both the position and the size are the bowl's own, so the layers keep to the bowl wherever
    // it is placed. A layer added later covers the earlier ones.
    const engine::Size k = bowl->contentSize();
    return spriteAt(bowl, picture,
                    engine::Point(static_cast<float>(k.width * kInBowlCentre),
                                  static_cast<float>(k.height * kInBowlCentre)));
}

}  // namespace

NoodleMakerScene* NoodleMakerScene::create() {
    return engine::createAutoreleased<NoodleMakerScene>();
}

engine::Scene* NoodleMakerScene::scene() {
    return sceneWithKeypad(create());
}

bool NoodleMakerScene::init() {
    if (!initActivity(kScreenName)) return false;
    setContents();
    GameManager::sharedGameManager()->currentScene = GameManager::kOtherSceneMarker;
    return true;
}

// The background comes first because the ingredients are its children and take their places from
// its size. Touch and the first step wait for StartupCallBack, a second later.
void NoodleMakerScene::setContents() {
    setBackground(kBackgroundPicture);
    addIngredients();
    addBaseButtons();
    setNavButtons(false);
    scheduleOnce(&NoodleMakerScene::StartupCallBack, kStartupDelaySeconds);
}

void NoodleMakerScene::addIngredients() {
    // Waits unseen beyond the left edge until onSaltAdded. At z 0 it passes behind the cooking
    // bowl, which is at z 1, so the bowl's front hides the part that dips in.
    fork = spriteAt(background, kForkPicture, onBackground(kForkStartX, kForkY));
    fork->setVisible(false);

    engine::Sprite* fire = spriteAt(background, kFirePicture, onBackground(kFireX, kFireY));
    engine::TextureCache& textures = engine::TextureCache::shared();
    // The sprite already shows the first fire picture, so the list begins with the second one and
    // the flame changes as soon as the animation starts.
    engine::Animation* flicker = engine::Animation::create(
        {textures.addImage(kFireSecondPicture), textures.addImage(kFirePicture)}, kFireFrameSeconds,
        kFireLoopsEndless);
    flicker->setRestoreOriginalFrame(true);
    fire->runAction(engine::Animate::create(flicker));

    pepperShadow = spriteAt(background, kShadowPicture, onBackground(kPepperShadowX, kShadowY));
    saltShadow = spriteAt(background, kShadowPicture, onBackground(kSaltShadowX, kShadowY));
    pepperShaker = spriteAt(background, kPepperPicture, onBackground(kPepperHomeX, kShakerHomeY));
    saltShaker = spriteAt(background, kSaltPicture, onBackground(kSaltHomeX, kShakerHomeY));
    saladPlate = spriteAt(background, kSaladPlatePicture, onBackground(kSaladPlateX, kSaladPlateY));
    noodles = spriteAt(background, kNoodlesPicture, onBackground(kNoodlesX, kNoodlesY));
    // Added after the noodles at the same z-order, so the pot is drawn over them and they seem to
    // stand in it. No pointer is kept because the pot takes no part in the script.
    spriteAt(background, kNoodlePotPicture, onBackground(kNoodlePotX, kNoodlePotY));

    showArrow(kFirstArrowX, kFirstArrowY);

    // These two pieces are children of the plate: they pulse with it, and isOnSaladPlate finds
    // them among its children.
    const engine::Size p = saladPlate->contentSize();
    const float onPlateY = static_cast<float>(p.height * kSaladOnPlateY);
    spriteAt(saladPlate, kSaladLeftPicture,
             engine::Point(static_cast<float>(p.width * kSaladLeftOnPlateX), onPlateY));
    spriteAt(saladPlate, kSaladRightPicture,
             engine::Point(static_cast<float>(p.width * kSaladRightOnPlateX), onPlateY));
    // On the background rather than the plate, because this piece flies to the bowl alone while
    // the plate stays behind.
    saladPiece = spriteAt(background, kSaladPiecePicture, onBackground(kSaladPieceX, kSaladPieceY));

    engine::Sprite* cookingBowl = spriteAt(
        background, kCookingBowlPicture, onBackground(kCookingBowlX, kCookingBowlY), kCookingBowlZ);
    // The layers go in from the bottom up: two of noodles, the salad, the clear water, then the
    // noodle broth. Those not yet needed are there from the start, transparent or hidden, so later
    // steps just reveal them and the stacking never changes.
    bowlNoodles1 = bowlLayer(cookingBowl, kBowlNoodlesPicture);
    bowlNoodles1->setOpacity(0);
    bowlNoodles2 = bowlLayer(cookingBowl, kBowlNoodlesTopPicture);
    bowlNoodles2->setOpacity(0);
    const engine::Size pot = cookingBowl->contentSize();
    bowlSalad = spriteAt(cookingBowl, kSaladPiecePicture,
                         engine::Point(static_cast<float>(pot.width * kSaladInPotX),
                                       static_cast<float>(pot.height * kSaladInPotY)));
    bowlSalad->setScale(kSaladInPotScale);
    bowlSalad->setVisible(false);
    bowlWater = bowlLayer(cookingBowl, kBowlWaterPicture);
    startShimmer(bowlWater);
    noodleWater = bowlLayer(cookingBowl, kNoodleWaterPicture);
    noodleWater->setOpacity(0);
}

// Two endless actions run side by side, a turn of 0.7 degrees and a scale between 0.997 and 1.0.
// They go on until the node's actions are stopped, as onNoodelAdded does for the clear water.
void NoodleMakerScene::startShimmer(engine::Node* water) {
    water->runAction(ActionsManager::getRepeatingRotateAction(kShimmerSeconds, kShimmerDegrees));
    water->runAction(ActionsManager::getRepeatingScaleAction(kShimmerSeconds, kShimmerLowScale,
                                                             kShimmerRestScale));
}

// The opening line is spoken first and the request for noodles follows a second later, so the two
// do not start together. The noodles can already be tapped in between.
void NoodleMakerScene::StartupCallBack() {
    setTouchEnabled(true);
    armItem(noodles, kPulseLowScale);
    step = kNoodleStep;
    SoundManager::sharedSoundManager()->noodle_add_lets_makeNoodles();
    scheduleOnce(&NoodleMakerScene::addNoodleSound, kNoodleSoundDelaySeconds);
}

void NoodleMakerScene::addNoodleSound() {
    speakPrompt(&SoundManager::noodle_add_noodles);
}

// The set must not be empty: both callers check that first. With several fingers down, just the
// first one is read.
engine::Point NoodleMakerScene::touchPoint(const engine::TouchSet& touches) const {
    return background->convertTouchToNodeSpace(touches.front());
}

// `step` names the tap expected next, so it moves on as soon as a tap is accepted, before the
// animation has finished. The call-back at the end of that animation arms the matching item and
// turns touch on again. A tap that misses returns without changing anything.
void NoodleMakerScene::touchesBegan(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    const engine::Point p = touchPoint(touches);

    switch (step) {
        case kNoodleStep:
            if (!noodles->boundingBox().containsPoint(p)) return;
            // Shrinking is started by a call-back and not placed in the sequence, so that it runs
            // during the second flight. Both take one second, and the noodles reach size zero just
            // as they arrive in the bowl.
            takeStep(
                noodles, noodles,
                engine::Sequence::create({
                    engine::MoveTo::create(kFlySeconds, onBackground(kOverBowlX, kOverBowlY)),
                    engine::CallFunc::create(this, &NoodleMakerScene::onScalingNoodels),
                    engine::MoveTo::create(kFlySeconds, onBackground(kOverBowlX, kNoodlesInBowlY)),
                    engine::CallFunc::create(this, &NoodleMakerScene::onNoodelAdded),
                }));
            step = kSaladStep;
            return;
        case kSaladStep:
            if (!isOnSaladPlate(p)) return;
            // The step belongs to the plate, which is the armed item, but the loose piece is what
            // flies: one second to a point over the bowl and one second down.
            takeStep(
                saladPlate, saladPiece,
                engine::Sequence::create({
                    engine::MoveTo::create(kFlySeconds, onBackground(kOverBowlX, kOverBowlY)),
                    engine::MoveTo::create(kFlySeconds, onBackground(kOverBowlX, kSaladInBowlY)),
                    engine::CallFunc::create(this, &NoodleMakerScene::onSaladAdded),
                }));
            step = kPepperStep;
            return;
        case kPepperStep:
            if (!pepperShaker->boundingBox().containsPoint(p)) return;
            // The call-backs differ because each shaker has its own particles and its own next
            // step; the movement is shared.
            takeShakerStep(pepperShaker, pepperShadow, kPepperHomeX,
                           &NoodleMakerScene::addPepperParticlesNoodels,
                           &NoodleMakerScene::onPepperAdded);
            step = kSaltStep;
            return;
        case kSaltStep:
            if (!saltShaker->boundingBox().containsPoint(p)) return;
            takeShakerStep(saltShaker, saltShadow, kSaltHomeX,
                           &NoodleMakerScene::addSaltParticlesNoodels,
                           &NoodleMakerScene::onSaltAdded);
            step = kStirStep;
            return;
        case kStirStep:
            // Touch stays on while stirring: each stroke must begin on the fork.
            if (!getRectForSprite(fork).containsPoint(p)) return;
            // From here until the finger lifts, touchesMoved accepts the moves. The touch that
            // begins a stroke adds nothing to the stir count itself.
            hideArrowForTheVisit();
            isStirring = true;
            noteCorrectTouch();
            return;
        default:
            return;
    }
}

// Takes a point in background coordinates. The plate and the loose piece are children of the
// background, so their boxes can be tested directly. The pieces on the plate have boxes in the
// plate's coordinates, so the point goes through world space first. They need their own test
// because a node's box leaves out its children, and a leaf may hang over the rim.
bool NoodleMakerScene::isOnSaladPlate(engine::Point onBackgroundPoint) const {
    if (saladPlate->boundingBox().containsPoint(onBackgroundPoint)) return true;
    if (saladPiece->boundingBox().containsPoint(onBackgroundPoint)) return true;
    const engine::Point onPlate =
        saladPlate->convertToNodeSpace(background->convertToWorldSpace(onBackgroundPoint));
    for (const engine::Node* salad : saladPlate->children()) {
        if (salad->boundingBox().containsPoint(onPlate)) return true;
    }
    return false;
}

void NoodleMakerScene::takeShakerStep(engine::Sprite* shaker, engine::Sprite* shadow,
                                      double homeXFraction,
                                      void (NoodleMakerScene::*addParticles)(),
                                      void (NoodleMakerScene::*onAdded)()) {
    // The shadow goes while the shaker is in the air; the step's end call-back fades it in again,
    // once the shaker is home.
    shadow->runAction(engine::FadeOut::create(kShadowFadeOutSeconds));
    // Tilt over the bowl, sweep right while seasoning, stand up and go home.
    takeStep(
        shaker, shaker,
        engine::Sequence::create({
            engine::MoveTo::create(kFlySeconds, onBackground(kShakerTiltX, kShakerTiltY)),
            engine::RotateTo::create(kShakerTiltSeconds, kShakerTiltDegrees),
            engine::CallFunc::create(this, addParticles),
            engine::MoveTo::create(kSeasoningSeconds, onBackground(kShakerSweepEndX, kShakerTiltY)),
            engine::RotateTo::create(kShakerTiltSeconds, 0),
            engine::MoveTo::create(kFlySeconds, onBackground(homeXFraction, kShakerHomeY)),
            engine::CallFunc::create(this, onAdded),
        }));
}

// What counts is the number of move events, not the distance covered. On a background 1000 wide, x
// must be over 220 and under 420. A move outside is ignored but does not end the stroke, so coming
// back into the band counts again without a new touch on the fork.
void NoodleMakerScene::touchesMoved(const engine::TouchSet& touches) {
    if (touches.empty() || !isStirring) return;
    const engine::Point p = touchPoint(touches);
    const double x = p.x;
    const double width = backgroundSize.width;
    if (!(x > kStirBandMinX * width && x < kStirBandMaxX * width)) return;
    // The fork follows the finger sideways and keeps its height, so a slanted stroke cannot lift
    // it out of the bowl.
    fork->setPosition(p.x, fork->position().y);
    noteCorrectTouch();
    ++stirCount;
    // Counting only ever goes up by one, so this is the one move that passes the limit.
    if (stirCount == kStirMovesToFinish + 1) {
        endStep();
        // Stirring leaves by the same way as the next button. With a limit of 120 this happens on
        // move 121; a move that still arrives afterwards makes the count 122 and no longer
        // matches, so the scene is not opened twice.
        nextBtnPressed();
    }
}

void NoodleMakerScene::touchesEnded(const engine::TouchSet& touches) {
    (void)touches;
    // The count is kept when the finger lifts, so the stirring may be spread over many strokes: 60
    // moves in one and 61 in the next are enough.
    isStirring = false;
}

void NoodleMakerScene::onScalingNoodels() {
    noodles->runAction(engine::ScaleTo::create(kNoodlesShrinkSeconds, 0.0f));
}

// Runs when the noodles land. Noodles appear in the bowl within half a second, while the clear
// water fades out over 5 seconds and the broth comes in over 20. The salad step opens at once and
// does not wait for these fades.
void NoodleMakerScene::onNoodelAdded() {
    setTouchEnabled(true);
    bowlNoodles1->runAction(engine::FadeIn::create(kBowlNoodlesFadeInSeconds));
    bowlNoodles2->runAction(engine::FadeIn::create(kBowlNoodlesFadeInSeconds));
    noodleWater->runAction(engine::FadeIn::create(kNoodleWaterFadeInSeconds));
    // The broth starts to shimmer here and not in addIngredients, because until now it was fully
    // transparent.
    startShimmer(noodleWater);
    // Must come before the fade: stopping all actions ends the endless shimmer, and in the other
    // order it would end the fade as well and leave the clear water in view.
    bowlWater->stopAllActions();
    bowlWater->runAction(engine::FadeOut::create(kClearWaterFadeOutSeconds));
    // The plate pulses and everything on it is salad to a child: the plate is what the
    // step waits for, and a tap on it, its lettuce and tomato or the loose piece takes it.
    armItem(saladPlate, kPulseLowScale);
    showArrow(kSaladArrowX, kSaladArrowY);
    speakPrompt(&SoundManager::noodle_add_salad);
}

void NoodleMakerScene::onSaladAdded() {
    // It has dropped behind the pot's front: from here it shows in the pot instead.
    saladPiece->setVisible(false);
    // This copy lies between the noodles and the water layers, which the flying piece on the
    // background could not do.
    bowlSalad->setVisible(true);
    setTouchEnabled(true);
    armItem(pepperShaker, kPulseLowScale);
    showArrow(kPepperArrowX, kShakerArrowY);
    speakPrompt(&SoundManager::noodle_add_pepper);
}

// Pepper and salt share this, with the same sound; the particle description is the one difference.
void NoodleMakerScene::addSeasoningParticles(const char* description) {
    SoundManager::sharedSoundManager()->play_salt();
    const engine::Point start = onBackground(kParticlesStartX, kParticlesY);
    engine::ParticleSystem* particles =
        pourParticles(description, start, kSeasoningSeconds, kParticlesZ);
    // Without a particle system there is nothing to move, but the sound has been played and the
    // shaker's sequence carries on, so the step still completes.
    if (!particles) return;
    // The stream follows the shaker's sweep.
    particles->runAction(engine::MoveTo::create(
        kSeasoningSeconds, engine::Point(onBackground(kParticlesEndX, kParticlesY).x, start.y)));
}

void NoodleMakerScene::addPepperParticlesNoodels() {
    addSeasoningParticles(kPepperParticles);
}

// The last action of the shaker's trip calls this, so the pepper is back in its place before the
// salt is armed and the shadow returns under it.
void NoodleMakerScene::onPepperAdded() {
    setTouchEnabled(true);
    armItem(saltShaker, kPulseLowScale);
    pepperShadow->runAction(engine::FadeIn::create(kPepperShadowFadeInSeconds));
    showArrow(kSaltArrowX, kShakerArrowY);
    speakPrompt(&SoundManager::noodle_add_salt);
}

void NoodleMakerScene::addSaltParticlesNoodels() {
    addSeasoningParticles(kSaltParticles);
}

// Opens the last step. The fork flies in from the left to 0.25 of the width, inside the stir band.
// Touch is not turned off again after this, since stirring takes many strokes.
void NoodleMakerScene::onSaltAdded() {
    setTouchEnabled(true);
    fork->setVisible(true);
    fork->runAction(engine::MoveTo::create(kForkFlyInSeconds, onBackground(kForkStirX, kForkY)));
    saltShadow->runAction(engine::FadeIn::create(kSaltShadowFadeInSeconds));
    showArrow(kForkArrowX, kForkArrowY);
    // The fork does not pulse; only an idle hint makes it.
    awaitItem(fork, kHintPulseLowScale);
}

// Reached from the button and from touchesMoved when the stirring is complete.
void NoodleMakerScene::nextBtnPressed() {
    moveOnTo(NoodlesBowlScene::scene());
}

void NoodleMakerScene::prevBtnPressed() {
    moveBackTo(GamesSelection::scene());
}

TouchTarget NoodleMakerScene::waitingFor() const {
    // Noodles, salad and shakers are single taps, so their armed target is returned as it is. The
    // fork alone becomes a drag: a tap on it would start a stroke but never raise the stir count.
    TouchTarget target = armedTarget();
    if (target.kind != TouchTarget::Kind::Tap || activeItem != fork) return target;
    // A stroke from the fork to the far end of the band the fork stirs in.
    target.kind = TouchTarget::Kind::Drag;
    // Given in world coordinates, so the background point is converted. The height is the fork's
    // own, as a stroke moves it only sideways.
    target.dropAt =
        background->convertToWorldSpace(onBackground(kStirBandMaxX - kStirStrokeMarginX, kForkY));
    return target;
}
