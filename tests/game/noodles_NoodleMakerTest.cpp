// The noodle making scene driven headless by taps and drags in simulated time: the script
// from the noodles to the stirring, wrong taps and taps during animations, the prompts in
// order, the seasoning particles, the stirring band and its count, and leaving mid-script.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "cooking/NoodleMakerScene.h"
#include "cooking/NoodlesBowlScene.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ParticleSystem.h"
#include "noodles_Fixture.h"
#include "screens/GamesSelection.h"

namespace {

// Seconds from a tap to the call-back that arms the next step.
constexpr double kNoodleAnimationSeconds = 2.0;
constexpr double kSaladAnimationSeconds = 2.0;
// The sum is 6.4 s. Its first two terms are kShakerTiltedSeconds, and the 3.0 matches the sweep
// that the particle test waits out, so a change to one phase has to be made in both constants and
// in that test.
constexpr double kShakerAnimationSeconds = 1.0 + 0.7 + 3.0 + 0.7 + 1.0;
constexpr double kShakerTiltedSeconds = 1.0 + 0.7;
constexpr double kForkFlyInSeconds = 1.0;
// The count that leaves is the 121st: the stroke test still finds no bowl scene at 120. Tests
// derive their move counts from this number, for example 121 - 3 = 118 after two moves already
// counted.
constexpr int kMovesThatEndTheScene = 121;

// These paths are compared with the recorded effects by exact text, so they must match what the
// scene plays character for character.
const std::string kLetsMakeNoodles = "Sounds/noodles/lets_make_noodles.wav";
const std::string kAddNoodles = "Sounds/noodles/add_noodles.wav";
const std::string kAddSalad = "Sounds/noodles/add_sallet.wav";
const std::string kAddPepper = "Sounds/noodles/add_pepper.wav";
const std::string kAddSalt = "Sounds/noodles/add_salt.wav";
const std::string kShake = "Sounds/salt.wav";
const std::string kClick = "Sounds/btn_click.wav";

}  // namespace

// The helpers below read scene_, so a test has to call start() or startAt() before at(),
// worldOf(), grabFork() or stirMoves(). Tests that call run() directly leave scene_ null and use
// their own local pointer instead.
class NoodleMakerTest : public NoodlesTest {
protected:
    // The scene, one second in: the noodle step armed.
    NoodleMakerScene* start() {
        scene_ = run<NoodleMakerScene>(&NoodleMakerScene::scene);
        harness().advance(1.0);
        // This is an EXPECT because an ASSERT returns without a value and so cannot be used in a
        // function that returns a pointer. A failure here therefore does not stop the test.
        EXPECT_EQ(scene_->step, NoodleMakerScene::kNoodleStep)
            << "the startup call-back is due 1 s in";
        return scene_;
    }

    // Takes the script's steps until `step` is armed (5: the fork has landed too).
    NoodleMakerScene* startAt(int step) {
        start();
        // The table copies sprite pointers out of scene_, so it can be built only after start()
        // has set it. The rows follow the script's order, and the last one adds the fork's flight:
        // 6.4 + 1.0 = 7.4 s.
        const std::vector<std::pair<engine::Sprite*, double>> takes = {
            {scene_->noodles, kNoodleAnimationSeconds},
            {scene_->saladPiece, kSaladAnimationSeconds},
            {scene_->pepperShaker, kShakerAnimationSeconds},
            {scene_->saltShaker, kShakerAnimationSeconds + kForkFlyInSeconds},
        };
        // The step is compared before each tap, and the wait comes after it. The scene changes its
        // step at the tap but takes touches again only when the animation ends, so stopping
        // without the wait would hand back a scene that ignores input. For the noodle step no tap
        // is made; for the stirring step all four are.
        for (const auto& [sprite, seconds] : takes) {
            if (scene_->step == step) break;
            harness().tapNode(sprite);
            harness().advance(seconds);
        }
        // Catches a step the table does not lead to, or a tap that was ignored on the way.
        EXPECT_EQ(scene_->step, step);
        return scene_;
    }

    // Takes fractions of the background's size, so the tests hold for any background size: on one
    // 1000 wide, an x of 0.24 is 240 units from its left edge. The result is in world space, as
    // down(), move() and up() expect.
    engine::Point at(double xFraction, double yFraction) const {
        return scene_->background->convertToWorldSpace(
            {static_cast<float>(scene_->backgroundSize.width * xFraction),
             static_cast<float>(scene_->backgroundSize.height * yFraction)});
    }

    // For points already in the background's own units, such as the position of a sprite lying on
    // it.
    engine::Point worldOf(engine::Point backgroundPoint) const {
        return scene_->background->convertToWorldSpace(backgroundPoint);
    }

    // These three send one touch event each and let no simulated time pass; a test that needs a
    // frame in between calls harness().step() itself.
    void down(engine::Point world) { harness().touchDown(harness().toWindow(world)); }
    void move(engine::Point world) { harness().touchMove(harness().toWindow(world)); }
    void up(engine::Point world) { harness().touchUp(harness().toWindow(world)); }

    // `count` moves of one stroke inside the band, alternating between its two sides.
    void stirMoves(int count) {
        for (int i = 0; i < count; ++i) {
            // Even moves go to 0.24 and odd ones to 0.4. Both lie between the band's edges at 0.22
            // and 0.42, so once the fork is held each move adds one to stirCount.
            move(at(i % 2 ? 0.4 : 0.24, 0.45));
            harness().step();
        }
    }

    // A stroke that starts on the fork's centre.
    void grabFork() {
        // Reads the fork's position at the time of the call, so it also hits a fork that is still
        // flying in. The press itself adds nothing to stirCount.
        down(worldOf(scene_->fork->position()));
        harness().step();
    }

    bool bowlSceneIsNext() const {
        // There may be no transition at all, so the null check has to come first. The type of the
        // transition is checked as well as the layer it brings in, which tells going forward from
        // going back.
        engine::TransitionScene* next = transition();
        return next && dynamic_cast<engine::TransitionMoveInR*>(next) &&
               layerOf<NoodlesBowlScene>(next) != nullptr;
    }

    // Set by start(); a plain pointer that does not keep the scene alive.
    NoodleMakerScene* scene_ = nullptr;
};

// Everything here is checked before any time passes, so it describes the scene as built, ahead of
// the startup call-back.
TEST_F(NoodleMakerTest, BuildsTheKitchenAndSendsItsScreenName) {
    NoodleMakerScene* scene = run<NoodleMakerScene>(&NoodleMakerScene::scene);
    EXPECT_EQ(screenViews(), std::vector<std::string>{"Noodle Making"});
    // The fixture sets currentScene to 0, so -1 shows that building the scene wrote it.
    EXPECT_EQ(GameManager::sharedGameManager()->currentScene, -1);
    EXPECT_TRUE(scene->isKeypadEnabled());
    EXPECT_EQ(scene->step, 0);
    EXPECT_FALSE(scene->fork->isVisible());
    // The fork waits hidden, one full background width to the left, until the salt is done.
    EXPECT_FLOAT_EQ(scene->fork->position().x, -scene->backgroundSize.width);
    EXPECT_EQ(pictureOf(scene->noodleWater), "Images/8_NoodelMakerScene/bowl_noodle_water.png");
    EXPECT_EQ(scene->noodleWater->opacity(), 0);
    EXPECT_EQ(scene->bowlNoodles1->opacity(), 0);
    EXPECT_EQ(scene->bowlNoodles2->opacity(), 0);
    // The cooking bowl is drawn over every ingredient; its layers are its children.
    engine::Node* cookingBowl = scene->bowlWater->parent();
    // The particle emitters are added at order 0, so order 1 also keeps the bowl in front of the
    // falling seasoning.
    EXPECT_EQ(cookingBowl->zOrder(), 1);
    EXPECT_EQ(cookingBowl, scene->noodleWater->parent());
    EXPECT_EQ(scene->pointingArrow->zOrder(), 200);
    EXPECT_GT(scene->bowlWater->numberOfRunningActions(), 0u) << "the clear water shimmers";
    EXPECT_GT(scene->pointingArrow->numberOfRunningActions(), 0u) << "the arrow bobs at once";
    EXPECT_NE(scene->nextButton, nullptr);
    EXPECT_FALSE(scene->nextButton->isVisible());
    EXPECT_TRUE(scene->backButton->isVisible());
}

TEST_F(NoodleMakerTest, TapsInTheFirstSecondDoNothing) {
    NoodleMakerScene* scene = run<NoodleMakerScene>(&NoodleMakerScene::scene);
    const engine::Point home = scene->noodles->position();
    // The waits add up to 0.8 s, short of the startup call-back at 1 s. That is also why no effect
    // may have played yet: the first voice line comes with that call-back.
    harness().advance(0.5);
    harness().tapNode(scene->noodles);
    harness().advance(0.3);
    EXPECT_EQ(scene->step, 0);
    EXPECT_EQ(scene->noodles->position(), home);
    EXPECT_TRUE(effects().empty());
}

TEST_F(NoodleMakerTest, ScriptRunsInOrderWithItsPromptsAndGoesOnAfterStirring) {
    NoodleMakerScene* scene = start();
    EXPECT_EQ(effects(), std::vector<std::string>{kLetsMakeNoodles});
    // The prompt is pinned from both sides: absent 0.9 s after the startup call-back, present at
    // 1.0 s.
    harness().advance(0.9);
    EXPECT_EQ(timesPlayed(kAddNoodles), 0);
    harness().advance(0.1);
    EXPECT_EQ(timesPlayed(kAddNoodles), 1) << "the noodle prompt follows one second later";

    harness().tapNode(scene->noodles);
    // The step moves on at the tap, not at the end of the animation. Until the noodles have
    // landed, the disabled touch is what keeps the salad from being taken.
    EXPECT_EQ(scene->step, NoodleMakerScene::kSaladStep);
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(scene->pointingArrow->isVisible());
    // The wait includes the praise because the next prompt comes after it; tapping on sooner could
    // disturb the order of effects compared below.
    harness().advance(kNoodleAnimationSeconds + BaseScene::kPraiseSeconds);
    EXPECT_FLOAT_EQ(scene->noodles->scaleX(), 0.0f) << "the noodles shrink into the bowl";
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->pointingArrow->isVisible());
    EXPECT_GT(scene->saladPlate->numberOfRunningActions(), 0u) << "the plate pulses";

    harness().tapNode(scene->saladPiece);
    EXPECT_EQ(scene->step, NoodleMakerScene::kPepperStep);
    harness().advance(kSaladAnimationSeconds + BaseScene::kPraiseSeconds);
    EXPECT_EQ(scene->saladPiece->position(),
              engine::Point(static_cast<float>(scene->backgroundSize.width * 0.3),
                            static_cast<float>(scene->backgroundSize.height * 0.25)));

    harness().tapNode(scene->pepperShaker);
    EXPECT_EQ(scene->step, NoodleMakerScene::kSaltStep);
    harness().advance(kShakerAnimationSeconds);
    EXPECT_FLOAT_EQ(scene->pepperShaker->rotation(), 0.0f);
    // At 6.4 s the shaker is upright again but its shadow is still fading in, so full opacity is
    // checked half a second later.
    EXPECT_LT(scene->pepperShadow->opacity(), 255);
    harness().advance(0.5);
    EXPECT_EQ(scene->pepperShadow->opacity(), 255) << "the shadow fades back in at home";
    harness().advance(BaseScene::kPraiseSeconds);  // the salt's prompt after the praise

    harness().tapNode(scene->saltShaker);
    EXPECT_EQ(scene->step, NoodleMakerScene::kStirStep);
    harness().advance(kShakerAnimationSeconds);
    EXPECT_TRUE(scene->fork->isVisible());
    harness().advance(kForkFlyInSeconds);
    EXPECT_EQ(scene->fork->position(),
              engine::Point(static_cast<float>(scene->backgroundSize.width * 0.25),
                            static_cast<float>(scene->backgroundSize.height * 0.45)));

    // The whole list is compared, so an extra or repeated sound fails as well as a missing one.
    // The shaking sound appears twice, once for each shaker, and the click is absent because it
    // comes with leaving the scene.
    const std::vector<std::string> expected = {kLetsMakeNoodles, kAddNoodles, kAddSalad, kAddPepper,
                                               kShake,           kAddSalt,    kShake};
    EXPECT_EQ(effects(), expected) << "the fork step has no prompt";

    grabFork();
    EXPECT_EQ(scene->pointingArrow->opacity(), 0);
    EXPECT_TRUE(scene->pointingArrow->isVisible()) << "the arrow is made transparent, not hidden";
    // No move has been counted before this, so all 121 are needed here.
    stirMoves(kMovesThatEndTheScene);
    EXPECT_TRUE(bowlSceneIsNext());
    EXPECT_EQ(timesPlayed(kClick), 1);
}

// Each armed step answers only its own object: the others, and the plate and the salad lying
// on it, do nothing.
TEST_F(NoodleMakerTest, TapsOnOtherObjectsDoNothing) {
    struct Case {
        int step;
        std::vector<engine::Sprite * NoodleMakerScene::*> others;
    };
    // The plate is missing from the salad step's list because a tap on it starts that step; it is
    // listed for the salt step, where it must do nothing.
    const std::vector<Case> cases = {
        {NoodleMakerScene::kNoodleStep,
         {&NoodleMakerScene::saladPiece, &NoodleMakerScene::pepperShaker,
          &NoodleMakerScene::saltShaker}},
        {NoodleMakerScene::kSaladStep,
         {&NoodleMakerScene::pepperShaker, &NoodleMakerScene::saltShaker}},
        {NoodleMakerScene::kPepperStep,
         {&NoodleMakerScene::saladPiece, &NoodleMakerScene::saltShaker}},
        {NoodleMakerScene::kSaltStep,
         {&NoodleMakerScene::pepperShaker, &NoodleMakerScene::saladPlate}},
    };
    // Every case builds a new scene, which is why the table holds pointers to members and not
    // sprites.
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        harness().director().reset();
        NoodleMakerScene* scene = startAt(c.step);
        for (auto field : c.others) {
            engine::Sprite* other = scene->*field;
            const engine::Point home = other->position();
            harness().tapNode(other);
            EXPECT_EQ(scene->step, c.step);
            // Touch still being enabled shows that the tap was ignored, and not that it began an
            // animation that locked the input.
            EXPECT_TRUE(scene->isTouchEnabled());
            EXPECT_EQ(other->position(), home);
        }
    }
}

// The plate pulses and the voice asks for salad: a tap on the plate, on the lettuce or the
// tomato lying on it, or on the loose piece starts the step; a tap just above the plate, in
// the empty cup behind it, does not. The arrow's tip points at the plate.
TEST_F(NoodleMakerTest, TheSaladPlateAndEverythingOnItStartTheSaladStep) {
    struct SpotCase {
        const char* name;
        // A function and not a point, because the boxes it measures exist only once the case's
        // scene has been built.
        std::function<engine::Point(NoodleMakerScene*)> spot;  // in the background's space
        bool starts;
    };
    // A point of the lettuce (left) or the tomato (right), on its outer side, away from the
    // loose piece that lies between them.
    auto onPlate = [](NoodleMakerScene* scene, std::size_t child) {
        // The child's box is in the plate's space, so the point goes through world space into the
        // background's. Index 0 must stay the lettuce and 1 the tomato, or the 6 units would be
        // measured in from the inner side, towards the loose piece.
        const engine::Rect box = scene->saladPlate->children()[child]->boundingBox();
        const float x = child == 0 ? box.minX() + 6 : box.maxX() - 6;
        return scene->background->convertToNodeSpace(
            scene->saladPlate->convertToWorldSpace({x, box.midY()}));
    };
    const SpotCase cases[] = {
        {"lettuce", [&](NoodleMakerScene* s) { return onPlate(s, 0); }, true},
        {"tomato", [&](NoodleMakerScene* s) { return onPlate(s, 1); }, true},
        {"plate rim",
         [](NoodleMakerScene* s) {
             const engine::Rect plate = s->saladPlate->boundingBox();
             return engine::Point(plate.minX() + 8, plate.minY() + 8);
         },
         true},
        {"loose piece", [](NoodleMakerScene* s) { return s->saladPiece->position(); }, true},
        {"the cup above the plate",
         [](NoodleMakerScene* s) {
             const engine::Rect plate = s->saladPlate->boundingBox();
             return engine::Point(plate.midX(), plate.maxY() + 60);
         },
         false},
    };
    for (const SpotCase& c : cases) {
        SCOPED_TRACE(c.name);
        harness().director().reset();
        NoodleMakerScene* scene = startAt(NoodleMakerScene::kSaladStep);
        const engine::Point home = scene->saladPiece->position();
        const engine::Rect plate = scene->saladPlate->boundingBox();
        // The tip is taken as 40 units below the arrow's position. It must lie in the middle half
        // of the plate's width: for a plate 200 wide, within 50 of its centre. Its height may
        // range from 10 below the plate's top edge to 30 above it.
        const engine::Point tip = scene->pointingArrow->position() - engine::Point(0, 40);
        EXPECT_NEAR(tip.x, plate.midX(), plate.size.width / 4) << "the arrow points at the plate";
        EXPECT_GT(tip.y, plate.maxY() - 10);
        EXPECT_LT(tip.y, plate.maxY() + 30) << "the arrow points above the plate";
        const engine::Point spot = c.spot(scene);
        // The name is a C string, so it is turned into a std::string to compare the text and not
        // the addresses.
        if (c.name != std::string("loose piece")) {
            // A spot that also hit the loose piece would start the step by itself and prove
            // nothing about the plate. Spots that must not start the step pass this check
            // regardless.
            ASSERT_FALSE(scene->saladPiece->boundingBox().containsPoint(spot) && c.starts)
                << "the spot must be off the loose piece";
        }

        harness().tapAt(worldOf(spot));

        EXPECT_EQ(scene->step,
                  c.starts ? NoodleMakerScene::kPepperStep : NoodleMakerScene::kSaladStep);
        // The wait is made for the spot that must do nothing too, so that a late start would show
        // in the piece's position.
        harness().advance(kSaladAnimationSeconds + BaseScene::kPraiseSeconds);
        if (c.starts) {
            EXPECT_NE(scene->saladPiece->position(), home) << "the salad goes into the pot";
        } else {
            EXPECT_EQ(scene->saladPiece->position(), home);
        }
    }
}

TEST_F(NoodleMakerTest, TapsDuringAnAnimationDoNothing) {
    NoodleMakerScene* scene = start();
    harness().tapNode(scene->noodles);
    harness().advance(1.0);
    const engine::Point pieceHome = scene->saladPiece->position();
    // One second into the two-second flight the step is already the salad's, so the step alone
    // would accept this tap; it is the touch lock that has to reject it.
    harness().tapNode(scene->saladPiece);
    harness().tapNode(scene->noodles);
    EXPECT_EQ(scene->step, NoodleMakerScene::kSaladStep);
    EXPECT_EQ(scene->saladPiece->position(), pieceHome);

    // The remaining second brings the noodles down and arms the salad step, so the next tap
    // counts.
    harness().advance(kNoodleAnimationSeconds - 1.0);
    harness().tapNode(scene->saladPiece);
    harness().advance(0.5);
    // A second tap on the flying piece must not start the step again.
    harness().tapNode(scene->saladPiece);
    EXPECT_EQ(scene->step, NoodleMakerScene::kPepperStep);
    harness().advance(kSaladAnimationSeconds + BaseScene::kPraiseSeconds);
    // A step started twice could prompt twice, even though the step number would look right.
    EXPECT_EQ(timesPlayed(kAddPepper), 1);
}

TEST_F(NoodleMakerTest, ShakersSeasonWithTheirOwnParticlesThatFollowTheSweep) {
    harness().director().setContentScaleFactor(2.0f);
    struct Case {
        int step;
        engine::Sprite* NoodleMakerScene::*shaker;
        std::string description;
    };
    const std::vector<Case> cases = {
        {NoodleMakerScene::kPepperStep, &NoodleMakerScene::pepperShaker,
         "Particles/pepper_particle.plist"},
        {NoodleMakerScene::kSaltStep, &NoodleMakerScene::saltShaker, "Particles/saltParticl.plist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        harness().director().reset();
        // Set again after the reset and before startAt(), so that the scene is built under a
        // factor of 2.
        harness().director().setContentScaleFactor(2.0f);
        NoodleMakerScene* scene = startAt(c.step);
        // The salt case has already shaken the pepper on its way here, so the shake is counted
        // from this point and not from zero.
        const int shakesBefore = timesPlayed(kShake);
        harness().tapNode(scene->*c.shaker);
        harness().advance(kShakerTiltedSeconds);
        EXPECT_EQ(timesPlayed(kShake), shakesBefore + 1);
        std::vector<engine::ParticleSystem*> emitters =
            harness().findAll<engine::ParticleSystem>(scene->background);
        // The pepper's emitter stays, spent, when the salt's joins it.
        ASSERT_EQ(emitters.size(), c.step == NoodleMakerScene::kPepperStep ? 1u : 2u);
        engine::ParticleSystem* emitter = emitters.back();
        EXPECT_FALSE(emitter->isEmpty());
        // The same description is loaded a second time for comparison, so the test needs no copied
        // colours or file names and still tells pepper from salt.
        engine::RefPtr<engine::ParticleSystem> reference =
            engine::ParticleSystem::create(c.description);
        EXPECT_EQ(emitter->description().startColor, reference->description().startColor);
        EXPECT_EQ(emitter->description().textureFileName, reference->description().textureFileName);
        // Half size is 1 / 2.0, the inverse of the content scale factor set above.
        EXPECT_FLOAT_EQ(emitter->scaleX(), 0.5f);
        EXPECT_FLOAT_EQ(emitter->duration(), 3.0f);
        EXPECT_EQ(emitter->zOrder(), 0);
        const float y = static_cast<float>(scene->backgroundSize.height * 0.615);
        // The sweep starts at about this moment, so x gets some slack. On a background 960 wide it
        // goes from 192 to 384 in 3 s, 64 units a second on average, and 6 units stand for less
        // than a tenth of a second.
        EXPECT_NEAR(emitter->position().x, scene->backgroundSize.width * 0.2, 6.0);
        EXPECT_FLOAT_EQ(emitter->position().y, y);
        EXPECT_FLOAT_EQ((scene->*c.shaker)->rotation(), 110.0f);
        // By the end of the sweep the emitter has to be exactly at 0.4 of the width and at an
        // unchanged height.
        harness().advance(3.0);
        EXPECT_FLOAT_EQ(emitter->position().x,
                        static_cast<float>(scene->backgroundSize.width * 0.4));
        EXPECT_FLOAT_EQ(emitter->position().y, y);
    }
}

TEST_F(NoodleMakerTest, TheForkIsGrabbedByItsUnscaledCanvas) {
    NoodleMakerScene* scene = startAt(NoodleMakerScene::kStirStep);
    // The rectangle ignores scale, rotation and anchor: it is the canvas centred on the position.
    scene->fork->setScale(0.4f);
    scene->fork->setRotation(30);
    const engine::Rect rect = scene->getRectForSprite(scene->fork);
    const engine::Size size = scene->fork->contentSize();
    const engine::Point position = scene->fork->position();
    EXPECT_EQ(rect, engine::Rect(position.x - size.width / 2, position.y - size.height / 2,
                                 size.width, size.height));
    // If the drawn box also held this corner, the grab below could not tell which of the two
    // rectangles the scene uses.
    ASSERT_FALSE(scene->fork->boundingBox().containsPoint({rect.maxX() - 3, rect.maxY() - 3}));
    down(worldOf({rect.maxX() - 3, rect.maxY() - 3}));
    harness().step();
    EXPECT_TRUE(scene->isStirring) << "a corner of the canvas grabs the shrunk fork";
    up(worldOf({rect.maxX() - 3, rect.maxY() - 3}));
    EXPECT_FALSE(scene->isStirring);

    // The fork has not moved, since the stroke above had no moves, so the same rectangle still
    // applies.
    down(worldOf({rect.maxX() + 3, rect.midY()}));
    harness().step();
    EXPECT_FALSE(scene->isStirring) << "just outside the canvas is a miss";
}

TEST_F(NoodleMakerTest, StirringCountsEachMoveInsideTheBandAcrossStrokes) {
    NoodleMakerScene* scene = startAt(NoodleMakerScene::kStirStep);
    const float forkY = scene->fork->position().y;

    // A stroke that begins off the fork does not stir, even over it.
    down(at(0.5, 0.45));
    move(worldOf(scene->fork->position()));
    // These ten moves lie inside the band and would count if the fork were held; the zero below
    // shows that the start of the stroke decides.
    stirMoves(10);
    up(at(0.3, 0.45));
    EXPECT_EQ(scene->stirCount, 0);
    EXPECT_FLOAT_EQ(scene->fork->position().x,
                    static_cast<float>(scene->backgroundSize.width * 0.25));

    grabFork();
    move(at(0.3, 0.45));
    EXPECT_FLOAT_EQ(scene->fork->position().x,
                    static_cast<float>(scene->backgroundSize.width * 0.3));
    EXPECT_FLOAT_EQ(scene->fork->position().y, forkY) << "the fork moves only along x";
    // Beyond the band, on either side and on its edges, the fork stays and nothing counts.
    for (double outside : {0.5, 0.1, 0.42 + 1e-4, 0.22 - 1e-4}) {
        // The last two values are a ten-thousandth of the width past the edges, 0.1 unit on a
        // background 1000 wide. The fork stays at 0.3, where the counted move before the loop left
        // it.
        move(at(outside, 0.8));
        EXPECT_FLOAT_EQ(scene->fork->position().x,
                        static_cast<float>(scene->backgroundSize.width * 0.3))
            << outside;
    }
    EXPECT_EQ(scene->stirCount, 1);
    // The height is far from the fork's 0.45 and the move still counts: the band limits x, not y.
    move(at(0.41, 0.9));
    EXPECT_EQ(scene->stirCount, 2);
    EXPECT_FLOAT_EQ(scene->fork->position().y, forkY);
    up(at(0.41, 0.9));

    // The count is kept between strokes; the 121st counted move goes on.
    grabFork();
    // Two moves are counted already, so 118 more make 120, one short of leaving.
    stirMoves(kMovesThatEndTheScene - 3);
    EXPECT_EQ(scene->stirCount, kMovesThatEndTheScene - 1);
    up(at(0.3, 0.45));
    harness().step();
    EXPECT_FALSE(bowlSceneIsNext());
    grabFork();
    // No frame is stepped between this move and the check, so the transition has to be set up
    // inside the touch handling itself.
    move(at(0.3, 0.45));
    EXPECT_TRUE(bowlSceneIsNext()) << "the advance happens at once, on the counted move";
}

TEST_F(NoodleMakerTest, TheAdvanceHappensOnceWhateverMovesFollow) {
    NoodleMakerScene* scene = startAt(NoodleMakerScene::kStirStep);
    grabFork();
    // All 126 moves come without a frame between them, so the last five reach a scene that has
    // already asked for its successor.
    for (int i = 0; i < kMovesThatEndTheScene + 5; ++i) move(at(i % 2 ? 0.4 : 0.24, 0.45));
    engine::Scene* next = harness().director().nextScene();
    ASSERT_TRUE(bowlSceneIsNext());
    // Counting goes on after the advance. Six of these moves bring the count to 121 or more, yet
    // the click is heard once, so the advance must not repeat for the later ones.
    EXPECT_EQ(scene->stirCount, kMovesThatEndTheScene + 5);
    EXPECT_EQ(timesPlayed(kClick), 1);
    EXPECT_EQ(harness().director().nextScene(), next);
    // Lets the transition finish, so that the bowl scene is the running one and has sent its
    // screen name.
    harness().advance(0.6);
    EXPECT_NE(layerOf<NoodlesBowlScene>(harness().runningScene()), nullptr);
    EXPECT_EQ(screenViews().back(), "Noodle bowl Selection");
    EXPECT_EQ(timesPlayed(kClick), 1);
}

TEST_F(NoodleMakerTest, TheForkCanBeGrabbedWhileItFliesIn) {
    // startAt() for the stirring step would wait until the fork has landed, so the salt is tapped
    // by hand and the wait stops at 6.4 + 0.9 = 7.3 s.
    NoodleMakerScene* scene = startAt(NoodleMakerScene::kSaltStep);
    harness().tapNode(scene->saltShaker);
    harness().advance(kShakerAnimationSeconds + 0.9 * kForkFlyInSeconds);
    ASSERT_LT(scene->fork->position().x, scene->backgroundSize.width * 0.25);
    grabFork();
    EXPECT_TRUE(scene->isStirring);
    stirMoves(3);
    EXPECT_EQ(scene->stirCount, 3);
}

// Back leaves at once; nothing of the abandoned scene plays or moves afterwards.
TEST_F(NoodleMakerTest, BackInTheMiddleLeavesNothingRunning) {
    struct Case {
        const char* when;
        int step;
        double secondsIn;  // after taking `step` (0: before the first second is over)
    };
    const std::vector<Case> cases = {
        {"before the startup", 0, 0.0},
        {"noodles flying", NoodleMakerScene::kNoodleStep, 0.5},
        {"pepper sweeping", NoodleMakerScene::kPepperStep, 2.5},
        {"fork flying in", NoodleMakerScene::kSaltStep, kShakerAnimationSeconds + 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        harness().director().reset();
        engine::AudioEngine::shared().clearRecordedEvents();
        // The reference keeps the scene alive after it has been replaced; the checks at the end of
        // the loop still read its sprites and its schedule.
        engine::RefPtr<NoodleMakerScene> scene;
        if (c.step == 0) {
            scene = run<NoodleMakerScene>(&NoodleMakerScene::scene);
            harness().advance(0.5);
        } else {
            scene = startAt(c.step);
            // Indexed by the step's number, so each entry's place must equal the value of its step
            // constant. Slot 0 is a filler, as step 0 takes the other branch.
            const std::vector<engine::Sprite* NoodleMakerScene::*> objects = {
                nullptr, &NoodleMakerScene::noodles, &NoodleMakerScene::saladPiece,
                &NoodleMakerScene::saltShaker, &NoodleMakerScene::pepperShaker};
            harness().tapNode(scene.get()->*objects[c.step]);
            // For the pepper, 2.5 s is 0.8 s into the sweep, with the particles running; for the
            // fork, 6.7 s is 0.3 s into its flight.
            harness().advance(c.secondsIn);
        }
        const std::size_t effectsBefore = effects().size();
        harness().pressBack();
        EXPECT_TRUE(dynamic_cast<engine::TransitionMoveInL*>(transition()));
        EXPECT_NE(layerOf<GamesSelection>(transition()), nullptr);
        // Ten seconds is longer than what was left of the startup wait or of the interrupted
        // animation, so a call-back that survived would have fired by now.
        harness().advance(10);
        EXPECT_NE(layerOf<GamesSelection>(harness().runningScene()), nullptr);
        EXPECT_FALSE(scene->isRunning());
        // Nothing of the scene left plays on; the dish selection asks its own question.
        std::vector<std::string> effectsAfter;
        for (std::size_t i = effectsBefore; i < effects().size(); ++i) {
            if (effects()[i] != "Sounds/select_dish.wav") effectsAfter.push_back(effects()[i]);
        }
        // The one click belongs to leaving by the back button; a prompt or shake from the old
        // scene would add an entry.
        EXPECT_EQ(effectsAfter, std::vector<std::string>{kClick});
        for (engine::Sprite* sprite : {scene->noodles, scene->saladPiece, scene->pepperShaker,
                                       scene->saltShaker, scene->fork, scene->pointingArrow}) {
            EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
        }
        // Matters most for the first case, left half a second before this call-back was due.
        EXPECT_FALSE(scene->isScheduled(&NoodleMakerScene::StartupCallBack));
    }
}

// A cancelled stroke is not handled: its mark stays until a later touch ends, so the next
// stroke stirs from wherever it begins.
TEST_F(NoodleMakerTest, ACancelledStrokeKeepsStirringUntilATouchEnds) {
    NoodleMakerScene* scene = startAt(NoodleMakerScene::kStirStep);
    grabFork();
    stirMoves(4);
    harness().touchCancel(harness().toWindow(at(0.3, 0.45)));
    EXPECT_TRUE(scene->isStirring);

    // The same press is made twice in this test. Here the mark is still set, so the move that
    // follows counts and takes the count from 4 to 5.
    down(at(0.6, 0.8));  // off the fork
    move(at(0.35, 0.8));
    EXPECT_EQ(scene->stirCount, 5);
    EXPECT_FLOAT_EQ(scene->fork->position().x,
                    static_cast<float>(scene->backgroundSize.width * 0.35));
    up(at(0.35, 0.8));
    EXPECT_FALSE(scene->isStirring);
    // The touch that just ended cleared the mark, so this press off the fork starts no stirring
    // and the count stays at 5, although the move ends inside the band.
    down(at(0.6, 0.8));
    move(at(0.3, 0.8));
    EXPECT_EQ(scene->stirCount, 5);
}
