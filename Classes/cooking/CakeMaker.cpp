// The cake batter scene's layout, its six tap steps (milk, flour, honey, two eggs, butter)
// and the mixing that ends in the automatic move to the baking scene.
#include "cooking/CakeMaker.h"

#include "app/GameManager.h"
#include "cooking/BakingScene.h"
#include "engine/action/Actions.h"
#include "screens/GamesSelection.h"
#include "sound/SoundManager.h"

namespace {

// --- Pictures, particles, analytics ---------------------------------------------------------
constexpr const char* kScreenName = "Cake Making ";
constexpr const char* kBackgroundPicture = "Images/3_CakeMakingScene/bg_cake_making.png";
constexpr const char* kShadowPicture = "9_NoodlesBowlScene/shadow.png";
constexpr const char* kMilkPicture = "3_CakeMakingScene/ingredients_cooking/milk.png";
constexpr const char* kFlourPicture = "3_CakeMakingScene/ingredients_cooking/flour.png";
constexpr const char* kSpoonPicture = "3_CakeMakingScene/ingredients_cooking/spoon_flour.png";
constexpr const char* kButterBowlPicture = "3_CakeMakingScene/ingredients_cooking/butter_bowl.png";
constexpr const char* kEggBoxPicture = "3_CakeMakingScene/ingredients_cooking/eggs.png";
constexpr const char* kEgg1Picture = "3_CakeMakingScene/ingredients_cooking/egg1.png";
constexpr const char* kEgg2Picture = "3_CakeMakingScene/ingredients_cooking/egg2.png";
constexpr const char* kEggBreakPicture = "3_CakeMakingScene/ingredients_cooking/egg_break.png";
constexpr const char* kButterPicture = "3_CakeMakingScene/ingredients_cooking/butter.png";
constexpr const char* kHoneyPicture = "3_CakeMakingScene/ingredients_cooking/honey.png";
constexpr const char* kFlourTopPicture = "3_CakeMakingScene/ingredients_cooking/flour_top.png";
constexpr const char* kBowlBackPicture = "3_CakeMakingScene/bowl_ingredients/bow_top.png";
// The order matters: addIngredients puts entry 0 in batter1, entry 1 in batter2 and entry 2 in
// batter3, and the mixing shows them in that order.
constexpr const char* kBatterPictures[] = {
    "3_CakeMakingScene/bowl_ingredients/batter_mixture_1.png",
    "3_CakeMakingScene/bowl_ingredients/batter_mixture_2.png",
    "3_CakeMakingScene/bowl_ingredients/batter_mixture_3.png"};
constexpr const char* kBowlFlourPicture = "3_CakeMakingScene/bowl_ingredients/flour.png";
constexpr const char* kBowlMilkPicture = "3_CakeMakingScene/bowl_ingredients/milk.png";
constexpr const char* kBowlYolk1Picture = "3_CakeMakingScene/bowl_ingredients/egg_1.png";
constexpr const char* kBowlYolk2Picture = "3_CakeMakingScene/bowl_ingredients/egg_2.png";
constexpr const char* kBowlHoneyPicture = "3_CakeMakingScene/bowl_ingredients/honey.png";
constexpr const char* kMixerPicture = "3_CakeMakingScene/bowl_ingredients/machine.png";
constexpr const char* kBowlPicture = "3_CakeMakingScene/bowl_ingredients/bowl.png";
constexpr const char* kMilkParticles = "Particles/milk_particle.plist";
constexpr const char* kHoneyParticles = "Particles/honey_particle.plist";

// --- Layout: fractions of the background (or of bowlBack, "in bowl") ----------------------
constexpr double kMilkX = 0.63, kMilkY = 0.27;
constexpr double kMilkShadowX = 0.63, kMilkShadowY = 0.2;
constexpr double kHoneyShadowX = 0.73, kHoneyShadowY = 0.03;
constexpr float kShadowScale = 0.85f;
constexpr double kFlourX = 0.78, kFlourY = 0.3;
constexpr double kSpoonOnPacketX = 1.03, kSpoonOnPacketY = 1.2;  // times the packet's place
constexpr double kButterBowlX = 0.5, kButterBowlY = 0.25;
constexpr double kButterOnBowlY = 1.2;  // times the dish's y
constexpr double kEggBoxX = 0.58, kEggBoxY = 0.12;
constexpr double kEgg1X = 0.45, kEgg2X = 0.5, kEggY = 0.07;
constexpr double kBowlBackX = 0.315, kBowlBackY = 0.27;
constexpr double kBatterInBowlX = 0.5, kBatterInBowlY = 0.2;
constexpr double kLayerInBowlX = 0.5, kLayerInBowlY = 0.1;
constexpr double kYolk1InBowlX = 0.2, kYolk2InBowlX = 0.85;
constexpr double kHoneyX = 0.73, kHoneyY = 0.12;
// At -1.0 the mixer waits one whole background width left of the left edge; onMixture_3_Appered
// sends it back out to the same x.
constexpr double kMixerStartX = -1.0, kMixerY = 0.5;
// Measured in bowlBack's own size: the negative y sets the bowl's body 1.32 heights of that
// picture below its lower edge.
constexpr double kBowlBodyInBowlX = 0.5, kBowlBodyInBowlY = -1.32;
constexpr double kBowlFrontX = 0.315, kBowlFrontY = 0.165;
// The ingredients and the mixer are added to the background at z 0, so 1 keeps the bowl's front
// before them and what drops in passes behind it.
constexpr int kBowlFrontZ = 1;

// --- The script: targets, arrow places, durations ------------------------------------------
constexpr double kPourX = 0.36, kPourY = 0.47;  // above the bowl
constexpr double kEggDropX = 0.32, kEggDropY = 0.47;
constexpr double kButterMidX = 0.34, kButterMidY = 0.4;
constexpr double kButterInX = 0.32, kButterInY = 0.28;
constexpr double kOffLeftX = -2.0, kOffLeftY = 0.12;
constexpr double kStartArrowX = 0.63, kStartArrowY = 0.39;
constexpr double kFlourArrowX = 0.78, kFlourArrowY = 0.42;
constexpr double kHoneyArrowX = 0.73, kHoneyArrowY = 0.25;
constexpr double kEgg1ArrowX = 0.45, kEgg2ArrowX = 0.5, kEggArrowY = 0.16;
constexpr double kButterArrowX = 0.55, kButterArrowY = 0.35;
constexpr double kMilkParticleX = 0.33, kMilkParticleY = 0.37;
constexpr double kHoneyParticleX = 0.305, kHoneyParticleY = 0.42;
constexpr double kFlourTopX = 0.34, kFlourTopY = 0.42, kFlourFallToY = 0.25;
constexpr double kYolk1StartFactor = 3.0, kYolk2StartFactor = 0.7;  // times the yolk's x
constexpr double kYolkStartOfBowlY = 0.75;                          // times bowlBack's y
constexpr double kMixerInX = 0.4, kMixerOutX = 0.5;                 // fractions of m.w
constexpr double kMixerStopY = 0.35;
constexpr double kMixerLiftFactor = 1.5;
constexpr float kFirstPulseLow = 0.95f, kPulseLow = 0.98f;
constexpr float kPourDegrees = -90;
constexpr double kStartupSeconds = 1.0, kMilkPromptSeconds = 1.0;
constexpr double kMoveSeconds = 1.0, kHoneyMoveSeconds = 0.7, kTiltSeconds = 0.7;
// The milk and honey holds equal kParticleSeconds, so the bottle or jar stays tilted for as long
// as its stream is asked to run. Change them together.
constexpr double kMilkHoldSeconds = 3.0, kFlourHoldSeconds = 1.0, kHoneyHoldSeconds = 3.0;
constexpr double kEggHoldSeconds = 2.0;
constexpr double kUprightSeconds = 0.1, kHomeSeconds = 0.7, kOffLeftSeconds = 0.7;
constexpr double kShadowFadeSeconds = 1.0;
constexpr double kParticleSeconds = 3.0;
// These fades outlast the pour: milk fades in for 4 s against a 3 s hold, flour for 3 s against 1
// s, so a layer goes on appearing while the next step is already armed.
constexpr double kLayerFadeInSeconds = 4.0, kFlourFadeInSeconds = 3.0;
constexpr double kFlourFallSeconds = 0.7, kFlourShrinkSeconds = 2.0;
constexpr double kYolkDropSeconds = 2.0, kYolkPeriod = 2.0;
constexpr double kMixerInSeconds = 0.7, kMixerInPeriod = 1.0, kGrindDelaySeconds = 1.0;
constexpr double kShakeSeconds = 0.01, kSettleSeconds = 0.1;
constexpr unsigned kShakeRepeats = 20, kSwayRepeats = 7;
constexpr float kShakeScale = 0.995f, kShakeDegrees = 3;
constexpr double kSwaySeconds = 0.7;
constexpr double kBatterFadeInSeconds = 3.0, kLayersFadeOutSeconds = 1.5;
// The fade-in lasts exactly one stage, so a batter picture reaches full strength about when the
// next stage starts to fade it out.
constexpr double kStageSeconds = 2.0, kStageFadeOutSeconds = 1.5, kStageFadeInSeconds = 2.0;
constexpr double kMixerOutSeconds = 0.7, kMixerOutPeriod = 2.0, kLeaveDelaySeconds = 0.5;

// A wait inside a Sequence, made by scaling the sprite to 1 over the given time. A sprite already
// at scale 1 shows no change; one at another scale would be drawn to 1 meanwhile.
engine::FiniteTimeAction* hold(double seconds) {
    return engine::ScaleTo::create(seconds, 1.0f);
}

SoundManager& sounds() {
    return *SoundManager::sharedSoundManager();
}

}  // namespace

CakeMaker* CakeMaker::create() {
    return engine::createAutoreleased<CakeMaker>();
}

engine::Scene* CakeMaker::scene() {
    return sceneWithKeypad(create());
}

// When the base set-up fails, nothing is built and no call-back is scheduled. The scene marker is
// set last, after the contents are in place.
bool CakeMaker::init() {
    if (!initActivity(kScreenName)) return false;
    setContents();
    GameManager::sharedGameManager()->currentScene = GameManager::kOtherSceneMarker;
    return true;
}

void CakeMaker::setContents() {
    setBackground(kBackgroundPicture);
    // Needs the background first: the ingredients are placed by its size and added to it as
    // children.
    addIngredients();
    addBaseButtons();
    setNavButtons(false);
    scheduleOnce(&CakeMaker::StartupCallBack, kStartupSeconds);
}

// The caller passes the frame because two are in use: the background's size for the table and
// bowlBack's for what lies in the bowl. It must match the parent; fx 0.5 in a frame 1000 wide
// gives x 500. With the default z of 0, the order of the calls decides which picture covers which.
engine::Sprite* CakeMaker::place(const char* picture, engine::Node* parent, engine::Size frame,
                                 double fx, double fy, int zOrder) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    sprite->setPosition(static_cast<float>(frame.width * fx),
                        static_cast<float>(frame.height * fy));
    parent->addChild(sprite, zOrder);
    return sprite;
}

void CakeMaker::addIngredients() {
    const engine::Size bg = backgroundSize;
    // Both shadows go in before the bottle and the jar, so these stand on top of them.
    milkShadow = place(kShadowPicture, background, bg, kMilkShadowX, kMilkShadowY);
    milkShadow->setScale(kShadowScale);
    honeyShadow = place(kShadowPicture, background, bg, kHoneyShadowX, kHoneyShadowY);
    honeyShadow->setScale(kShadowScale);
    milkBottle = place(kMilkPicture, background, bg, kMilkX, kMilkY);
    flourPacket = place(kFlourPicture, background, bg, kFlourX, kFlourY);
    // The spoon hangs on the packet's position, not on the background's size: 1.03 × 0.78 gives
    // about 0.80 of the width and 1.2 × 0.3 gives 0.36 of the height. Moving the packet moves the
    // spoon too.
    flourSpoon = engine::Sprite::create(kSpoonPicture);
    flourSpoon->setPosition(static_cast<float>(kSpoonOnPacketX * flourPacket->position().x),
                            static_cast<float>(kSpoonOnPacketY * flourPacket->position().y));
    background->addChild(flourSpoon, 0);
    butterBowl = place(kButterBowlPicture, background, bg, kButterBowlX, kButterBowlY);
    place(kEggBoxPicture, background, bg, kEggBoxX, kEggBoxY);
    egg1 = place(kEgg1Picture, background, bg, kEgg1X, kEggY);
    egg2 = place(kEgg2Picture, background, bg, kEgg2X, kEggY);
    // The parent of the batter and the layers, so they are placed in its space and move with it.
    // It must exist before its size is read below.
    bowlBack = place(kBowlBackPicture, background, bg, kBowlBackX, kBowlBackY);

    const engine::Size bowl = bowlBack->contentSize();
    // The batter pictures go in before the poured layers and lie under them; startGrinding fades
    // the layers away to uncover batter1.
    engine::Sprite** batters[] = {&batter1, &batter2, &batter3};
    for (int i = 0; i < 3; ++i) {
        *batters[i] = place(kBatterPictures[i], bowlBack, bowl, kBatterInBowlX, kBatterInBowlY);
        (*batters[i])->setOpacity(0);
    }
    // Added in the order they are poured, so each lies on the one before: the milk pool is
    // wider than the flour mound and would hide it, the honey swirl the yolks.
    bowlMilk = place(kBowlMilkPicture, bowlBack, bowl, kLayerInBowlX, kLayerInBowlY);
    bowlMilk->setOpacity(0);
    bowlFlour = place(kBowlFlourPicture, bowlBack, bowl, kLayerInBowlX, kLayerInBowlY);
    bowlFlour->setOpacity(0);
    bowlHoney = place(kBowlHoneyPicture, bowlBack, bowl, kLayerInBowlX, kLayerInBowlY);
    bowlHoney->setOpacity(0);
    bowlYolk1 = place(kBowlYolk1Picture, bowlBack, bowl, kYolk1InBowlX, kLayerInBowlY);
    // The yolks are hidden by visibility, not opacity: crackEgg shows them at once at full
    // strength, without a fade-in.
    bowlYolk1->setVisible(false);
    bowlYolk2 = place(kBowlYolk2Picture, bowlBack, bowl, kYolk2InBowlX, kLayerInBowlY);
    bowlYolk2->setVisible(false);

    // Butter is a child of the background, not of the dish, so that it can travel alone and be
    // hit-tested in the same space as the other ingredients. It starts at 1.2 × 0.25 = 0.3 of the
    // height, just above the dish's own place.
    butter = engine::Sprite::create(kButterPicture);
    butter->setPosition(butterBowl->position().x,
                        static_cast<float>(kButterOnBowlY * butterBowl->position().y));
    background->addChild(butter, 0);
    honeyJar = place(kHoneyPicture, background, bg, kHoneyX, kHoneyY);
    mixer = place(kMixerPicture, background, bg, kMixerStartX, kMixerY);
    mixer->setVisible(false);
    place(kBowlPicture, bowlBack, bowl, kBowlBodyInBowlX, kBowlBodyInBowlY);
    // The same bowl picture a second time, now on the background in front of the ingredients; the
    // copy above belongs to bowlBack and is drawn with it, behind them.
    place(kBowlPicture, background, bg, kBowlFrontX, kBowlFrontY, kBowlFrontZ);
}

void CakeMaker::StartupCallBack() {
    setTouchEnabled(true);
    // Until this line step is kNoStep and a tap falls through the switch. Milk has the value 3 yet
    // comes first, so move from step to step by name, not by adding one.
    step = kMilkStep;
    armItem(milkBottle, kFirstPulseLow);
    showArrow(kStartArrowX, kStartArrowY);
    sounds().cake_lets_make_cake();
    // The request for milk waits a second so that it follows the opening line instead of starting
    // together with it.
    scheduleOnce(&CakeMaker::addMilkSound, kMilkPromptSeconds);
}

void CakeMaker::addMilkSound() {
    speakPrompt(&SoundManager::cake_add_milk);
}

// --- The tap script -------------------------------------------------------------------------

engine::FiniteTimeAction* CakeMaker::pourSequence(double moveSeconds, double holdSeconds,
                                                  void (CakeMaker::*pour)(),
                                                  void (CakeMaker::*done)()) {
    // Move, tilt, pour, wait, finish, run on the ingredient itself. For milk that is 1.0 + 0.7 s
    // until `pour` is called and 3.0 s more until `done`, 4.7 s after the tap. `done` has to arm
    // the next ingredient and turn touch on, or the script stops there.
    return engine::Sequence::create(
        {engine::MoveTo::create(moveSeconds, onBackground(kPourX, kPourY)),
         engine::RotateTo::create(kTiltSeconds, kPourDegrees), engine::CallFunc::create(this, pour),
         hold(holdSeconds), engine::CallFunc::create(this, done)});
}

engine::FiniteTimeAction* CakeMaker::eggSequence(void (CakeMaker::*crack)(),
                                                 void (CakeMaker::*done)()) {
    // An egg is cracked without tilting, so no upright turn is needed later. The crack waits for
    // the springy move to end at 1 s, and `done` follows 2 s later, when the yolk's 2 s drop is
    // over.
    return engine::Sequence::create({engine::EaseElasticOut::create(engine::MoveTo::create(
                                         kMoveSeconds, onBackground(kEggDropX, kEggDropY))),
                                     engine::CallFunc::create(this, crack), hold(kEggHoldSeconds),
                                     engine::CallFunc::create(this, done)});
}

void CakeMaker::touchesBegan(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    // Bounding boxes are in the parent's space, so the touch is converted to the background's,
    // which is right because the tappable sprites are its direct children. Just the first touch of
    // the set counts.
    const engine::Point p = background->convertTouchToNodeSpace(touches.front());
    auto hit = [&p](engine::Sprite* sprite) { return sprite->boundingBox().containsPoint(p); };
    // Each case tests one sprite, which must be the one armItem was given for that step; a tap
    // elsewhere returns and leaves the step as it was.
    switch (step) {
        case kMilkStep:
            if (!hit(milkBottle)) return;
            takeStep(milkBottle, milkBottle,
                     pourSequence(kMoveSeconds, kMilkHoldSeconds, &CakeMaker::addMilkParticle,
                                  &CakeMaker::onMilkAdded));
            // The step moves on at the tap, not when the pour ends, so from here it names the next
            // ingredient while this one is still travelling. onMilkAdded then arms that
            // ingredient.
            step = kFlourStep;
            milkShadow->runAction(engine::FadeOut::create(kShadowFadeSeconds));
            break;
        case kFlourStep:
            if (!hit(flourPacket)) return;
            // The packet is what the child taps, but the spoon makes the trip; onFlourAdded sends
            // the spoon home.
            takeStep(flourPacket, flourSpoon,
                     pourSequence(kMoveSeconds, kFlourHoldSeconds, &CakeMaker::addFlour,
                                  &CakeMaker::onFlourAdded));
            step = kHoneyStep;
            break;
        case kHoneyStep:
            if (!hit(honeyJar)) return;
            takeStep(honeyJar, honeyJar,
                     pourSequence(kHoneyMoveSeconds, kHoneyHoldSeconds,
                                  &CakeMaker::addHoneyParticle, &CakeMaker::onHoneyAdded));
            step = kEgg1Step;
            honeyShadow->runAction(engine::FadeOut::create(kShadowFadeSeconds));
            break;
        case kEgg1Step:
            if (!hit(egg1)) return;
            takeStep(egg1, egg1,
                     eggSequence(&CakeMaker::addEgg_1_Particle, &CakeMaker::onEgg_1_Added));
            step = kEgg2Step;
            break;
        case kEgg2Step:
            if (!hit(egg2)) return;
            takeStep(egg2, egg2,
                     eggSequence(&CakeMaker::addEgg_2_Particle, &CakeMaker::onEgg_2_Added));
            step = kButterStep;
            break;
        case kButterStep:
            if (!hit(butter)) return;
            // Two moves, first to above the bowl and then down into it. Butter needs no tilt, hold
            // or way back: it stays in the bowl until startGrinding fades it out.
            takeStep(
                butterBowl, butter,
                engine::Sequence::create(
                    {engine::MoveTo::create(kMoveSeconds, onBackground(kButterMidX, kButterMidY)),
                     engine::MoveTo::create(kMoveSeconds, onBackground(kButterInX, kButterInY)),
                     engine::CallFunc::create(this, &CakeMaker::onButterAdded)}));
            // With this value later taps reach the default case and do nothing, though
            // onButterAdded turns touch on again.
            step = kDoneStep;
            break;
        default:
            break;
    }
}

// --- Pouring --------------------------------------------------------------------------------

void CakeMaker::addMilkParticle() {
    sounds().play_waterPouring();
    pourParticles(kMilkParticles, onBackground(kMilkParticleX, kMilkParticleY), kParticleSeconds);
    bowlMilk->runAction(engine::FadeIn::create(kLayerFadeInSeconds));
}

void CakeMaker::addFlour() {
    engine::Sprite* flour = engine::Sprite::create(kFlourTopPicture);
    flour->setPosition(onBackground(kFlourTopX, kFlourTopY));
    background->addChild(flour, 0);
    // The falling heap drops for 0.7 s but shrinks for 2 s, so it lands in the bowl and then
    // dwindles to nothing while the mound fades in there.
    flour->runAction(engine::Spawn::create(
        {engine::MoveTo::create(kFlourFallSeconds,
                                {flour->position().x, onBackground(0, kFlourFallToY).y}),
         engine::ScaleTo::create(kFlourShrinkSeconds, 0.0f)}));
    bowlFlour->runAction(engine::FadeIn::create(kFlourFadeInSeconds));
}

void CakeMaker::addHoneyParticle() {
    sounds().play_waterPouring();
    pourParticles(kHoneyParticles, onBackground(kHoneyParticleX, kHoneyParticleY),
                  kParticleSeconds);
    // The milk layer fades in once more from clear, together with the honey.
    bowlMilk->setOpacity(0);
    bowlMilk->runAction(engine::FadeIn::create(kLayerFadeInSeconds));
    bowlHoney->runAction(engine::FadeIn::create(kLayerFadeInSeconds));
}

// Call it once per yolk, as the start is worked out from the yolk's present x. Yolk 1 goes from
// 0.2 to 3 × 0.2 = 0.6 of the bowl's width and yolk 2 from 0.85 to 0.7 × 0.85 = 0.595, both near
// the middle; a second call would multiply again.
void CakeMaker::crackEgg(engine::Sprite* egg, engine::Sprite* yolk, double xFactor) {
    sounds().playButtonClick();
    egg->setTexture(kEggBreakPicture);
    yolk->setVisible(true);
    const float startX = static_cast<float>(xFactor * yolk->position().x);
    // bowlBack's height on the background serves here as a y inside bowlBack: 0.75 × 0.27, about
    // 0.2 of the background's height above the bowl's origin.
    yolk->setPosition(startX, static_cast<float>(kYolkStartOfBowlY * bowlBack->position().y));
    // The y set in addIngredients has just been overwritten, so the resting height is worked out
    // again from the same fraction.
    const float restY = static_cast<float>(bowlBack->contentSize().height * kLayerInBowlY);
    yolk->runAction(engine::EaseElasticOut::create(
        engine::MoveTo::create(kYolkDropSeconds, {startX, restY}), kYolkPeriod));
}

void CakeMaker::addEgg_1_Particle() {
    crackEgg(egg1, bowlYolk1, kYolk1StartFactor);
}

void CakeMaker::addEgg_2_Particle() {
    crackEgg(egg2, bowlYolk2, kYolk2StartFactor);
}

// --- Step ends ------------------------------------------------------------------------------

engine::FiniteTimeAction* CakeMaker::backHome(engine::Point home) {
    // Upright first, then the move, so the ingredient does not travel tilted. `home` must be the
    // place addIngredients gave it.
    return engine::Sequence::create({engine::RotateTo::create(kUprightSeconds, 0.0f),
                                     engine::MoveTo::create(kHomeSeconds, home)});
}

void CakeMaker::onMilkAdded() {
    milkBottle->runAction(backHome(onBackground(kMilkX, kMilkY)));
    armItem(flourPacket, kPulseLow);
    // Touch returns while the bottle is still on its 0.8 s way back; the flour can be tapped
    // meanwhile, since the two use different sprites.
    setTouchEnabled(true);
    showArrow(kFlourArrowX, kFlourArrowY);
    milkShadow->runAction(engine::FadeIn::create(kShadowFadeSeconds));
    speakPrompt(&SoundManager::cake_add_flour);
}

void CakeMaker::onFlourAdded() {
    // The same formula as in addIngredients; change both together or the spoon comes back to
    // another place.
    flourSpoon->runAction(
        backHome({static_cast<float>(kSpoonOnPacketX * flourPacket->position().x),
                  static_cast<float>(kSpoonOnPacketY * flourPacket->position().y)}));
    armItem(honeyJar, kPulseLow);
    setTouchEnabled(true);
    showArrow(kHoneyArrowX, kHoneyArrowY);
    speakPrompt(&SoundManager::cake_add_honey);
}

void CakeMaker::onHoneyAdded() {
    honeyJar->runAction(backHome(onBackground(kHoneyX, kHoneyY)));
    armItem(egg1, kPulseLow);
    setTouchEnabled(true);
    showArrow(kEgg1ArrowX, kEggArrowY);
    honeyShadow->runAction(engine::FadeIn::create(kShadowFadeSeconds));
    speakPrompt(&SoundManager::cake_add_eggs);
}

void CakeMaker::onEgg_1_Added() {
    // The broken shell does not go home: x -2.0 takes it two background widths past the left edge.
    egg1->runAction(engine::MoveTo::create(kOffLeftSeconds, onBackground(kOffLeftX, kOffLeftY)));
    armItem(egg2, kPulseLow);
    setTouchEnabled(true);
    showArrow(kEgg2ArrowX, kEggArrowY);
    rememberPrompt(&SoundManager::cake_add_eggs);  // the second egg has no prompt of its own
}

void CakeMaker::onEgg_2_Added() {
    egg2->runAction(engine::MoveTo::create(kOffLeftSeconds, onBackground(kOffLeftX, kOffLeftY)));
    // The butter takes the tap and the dish draws the eye. takeStep in touchesBegan gets the same
    // pair the other way round, dish first.
    armItem(butter, kPulseLow, 1.0f, butterBowl);
    setTouchEnabled(true);
    showArrow(kButterArrowX, kButterArrowY);
    speakPrompt(&SoundManager::cake_add_butter);
}

void CakeMaker::onButterAdded() {
    mixer->setVisible(true);
    // The stop is 0.4 of the mixer's own width, not of the background's: a mixer 500 wide stops at
    // x 200.
    const float inX = static_cast<float>(kMixerInX * mixer->contentSize().width);
    mixer->runAction(engine::EaseElasticOut::create(
        engine::MoveTo::create(kMixerInSeconds, {inX, onBackground(0, kMixerStopY).y}),
        kMixerInPeriod));
    // The slide lasts 0.7 s and the grinding starts after 1.0 s. startGrinding reads the mixer's y
    // for its sway, so the mixer must have settled by then.
    scheduleOnce(&CakeMaker::startGrinding, kGrindDelaySeconds);
    setTouchEnabled(true);
}

// --- Mixing ---------------------------------------------------------------------------------

void CakeMaker::startGrinding() {
    const float y = mixer->position().y;
    const float width = mixer->contentSize().width;
    // Three repeats run side by side without disturbing one another, as they change scale,
    // rotation and position. The two shakes last 20 × 0.11 = 2.2 s.
    mixer->runAction(engine::Repeat::create(
        engine::Sequence::create({engine::ScaleTo::create(kShakeSeconds, kShakeScale),
                                  engine::ScaleTo::create(kSettleSeconds, 1.0f)}),
        kShakeRepeats));
    mixer->runAction(engine::Repeat::create(
        engine::Sequence::create({engine::RotateTo::create(kShakeSeconds, kShakeDegrees),
                                  engine::RotateTo::create(kSettleSeconds, 0.0f)}),
        kShakeRepeats));
    // Seven sways of 1.4 s make 9.8 s, longer than the three stages of 2 s each, so the mixer
    // keeps moving until onMixture_3_Appered stops it.
    mixer->runAction(engine::Repeat::create(
        engine::Sequence::create(
            {engine::MoveTo::create(kSwaySeconds, {static_cast<float>(kMixerOutX * width), y}),
             engine::MoveTo::create(kSwaySeconds, {static_cast<float>(kMixerInX * width), y})}),
        kSwayRepeats));
    batter1->runAction(engine::FadeIn::create(kBatterFadeInSeconds));
    // Butter lies on the background and the others in bowlBack, yet they fade together as one mass
    // giving way to the batter.
    for (engine::Sprite* layer : {bowlFlour, bowlMilk, bowlYolk1, bowlYolk2, bowlHoney, butter}) {
        layer->runAction(engine::FadeOut::create(kLayersFadeOutSeconds));
    }
    sounds().play_grinderCake();
    scheduleOnce(&CakeMaker::onMixture_1_Appered, kStageSeconds);
}

void CakeMaker::onMixture_1_Appered() {
    hideArrow();
    batter1->runAction(engine::FadeOut::create(kStageFadeOutSeconds));
    batter2->runAction(engine::FadeIn::create(kStageFadeInSeconds));
    scheduleOnce(&CakeMaker::onMixture_2_Appered, kStageSeconds);
}

void CakeMaker::onMixture_2_Appered() {
    batter2->runAction(engine::FadeOut::create(kStageFadeOutSeconds));
    batter3->runAction(engine::FadeIn::create(kStageFadeInSeconds));
    scheduleOnce(&CakeMaker::onMixture_3_Appered, kStageSeconds);
}

void CakeMaker::onMixture_3_Appered() {
    // The sway is still running and would go on setting the position, undoing the lift below. The
    // shakes ended long before, so the mixer is upright and at full size.
    mixer->stopAllActions();
    // The sway keeps y at 0.35 of the background's height, so the lift jumps to 1.5 × 0.35 =
    // 0.525, and the mixer then leaves at that height.
    const float liftedY = static_cast<float>(kMixerLiftFactor * mixer->position().y);
    mixer->setPosition(mixer->position().x, liftedY);
    mixer->runAction(engine::EaseElasticIn::create(
        engine::MoveTo::create(kMixerOutSeconds, {onBackground(kMixerStartX, 0).x, liftedY}),
        kMixerOutPeriod));
    // The move to baking starts after 0.5 s, while the mixer's 0.7 s exit is still under way. It
    // takes the same path as a press on the next button.
    scheduleOnce(&CakeMaker::nextBtnPressed, kLeaveDelaySeconds);
}

// --- Navigation -----------------------------------------------------------------------------

void CakeMaker::nextBtnPressed() {
    moveOnTo(BakingScene::scene());
}

void CakeMaker::prevBtnPressed() {
    moveBackTo(GamesSelection::scene());
}

TouchTarget CakeMaker::waitingFor() const {
    // The answer comes from what armItem last armed, so a new step has to go through armItem to be
    // reported here.
    return armedTarget();
}
