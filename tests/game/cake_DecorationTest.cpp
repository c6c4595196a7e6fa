// The cake decoration scene: the one chocolate pour and the next button it reveals, the
// fruit and candy drags (topmost first, stored once at their last place, the arrow hidden
// only by a fruit), drops beside the cake gliding back to the tray and left out of the end
// scene, the mark a tap on the bottle leaves on an item under it, the lists emptied and the
// tray rebuilt on a later visit, the end scene drawing the dropped items, and the prompt
// spoken once the scene has slid in.
#include "cake_Fixture.h"
#include "catalogue/Candy.h"
#include "catalogue/Fruit.h"
#include "cooking/BakingScene.h"
#include "cooking/CakeDecoration.h"
#include "engine/director/Transitions.h"
#include "engine/scene/ProgressTimer.h"
#include "screens/EndGameScene.h"

namespace {

// Shared helpers for the tests below. Item positions and drop points are in the tray's own space,
// so a touch goes from tray to world to window coordinates before it is sent. The scene is passed
// in rather than kept, because some tests open the decoration scene more than once and the item
// sprites belong to one visit.
class DecorationTest : public CakeChainTest {
protected:
    // Index i names the same fruit in the scene's sprite list and in fruitsData, which is what
    // lets a test move a sprite and then look up its record with fruitRecord(i).
    static engine::Sprite* fruitSprite(CakeDecoration* scene, std::size_t i) {
        return scene->fruitSprites->at<engine::Sprite>(i);
    }
    static engine::Sprite* candySprite(CakeDecoration* scene, std::size_t i) {
        return scene->candySprites->at<engine::Sprite>(i);
    }
    // The lists of placed items hang on the player, not on the scene, so they outlive a scene
    // change: the end scene can draw them and a later visit has to empty them.
    static Player& player() { return *GameManager::sharedGameManager()->player; }
    static Fruit* fruitRecord(std::size_t i) {
        return GameManager::sharedGameManager()->fruitsData->at<Fruit>(i);
    }
    engine::Point world(CakeDecoration* scene, engine::Point inTray) const {
        return scene->decorTray->convertToWorldSpace(inTray);
    }
    // Down at `from`, moves through `via` (all in the tray's space), up at the last.
    void dragInTray(CakeDecoration* scene, engine::Point from, std::vector<engine::Point> via) {
        // An empty `via` turns the drag into a plain tap: down and up at `from` with no move
        // between. Otherwise there is one move per point, and the finger lifts exactly where the
        // last move ended, so the release adds no travel of its own.
        harness().touchDown(harness().toWindow(world(scene, from)));
        harness().step();
        for (engine::Point at : via) {
            harness().touchMove(harness().toWindow(world(scene, at)));
            harness().step();
        }
        harness().touchUp(harness().toWindow(world(scene, via.empty() ? from : via.back())));
        harness().step();
    }
    // The tolerance leaves room for float rounding, since a point passes through several
    // coordinate conversions on its way to an item's position.
    static void expectNear(engine::Point actual, engine::Point expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }
    // The point at these fractions of the cake's picture, in the tray's space.
    static engine::Point onCake(CakeDecoration* scene, double xFraction, double yFraction) {
        // Fractions run from the lower left corner and may lie outside 0 to 1: x = -0.25 is a
        // quarter of the cake's width left of it, y = 2.0 one full cake height above its top. The
        // rectangle is in the space of the cake's parent, hence the way through world space into
        // the tray's.
        const engine::Rect cake = scene->getRectForSprite(scene->cake);
        const engine::Point inTable(static_cast<float>(cake.minX() + cake.size.width * xFraction),
                                    static_cast<float>(cake.minY() + cake.size.height * yFraction));
        return scene->decorTray->convertToNodeSpace(
            scene->cake->parent()->convertToWorldSpace(inTable));
    }
    // Tray places are kept as fractions of the tray's size. On a tray of 400 by 100, for example,
    // (0.5, 0.2) becomes the point (200, 20).
    static engine::Point trayPlace(CakeDecoration* scene, engine::Point fractions) {
        const engine::Size tray = scene->decorTray->contentSize();
        return {tray.width * fractions.x, tray.height * fractions.y};
    }
    // A spot of the tray where no fruit and no candy lies, in the tray's space.
    static engine::Point emptySpot(CakeDecoration* scene) {
        // Halfway across and four fifths up the tray. The spot is fixed, not searched for, so a
        // change to the tray layout can put an item on it; the loop below then reports that.
        engine::Point spot(scene->decorTray->contentSize().width * 0.5f,
                           scene->decorTray->contentSize().height * 0.8f);
        for (engine::Array* sprites : {scene->fruitSprites.get(), scene->candySprites.get()}) {
            for (std::size_t i = 0; i < sprites->count(); ++i) {
                // EXPECT and not ASSERT, because googletest's fatal assertions return without a
                // value and so cannot stand in a function that returns a point. After a failure
                // the spot is still returned and the test goes on.
                EXPECT_FALSE(
                    scene->getRectForSprite(sprites->at<engine::Sprite>(i)).containsPoint(spot))
                    << "pick another empty spot";
            }
        }
        return spot;
    }
};

TEST_F(DecorationTest, TheChocolatePoursOnceThenTheNextButtonSwaysAndLeadsToTheEndScene) {
    CakeDecoration* scene = run<CakeDecoration>(&CakeDecoration::scene);
    ASSERT_TRUE(scene);
    EXPECT_EQ(screenViews(), std::vector<std::string>{"Cake Decoration"});
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_FALSE(scene->nextButton->isVisible());
    EXPECT_TRUE(scene->pointingArrow->isVisible());
    harness().advance(1.05);

    tapOn(scene->chocolateBottle);
    EXPECT_TRUE(scene->isChocolatePoured);
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(scene->pointingArrow->isVisible());
    // The waits add up from the tap: the pour has begun by 1.75 s, the topping is full by 3.75 s
    // with the button still hidden, and by 4.8 s the button shows and touch is back. Changing one
    // wait shifts the later checks too.
    harness().advance(1.75);  // moved and tilted: the pour begins
    EXPECT_EQ(timesPlayed("Sounds/water_pouring.wav"), 1);
    harness().advance(2.0);
    EXPECT_FLOAT_EQ(scene->chocolateTopping->percentage(), 100.0f);
    EXPECT_FALSE(scene->nextButton->isVisible());
    harness().advance(1.05);  // 3 s after the tilt
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->pointingArrow->isVisible());
    EXPECT_TRUE(scene->nextButton->isVisible());
    EXPECT_GT(scene->nextButton->numberOfRunningActions(), 0u);
    harness().advance(2.0);
    // The bottle has to come back to its resting place, given as fractions of the background's
    // size, so the second tap below really lands on it.
    expectNear(scene->chocolateBottle->position(),
               {scene->backgroundSize.width * 0.61f, scene->backgroundSize.height * 0.36f});

    // A second tap on the bottle does nothing.
    tapOn(scene->chocolateBottle);
    // Pouring switches touch off, as checked after the first tap, so touch still being on, with no
    // action on the bottle, shows that no second pour began.
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(scene->chocolateBottle->numberOfRunningActions(), 0u);

    harness().tapNode(scene->nextButton);
    harness().advance(0.1);
    EXPECT_NE(shownLayer<EndGameScene>(), nullptr);
}

TEST_F(DecorationTest, FruitsAndCandiesArePickedTopmostFirstByTheirUnscaledRectangles) {
    CakeDecoration* scene = run<CakeDecoration>(&CakeDecoration::scene);
    // Two overlapping items of one kind: the later added one is taken.
    struct Case {
        const char* kind;
        engine::Array* sprites;
    } cases[] = {{"fruits", scene->fruitSprites.get()}, {"candies", scene->candySprites.get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The last two entries are compared because the later added sprite lies on top; a pick
        // that searched from the front of the list would take `below` instead.
        const std::size_t top = c.sprites->count() - 1;
        auto* below = c.sprites->at<engine::Sprite>(top - 1);
        auto* above = c.sprites->at<engine::Sprite>(top);
        const engine::Rect a = scene->getRectForSprite(below);
        const engine::Rect b = scene->getRectForSprite(above);
        // Without an overlap the point computed next would lie on neither item or on just one, and
        // the pick would prove nothing about order.
        ASSERT_TRUE(a.intersectsRect(b)) << "the two last items no longer overlap on the tray";
        // The middle of the shared area: on each axis, halfway between the larger minimum and the
        // smaller maximum. With spans 10 to 50 and 30 to 80 the shared part is 30 to 50 and the
        // point is 40.
        const engine::Point overlap(
            (std::max(a.minX(), b.minX()) + std::min(a.maxX(), b.maxX())) / 2,
            (std::max(a.minY(), b.minY()) + std::min(a.maxY(), b.maxY())) / 2);
        // Scaling the lower one up changes nothing: the rectangles ignore scale.
        below->setScale(3.0f);
        const engine::Point belowAt = below->position();
        const engine::Point to = overlap + engine::Point(30, 40);
        harness().touchDown(harness().toWindow(world(scene, overlap)));
        harness().step();
        const bool fruits = c.sprites == scene->fruitSprites.get();
        // Read while the finger is still down, since the end of a touch sets the index back to -1.
        EXPECT_EQ(fruits ? scene->draggedFruitIndex : scene->draggedCandyIndex,
                  static_cast<int>(top));
        harness().touchMove(harness().toWindow(world(scene, to)));
        harness().step();
        harness().touchUp(harness().toWindow(world(scene, to)));
        // The sprite's position goes to the finger itself; the distance between the grab point and
        // the sprite's position is not kept. No time is advanced after the release, so a glide
        // back to the tray cannot yet have moved it.
        expectNear(above->position(), to);
        EXPECT_EQ(below->position(), belowAt);
    }
}

TEST_F(DecorationTest, AnItemMovedSeveralTimesIsStoredOnceAtItsLastPlaceAndATapStoresNothing) {
    CakeDecoration* scene = run<CakeDecoration>(&CakeDecoration::scene);
    const std::size_t last = scene->fruitSprites->count() - 1;
    engine::Sprite* fruit = fruitSprite(scene, last);
    const engine::Point firstDrop = onCake(scene, 0.3, 0.4);
    const engine::Point lastDrop = onCake(scene, 0.7, 0.6);
    // Two drags of two moves each touch the same fruit four times, yet one entry may result. The
    // second drag starts at firstDrop because that is where the first one left the fruit.
    dragInTray(scene, fruit->position(), {firstDrop + engine::Point(-20, 10), firstDrop});
    dragInTray(scene, firstDrop, {lastDrop + engine::Point(-10, 10), lastDrop});
    ASSERT_EQ(player().placedFruits->count(), 1u);
    // The list holds the very record from fruitsData, compared by pointer, so the drop position
    // read from the record below is the one that the list's entry carries.
    EXPECT_EQ(player().placedFruits->objectAtIndex(0), fruitRecord(last));
    expectNear(fruitRecord(last)->getPosition(), lastDrop);
    expectNear(fruit->position(), lastDrop);

    // A candy only tapped is not stored.
    engine::Sprite* candy = candySprite(scene, scene->candySprites->count() - 1);
    dragInTray(scene, candy->position(), {});
    EXPECT_EQ(player().placedCandies->count(), 0u);
    EXPECT_FALSE(scene->isDraggingCandy);
    // -1 stands for no item being dragged; 0 could not, as it is the index of the first candy.
    EXPECT_EQ(scene->draggedCandyIndex, -1);
}

TEST_F(DecorationTest, MovingACandyKeepsTheArrowAndMovingAFruitMakesItTransparentForTheVisit) {
    CakeDecoration* scene = run<CakeDecoration>(&CakeDecoration::scene);
    engine::Sprite* candy = candySprite(scene, 0);
    dragInTray(scene, candy->position(), {candy->position() + engine::Point(-100, 60)});
    // Both are checked because a fruit hides the arrow through its opacity: visibility alone would
    // not tell the two cases apart.
    EXPECT_EQ(scene->pointingArrow->opacity(), 255);
    EXPECT_GT(scene->pointingArrow->numberOfRunningActions(), 0u);
    engine::Sprite* fruit = fruitSprite(scene, 0);
    dragInTray(scene, fruit->position(), {fruit->position() + engine::Point(-100, 60)});
    EXPECT_EQ(scene->pointingArrow->opacity(), 0);
    // After the chocolate the arrow is shown at the tray, still transparent.
    harness().advance(1.05);
    tapOn(scene->chocolateBottle);
    harness().advance(5.0);
    // Visibility and opacity are separate here. The end of the pour makes the arrow visible again
    // but does not restore its opacity, so nothing is drawn although isVisible() is true.
    EXPECT_TRUE(scene->pointingArrow->isVisible());
    EXPECT_EQ(scene->pointingArrow->opacity(), 0);
}

TEST_F(DecorationTest, AnItemUnderTheBottleTapStaysMarkedAndALaterTouchAwayFromItDragsIt) {
    CakeDecoration* scene = run<CakeDecoration>(&CakeDecoration::scene);
    harness().advance(1.05);
    // Put a fruit onto the bottle first.
    const std::size_t top = scene->fruitSprites->count() - 1;
    engine::Sprite* fruit = fruitSprite(scene, top);
    // The bottle's position is in the background's space and the fruit's in the tray's, so the
    // point is converted through world space before it is given to the fruit.
    const engine::Point onBottle = scene->decorTray->convertToNodeSpace(
        scene->background->convertToWorldSpace(scene->chocolateBottle->position()));
    // A drop there would glide back to the tray: the fruit is put there as the tray
    // places it.
    fruit->setPosition(onBottle);

    // The tap pours and marks the fruit; touch goes off before the finger lifts.
    harness().tapAt(world(scene, onBottle));
    ASSERT_TRUE(scene->isChocolatePoured);
    // One touch-down does both jobs: it starts the pour and marks the fruit under the finger. The
    // pour turns touch off, so the release that would clear the mark does not reach the scene.
    EXPECT_TRUE(scene->isDraggingFruit);
    EXPECT_EQ(scene->draggedFruitIndex, static_cast<int>(top));
    harness().advance(5.0);
    ASSERT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->isDraggingFruit);  // the end of that touch was never seen

    // No item lies at this spot, so the new touch-down picks nothing. If the fruit follows the
    // finger, it does so purely because of the mark left from the bottle tap.
    const engine::Point away = emptySpot(scene);
    harness().touchDown(harness().toWindow(world(scene, away)));
    harness().step();
    harness().touchMove(harness().toWindow(world(scene, away + engine::Point(5, 5))));
    harness().step();
    expectNear(fruit->position(), away + engine::Point(5, 5));
    // The finger is still down here, so an item enters the list on a move and not on the release.
    // This is also why an item merely tapped is never stored.
    EXPECT_EQ(player().placedFruits->count(), 1u);
    harness().touchUp(harness().toWindow(world(scene, away + engine::Point(5, 5))));
    EXPECT_FALSE(scene->isDraggingFruit);
}

TEST_F(DecorationTest, ATouchTheSystemCancelsLeavesItsItemMarkedUntilALaterTouchEnds) {
    CakeDecoration* scene = run<CakeDecoration>(&CakeDecoration::scene);
    const std::size_t top = scene->candySprites->count() - 1;
    engine::Sprite* candy = candySprite(scene, top);
    harness().touchDown(harness().toWindow(world(scene, candy->position())));
    harness().step();
    // A cancelled touch ends without a touch-up, and the clearing is tied to the touch-up, so the
    // mark and the index both survive it.
    harness().touchCancel(harness().toWindow(world(scene, candy->position())));
    harness().step();
    EXPECT_TRUE(scene->isDraggingCandy);
    EXPECT_EQ(scene->draggedCandyIndex, static_cast<int>(top));

    const engine::Point away = emptySpot(scene);
    // The drag starts where no item lies, yet the candy marked earlier jumps to the finger on the
    // move and is dropped on the cake. The release of this second touch then clears the mark.
    dragInTray(scene, away, {onCake(scene, 0.5, 0.5)});
    expectNear(candy->position(), onCake(scene, 0.5, 0.5));
    EXPECT_FALSE(scene->isDraggingCandy);
    EXPECT_EQ(scene->draggedCandyIndex, -1);
}

TEST_F(DecorationTest,
       ALaterVisitStartsEveryItemOnTheTrayWithEmptyListsWhileTheEndSceneDrawsTheDrops) {
    CakeDecoration* first = run<CakeDecoration>(&CakeDecoration::scene);
    const engine::Size tray = first->decorTray->contentSize();
    // The fixed indices need at least two fruits and five candies in the data. Neither is the
    // first entry, so a mix-up of indices that falls back to 0 would show.
    engine::Sprite* fruit = fruitSprite(first, 1);
    engine::Sprite* candy = candySprite(first, 4);
    const engine::Point fruitDrop = onCake(first, 0.35, 0.5);
    const engine::Point candyDrop = onCake(first, 0.6, 0.7);
    dragInTray(first, fruit->position(), {fruitDrop});
    dragInTray(first, candy->position(), {candyDrop});
    ASSERT_EQ(player().placedFruits->count(), 1u);
    ASSERT_EQ(player().placedCandies->count(), 1u);

    // The end scene draws them at the drop points, in the tray's space.
    GameManager::sharedGameManager()->selectedGame = 3;  // the cake
    EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);
    ASSERT_TRUE(end);
    // Counts nodes by position over the whole scene. The expected 2 is one node for each drop; a
    // topping drawn twice would raise the count to 3.
    int drawnAtDrops = 0;
    harness().forEachNode(nullptr, [&](engine::Node* node) {
        const engine::Point at = node->position();
        for (const engine::Point drop : {fruitDrop, candyDrop}) {
            if (std::abs(at.x - drop.x) < 0.01f && std::abs(at.y - drop.y) < 0.01f) ++drawnAtDrops;
        }
    });
    EXPECT_EQ(drawnAtDrops, 2);

    // The lists were still full when the end scene drew from them, and the test does not clear
    // them itself. The emptying therefore belongs to the start of a new visit, not to leaving the
    // old one.
    CakeDecoration* again = run<CakeDecoration>(&CakeDecoration::scene);
    EXPECT_EQ(player().placedFruits->count(), 0u);
    EXPECT_EQ(player().placedCandies->count(), 0u);
    GameManager* game = GameManager::sharedGameManager();
    for (std::size_t i = 0; i < game->fruitsData->count(); ++i) {
        SCOPED_TRACE(i);
        // The expected place comes from the tray position, which a drop leaves alone, and not from
        // getPosition(), which the first visit's drop has changed.
        const engine::Point start = game->fruitsData->at<Fruit>(i)->getTrayPosition();
        expectNear(fruitSprite(again, i)->position(),
                   {tray.width * start.x, tray.height * start.y});
    }
    for (std::size_t i = 0; i < game->candiesData->count(); ++i) {
        SCOPED_TRACE(i);
        const engine::Point start = game->candiesData->at<Candy>(i)->getTrayPosition();
        expectNear(candySprite(again, i)->position(),
                   {tray.width * start.x, tray.height * start.y});
    }
}

// Where a fruit and a candy are dropped, in the tray's space.
using DropSpot = engine::Point (*)(CakeDecoration* scene);

TEST_F(DecorationTest, ToppingsDroppedOnTheCakeStayForTheEndSceneAndAnyOtherDropGoesBackToTheTray) {
    // The spots are functions and not fixed points because they depend on the sizes and places of
    // the cake and the tray, which are known only once each row's scene is running.
    const struct {
        const char* where;
        DropSpot spot;
        bool onCake;
    } cases[] = {
        {"the middle of the cake", [](CakeDecoration* s) { return onCake(s, 0.5, 0.5); }, true},
        {"near the cake's left edge", [](CakeDecoration* s) { return onCake(s, 0.05, 0.3); }, true},
        // Resting on it: the lower half of every topping is more than 4 points high.
        {"resting on the cake's top",
         [](CakeDecoration* s) { return onCake(s, 0.5, 1.0) + engine::Point(0, 4); }, true},
        {"left of the cake", [](CakeDecoration* s) { return onCake(s, -0.25, 0.5); }, false},
        {"right of the cake", [](CakeDecoration* s) { return onCake(s, 1.25, 0.5); }, false},
        {"above the cake", [](CakeDecoration* s) { return onCake(s, 0.5, 2.0); }, false},
        {"on the worktop",
         [](CakeDecoration* s) {
             return s->decorTray->convertToNodeSpace(
                 s->background->convertToWorldSpace({s->backgroundSize.width * 0.15f, 115}));
         },
         false},
        {"on the tray, away from its place", [](CakeDecoration* s) { return emptySpot(s); }, false},
    };
    GameManager* game = GameManager::sharedGameManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        game->player->placedFruits->removeAllObjects();
        game->player->placedCandies->removeAllObjects();
        CakeDecoration* scene = run<CakeDecoration>(&CakeDecoration::scene);
        ASSERT_TRUE(scene);
        harness().advance(1.05);
        // Forgets what the opening of the scene played, so the answers collected below come from
        // this row's two drops.
        forgetPlayed();
        const engine::Point drop = c.spot(scene);
        // The topmost of each kind, so the grab takes it.
        const std::size_t f = scene->fruitSprites->count() - 1;
        const std::size_t k = scene->candySprites->count() - 1;
        Fruit* fruit = fruitRecord(f);
        Candy* candy = game->candiesData->at<Candy>(k);
        dragInTray(scene, fruitSprite(scene, f)->position(), {drop + engine::Point(9, 9), drop});
        dragInTray(scene, candySprite(scene, k)->position(), {drop + engine::Point(9, 9), drop});
        harness().advance(1.0);  // any glide back is over

        EXPECT_EQ(game->player->placedFruits->containsObject(fruit), c.onCake);
        EXPECT_EQ(game->player->placedCandies->containsObject(candy), c.onCake);
        // The vector constructor takes a count and a value: no entry for a drop on the cake, one
        // entry for a miss.
        const std::vector<std::string> softAnswers(c.onCake ? 0 : 1, "Sounds/soft_no.wav");
        std::vector<std::string> heard;
        for (const std::string& answer : answers())
            if (answer == "Sounds/soft_no.wav") heard.push_back(answer);
        EXPECT_EQ(heard, softAnswers) << "one soft answer for the two misses within a second";
        if (c.onCake) {
            expectNear(fruitSprite(scene, f)->position(), drop);
            expectNear(candySprite(scene, k)->position(), drop);
            expectNear(fruit->getPosition(), drop);
        } else {
            expectNear(fruitSprite(scene, f)->position(),
                       trayPlace(scene, fruit->getTrayPosition()));
            expectNear(candySprite(scene, k)->position(),
                       trayPlace(scene, candy->getTrayPosition()));
            // After a miss the record holds its tray place as fractions of the tray, while after a
            // drop on the cake it holds a point in the tray's space. Code that reads getPosition()
            // has to know which of the two applies.
            expectNear(fruit->getPosition(), fruit->getTrayPosition());
            expectNear(candy->getPosition(), candy->getTrayPosition());
        }

        // The end scene (and so its photo) carries exactly the toppings left on the cake,
        // each over its own cake.
        game->selectedGame = 3;
        EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);
        ASSERT_TRUE(end);
        const engine::Sprite* endTray = nullptr;
        const engine::Sprite* endCake = nullptr;
        harness().forEachNode(nullptr, [&](engine::Node* node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            if (!sprite) return;
            // The two sprites are recognised by their picture, since the toppings hang under the
            // tray sprite while the area they must lie in comes from the cake sprite.
            if (pictureOf(sprite) == "Images/5_CakeDecoration/table_tran.png") endTray = sprite;
            if (pictureOf(sprite) == "Images/5_CakeDecoration/cake.png") endCake = sprite;
        });
        // Stops the test here if either sprite was not found, as both pointers are used without a
        // further check below.
        ASSERT_TRUE(endTray && endCake);
        // Two children are the one fruit and the one candy of this row; after a miss the tray must
        // be bare.
        ASSERT_EQ(endTray->childrenCount(), c.onCake ? 2u : 0u);
        for (const engine::Node* topping : endTray->children()) {
            expectNear(topping->position(), drop);
            // Over the cake's picture or resting on its top, as on the decoration's cake.
            engine::Rect cakeArea = end->getRectForSprite(endCake);
            // The area is raised by half the topping's height, so one whose lower half touches the
            // cake still counts. With the cake's top at 100 and a topping 12 high, centres up to
            // 106 pass, which covers the row dropped 4 above the top.
            cakeArea.size.height += topping->contentSize().height / 2;
            // The topping's position is in the tray's space and the cake's rectangle in that of
            // its parent, so the point is converted before the two are compared.
            const engine::Point onTable = endCake->parent()->convertToNodeSpace(
                endTray->convertToWorldSpace(topping->position()));
            EXPECT_TRUE(cakeArea.containsPoint(onTable)) << onTable.x << ", " << onTable.y;
        }
    }
}

TEST_F(DecorationTest, AToppingCaughtOnItsWayBackToTheTrayFollowsTheFingerAgain) {
    CakeDecoration* scene = run<CakeDecoration>(&CakeDecoration::scene);
    const std::size_t top = scene->fruitSprites->count() - 1;
    engine::Sprite* fruit = fruitSprite(scene, top);
    const engine::Point home = fruit->position();
    // Half a cake width to the left of the cake is a miss, which starts the glide home. The 0.1 s
    // that follows is meant to stop partway through it.
    dragInTray(scene, home, {onCake(scene, -0.5, 0.5)});
    harness().advance(0.1);
    const engine::Point caught = fruit->position();
    ASSERT_NE(caught, home) << "still on its way";
    const engine::Point drop = onCake(scene, 0.5, 0.5);
    dragInTray(scene, caught, {drop});
    // Long enough for the old glide to have finished. If catching the fruit did not stop that
    // movement, it would pull the fruit off the cake during this second.
    harness().advance(1.0);
    expectNear(fruit->position(), drop);
    EXPECT_TRUE(player().placedFruits->containsObject(fruitRecord(top)));
}

TEST_F(DecorationTest, BackDuringThePourLeavesForTheBakingSceneAndNothingOfThePourRuns) {
    CakeDecoration* scene = run<CakeDecoration>(&CakeDecoration::scene);
    harness().advance(1.05);
    tapOn(scene->chocolateBottle);
    // Two seconds after the tap lies between the start of the pour, by 1.75 s, and the reveal of
    // the next button, by 4.8 s, so back arrives with steps still to run.
    harness().advance(2.0);
    harness().pressBack();
    harness().advance(1.0);
    BakingScene* baking = shownLayer<BakingScene>();
    ASSERT_NE(baking, nullptr);
    const std::size_t effectsAfterLeaving = effects().size();
    // The clock now reaches 8 s after the tap, well past the end of a full pour. A step left
    // running would have shown itself by a sound or a scene change.
    harness().advance(5.0);
    EXPECT_EQ(shownLayer<BakingScene>(), baking);
    EXPECT_EQ(shownLayer<EndGameScene>(), nullptr);
    EXPECT_EQ(effects().size(), effectsAfterLeaving);
}

// Coming from the baking, the scene slides in for half a second: its prompt starts when the
// slide is over, not under it, and only once.
TEST_F(DecorationTest, ThePromptIsSpokenOnceTheSceneHasSlidIn) {
    const std::string prompt = "Sounds/cake/decorate_cake.wav";
    // The slide needs a running scene to replace, so the baking scene is opened first, as in play.
    run<BakingScene>(&BakingScene::scene);
    harness().director().replaceScene(
        engine::TransitionMoveInR::create(0.5, CakeDecoration::scene()));
    forgetPlayed();
    // 0.45 s is just inside the half-second slide and the next 0.1 s leads to 0.55 s, just past
    // it, so the two checks pin the prompt to the end of the slide.
    harness().advance(0.45);
    EXPECT_EQ(timesPlayed(prompt), 0) << "spoken during the slide-in";
    harness().advance(0.1);
    EXPECT_EQ(timesPlayed(prompt), 1);
    harness().advance(3.0);
    EXPECT_EQ(timesPlayed(prompt), 1);
}

}  // namespace
