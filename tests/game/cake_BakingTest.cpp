// The baking scene's drag: the dome and the arrow's tip inside the grab box, picking the bowl up,
// losing and finding it again, floating home, the drop decided by unscaled rectangles, the cake
// rising and the decoration sliding in about 6.5 s after the drop; the dropping touch's lost end;
// back while the cake rises.
#include "cake_Fixture.h"
#include "cooking/BakingScene.h"
#include "cooking/CakeDecoration.h"
#include "cooking/CakeMaker.h"

namespace {

class BakingTest : public CakeChainTest {
protected:
    // The scene after the bowl has slid in and the step is armed.
    BakingScene* start() {
        BakingScene* scene = run<BakingScene>(&BakingScene::scene);
        harness().advance(1.05);
        return scene;
    }
    engine::Point world(BakingScene* scene, engine::Point inBackground) const {
        return scene->background->convertToWorldSpace(inBackground);
    }
    engine::Point home(BakingScene* scene) const {
        return {scene->backgroundSize.width * 0.315f, scene->backgroundSize.height * 0.1f};
    }
    // Moves the finger in small steps, one per frame, so it never leaves the bowl.
    void slide(BakingScene* scene, engine::Point from, engine::Point to, int steps = 30) {
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / steps;
            harness().touchMove(harness().toWindow(world(scene, from + (to - from) * f)));
            harness().step();
        }
    }
    // The bowl's centre such that its unscaled rectangle lies `gap` points left of the oven's.
    engine::Point leftOfOven(BakingScene* scene, float gap) const {
        const engine::Rect oven = scene->getRectForSprite(scene->oven);
        return {oven.minX() - scene->cakeBowl->contentSize().width * 0.5f - gap, oven.midY()};
    }
    static void expectAt(BakingScene* scene, engine::Point expected) {
        EXPECT_NEAR(scene->cakeBowl->position().x, expected.x, 0.01f);
        EXPECT_NEAR(scene->cakeBowl->position().y, expected.y, 0.01f);
    }
    void drop(BakingScene* scene) {
        const engine::Point from = scene->cakeBowl->position();
        harness().touchDown(harness().toWindow(world(scene, from)));
        harness().step();
        slide(scene, from, leftOfOven(scene, -5));
    }
};

TEST_F(BakingTest, TheBowlSlidesInAndCanBeGrabbedBeforeTheFirstSecond) {
    BakingScene* scene = run<BakingScene>(&BakingScene::scene);
    EXPECT_EQ(screenViews(), std::vector<std::string>{" Oven Scene  "});
    EXPECT_TRUE(scene->isTouchEnabled());
    harness().advance(0.35);
    const engine::Point sliding = scene->cakeBowl->position();
    EXPECT_LT(sliding.x, home(scene).x);
    harness().touchDown(harness().toWindow(world(scene, sliding)));
    harness().step();
    EXPECT_TRUE(scene->isDragging);
    harness().advance(0.5);
    EXPECT_NEAR(scene->cakeBowl->position().x, sliding.x, 0.01f);  // the slide was stopped
}

// What is drawn is what takes the touch: the dome above the rim and the spot right under
// the hint arrow's tip (40 points below its position, at the low point of its bob) lie in
// the bowl's box, so a finger there grabs it.
TEST_F(BakingTest, TheDomeAndTheSpotUnderTheArrowsTipGrabTheBowl) {
    BakingScene* scene = start();
    ASSERT_NE(scene->pointingArrow, nullptr);
    const engine::Rect grab = scene->cakeBowl->boundingBox();
    const engine::Point domeTop = scene->background->convertToNodeSpace(
        scene->risingCake->convertToWorldSpace({scene->risingCake->contentSize().width * 0.5f,
                                                scene->risingCake->contentSize().height}));
    EXPECT_LE(domeTop.y, grab.maxY()) << "the dome's canvas reaches above the grab box";
    const engine::Point arrow = scene->pointingArrow->position();
    const engine::Point underTip(arrow.x, arrow.y - 40 - 2);
    EXPECT_TRUE(grab.containsPoint(underTip));
    harness().touchDown(harness().toWindow(world(scene, underTip)));
    harness().step();
    EXPECT_TRUE(scene->isDragging);
}

TEST_F(BakingTest, AFingerThatLeavesTheBowlLeavesItBehindUntilItComesBackOverIt) {
    BakingScene* scene = start();
    const engine::Point at = scene->cakeBowl->position();
    harness().touchDown(harness().toWindow(world(scene, at)));
    harness().step();
    const engine::Point faraway = at + engine::Point(0, scene->backgroundSize.height * 0.6f);
    harness().touchMove(harness().toWindow(world(scene, faraway)));
    harness().step();
    expectAt(scene, at);
    const engine::Point back = at + engine::Point(10, 5);
    harness().touchMove(harness().toWindow(world(scene, back)));
    harness().step();
    expectAt(scene, back);
}

TEST_F(BakingTest, ReleasedAwayFromTheOvenItFloatsHomeAndCanBeCaughtInFlight) {
    BakingScene* scene = start();
    const engine::Point at = scene->cakeBowl->position();
    const engine::Point up = at + engine::Point(0, 150);
    harness().touchDown(harness().toWindow(world(scene, at)));
    harness().step();
    slide(scene, at, up);
    harness().touchUp(harness().toWindow(world(scene, up)));
    EXPECT_FALSE(scene->isDragging);
    EXPECT_FALSE(scene->isInOven);
    harness().advance(0.75);
    const engine::Point flying = scene->cakeBowl->position();
    EXPECT_GT(flying.y, at.y + 1);
    EXPECT_LT(flying.y, up.y - 1);
    harness().touchDown(harness().toWindow(world(scene, flying)));
    harness().step();
    harness().advance(1.0);
    EXPECT_NEAR(scene->cakeBowl->position().y, flying.y, 0.01f);
    harness().touchUp(harness().toWindow(world(scene, flying)));
    harness().advance(1.6);
    EXPECT_NEAR(scene->cakeBowl->position().x, home(scene).x, 0.01f);
    EXPECT_NEAR(scene->cakeBowl->position().y, home(scene).y, 0.01f);
}

TEST_F(BakingTest, ContactIsDecidedByUnscaledRectanglesAndAnEdgeTouchCounts) {
    BakingScene* scene = start();
    const engine::Point at = scene->cakeBowl->position();
    harness().touchDown(harness().toWindow(world(scene, at)));
    harness().step();
    // Grown to twice its size the bowl's picture would reach into the oven; its rectangle does not.
    scene->cakeBowl->setScale(2.0f);
    slide(scene, at, leftOfOven(scene, 2));
    EXPECT_FALSE(scene->isInOven);
    EXPECT_EQ(timesPlayed("Sounds/oven_start.wav"), 0);
    slide(scene, leftOfOven(scene, 2), leftOfOven(scene, 0), 2);
    EXPECT_TRUE(scene->isInOven);
    EXPECT_EQ(timesPlayed("Sounds/oven_start.wav"), 1);
    EXPECT_FALSE(scene->isTouchEnabled());
}

TEST_F(BakingTest, TheCakeRisesAndTheDecorationSlidesInAbout6Point5SecondsAfterTheDrop) {
    BakingScene* scene = start();
    drop(scene);
    ASSERT_TRUE(scene->isInOven);
    harness().advance(1.05);
    EXPECT_GT(scene->risingCake->scaleY(), 1.0f);  // first tick when the bowl reaches the oven
    EXPECT_FALSE(scene->pointingArrow->isVisible());
    EXPECT_NEAR(scene->cakeBowl->position().x, scene->backgroundSize.width * 0.67f, 0.01f);
    EXPECT_NEAR(scene->cakeBowl->position().y, scene->backgroundSize.height * 0.4f, 0.01f);
    harness().advance(2.0);
    EXPECT_FALSE(scene->isTouchEnabled());
    harness().advance(1.0);  // 4 s after the drop
    EXPECT_TRUE(scene->isTouchEnabled());
    harness().advance(2.1);  // 6.2 s
    EXPECT_EQ(shownLayer<CakeDecoration>(), nullptr);
    harness().advance(0.6);  // 6.8 s
    EXPECT_NE(shownLayer<CakeDecoration>(), nullptr);
    EXPECT_GT(scene->risingCake->scaleY(), 1.25f);
    EXPECT_LT(scene->risingCake->scaleY(), 1.26f);
}

TEST_F(BakingTest, TheDroppingTouchsEndIsLostAndAGrabAfterTheBakingDropsTheBowlAgain) {
    BakingScene* scene = start();
    drop(scene);
    harness().touchUp(harness().toWindow(world(scene, scene->cakeBowl->position())));
    harness().advance(4.1);
    ASSERT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->isDragging);  // the end of the dropping touch never came

    // Touched and released in the oven: it stays where the finger left it, not going home.
    const engine::Point touched = scene->cakeBowl->position() + engine::Point(10, 5);
    harness().tapAt(world(scene, touched));
    EXPECT_FALSE(scene->isDragging);
    harness().advance(1.0);
    expectAt(scene, touched);

    // Moved while it still meets the oven: the oven sound and the drop sequence again.
    harness().touchDown(harness().toWindow(world(scene, touched)));
    harness().step();
    slide(scene, touched, touched + engine::Point(4, 0), 2);
    EXPECT_EQ(timesPlayed("Sounds/oven_start.wav"), 2);
    EXPECT_FALSE(scene->isTouchEnabled());
    harness().advance(0.6);  // about 5.9 s after the first drop
    EXPECT_EQ(shownLayer<CakeDecoration>(), nullptr);
    harness().advance(1.1);  // about 7.0 s
    EXPECT_NE(shownLayer<CakeDecoration>(), nullptr);
}

// Touch is on from the start, so the bowl can reach the oven before the first second has
// made its shadow and the hint arrow. The drop must not depend on them, and the start-up
// call-back must not arm the taken step again: as a child did it, a grab 0.73 s in, a
// nudge of 36 points into the oven, and a tap on the bowl 0.4 s after the grab.
TEST_F(BakingTest, ADropBeforeTheFirstSecondIsNeverArmedAgainAndTheCakeStillRises) {
    BakingScene* scene = run<BakingScene>(&BakingScene::scene);
    harness().advance(0.73);
    ASSERT_EQ(scene->pointingArrow, nullptr);
    const engine::Point from = scene->cakeBowl->position();
    harness().touchDown(harness().toWindow(world(scene, from)));
    harness().step();
    slide(scene, from, from + engine::Point(36, 0), 6);
    ASSERT_TRUE(scene->isInOven);
    harness().touchUp(harness().toWindow(world(scene, from + engine::Point(36, 0))));
    harness().advance(0.4 - 7.0 / 60);
    harness().tapAt(world(scene, scene->cakeBowl->position()));

    harness().advance(0.2);  // past the start-up call-back
    EXPECT_FALSE(scene->isTouchEnabled()) << "touch stays off until the bake is done";
    EXPECT_TRUE(scene->pointingArrow == nullptr || !harness().isShown(scene->pointingArrow))
        << "no arrow at the empty table";
    EXPECT_TRUE(scene->bowlShadow == nullptr || !harness().isShown(scene->bowlShadow))
        << "no shadow at the empty table";
    EXPECT_EQ(scene->waitingFor().kind, TouchTarget::Kind::None);
    harness().advance(1.5);
    EXPECT_GT(scene->risingCake->scaleY(), 1.0f);
    EXPECT_NEAR(scene->cakeBowl->position().x, scene->backgroundSize.width * 0.67f, 0.01f);
    harness().advance(6.0);
    EXPECT_NE(shownLayer<CakeDecoration>(), nullptr);
}

TEST_F(BakingTest, BackWhileTheCakeRisesLeavesForTheBatterSceneAndNothingOfTheOvenRuns) {
    BakingScene* scene = start();
    drop(scene);
    harness().advance(2.0);
    harness().pressBack();
    harness().advance(1.0);
    CakeMaker* batter = shownLayer<CakeMaker>();
    ASSERT_NE(batter, nullptr);
    harness().advance(10.0);
    EXPECT_EQ(shownLayer<CakeDecoration>(), nullptr);
    EXPECT_EQ(shownLayer<CakeMaker>(), batter);
    EXPECT_EQ(batter->step, CakeMaker::kMilkStep);  // it starts again from its first step
}

}  // namespace
