// The end-of-game scene: the default kitchen when nothing was chosen, the chosen pieces
// and both utensils, each dish on the table (and none for a dish never chosen), the
// automatic photo once per visit with frame and celebration, and next back to the choice.
#include "ads/PelkoAdServiceX.h"
#include "catalogue/Candy.h"
#include "catalogue/Fruit.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "screens/EndGameScene.h"
#include "screens/GamesSelection.h"
#include "screens_Fixture.h"

namespace {

// Placements are float coordinates checked against double fractions, so they are compared within a
// hundredth of a unit. Z orders and the toppings' points have to match exactly and are compared
// without it.
constexpr float kTolerance = 0.01f;

class EndGameTest : public ScreensTest {
protected:
    // The direct children of `parent` that show `picture`.
    std::vector<engine::Sprite*> showing(engine::Node* parent, const std::string& picture) {
        // The search looks at direct children only, so a nested picture, such as the juice inside
        // its glass, is found by passing its own parent. Matches keep the order of the children,
        // and the result is empty when nothing matches.
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : parent->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // The folder is added here, so callers pass the path below "Images/". The null test
            // must come first, because menus and other nodes that are not sprites fail the cast.
            if (sprite && pictureOf(sprite) == "Images/" + picture) found.push_back(sprite);
        }
        return found;
    }
    engine::Sprite* only(engine::Node* parent, const std::string& picture) {
        auto found = showing(parent, picture);
        // A missing or repeated picture is recorded as a failure but does not stop the test. The
        // result is null only when nothing was found, so callers that go on to use the sprite
        // guard it with ASSERT_TRUE.
        EXPECT_EQ(found.size(), 1u) << picture;
        return found.empty() ? nullptr : found[0];
    }
    // Direct sprite children of `parent` other than the chrome's and navigation's menus.
    static std::size_t spriteCount(engine::Node* parent) {
        std::size_t count = 0;
        for (engine::Node* child : parent->children()) {
            if (dynamic_cast<engine::Sprite*>(child)) ++count;
        }
        return count;
    }
};

TEST_F(EndGameTest, NothingChosenDrawsTheDefaultKitchenTheTableAndNoDish) {
    EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);
    ASSERT_TRUE(end);
    const engine::Size bg = end->backgroundSize;
    // Places are fractions of the background's size, so the table does not depend on the picture's
    // resolution: on a background 1000 wide, the cupboard's 0.5 means x = 500.
    const struct {
        const char* picture;
        double x;
        double y;
        int z;
    } pieces[] = {
        {"Grid/Cupboards/cupboard_default.png", 0.5, 0.27, 2},
        {"Grid/Frame/frame_default.png", 0.155, 0.76, 5},
        {"Grid/Oven/oven_default.png", 0.583, 0.35, 6},
        {"Grid/Windows/window_default.png", 0.32, 0.7, 3},
    };
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece.picture);
        engine::Sprite* sprite = only(end->background, piece.picture);
        // A missing piece ends the whole test here, and the trace above says which one it was.
        ASSERT_TRUE(sprite);
        EXPECT_NEAR(sprite->position().x, bg.width * piece.x, kTolerance);
        EXPECT_NEAR(sprite->position().y, bg.height * piece.y, kTolerance);
        EXPECT_EQ(sprite->zOrder(), piece.z);
    }
    engine::Sprite* wallpaper = only(end->background, "Grid/Wallpapers/wallpaper_default.png");
    ASSERT_TRUE(wallpaper);
    // A negative order puts the wallpaper behind the four pieces, which run from 2 to 6, while the
    // table at 7 stands in front of them.
    EXPECT_EQ(wallpaper->zOrder(), -1);
    EXPECT_NEAR(wallpaper->boundingBox().origin.y + wallpaper->boundingBox().size.height, bg.height,
                kTolerance);  // its top edge on the background's
    engine::Sprite* table = only(end->background, "10_EndGameScene/table.png");
    ASSERT_TRUE(table);
    EXPECT_NEAR(table->boundingBox().origin.y, 0, kTolerance);
    EXPECT_EQ(table->zOrder(), 7);
    // A cake would be a child of the table, not of the background, so the sprite count below would
    // miss it. This line covers that case.
    EXPECT_EQ(table->childrenCount(), 0u);
    // Six pieces and nothing else: no utensil and no dish.
    EXPECT_EQ(spriteCount(end->background), 6u);
    // The fixture's reset left this at 0, so the 4 can only come from running the scene.
    EXPECT_EQ(GameManager::sharedGameManager()->currentScene, 4);
    EXPECT_TRUE(end->nextButton->isVisible());
    EXPECT_FALSE(end->backButton->isVisible());
    EXPECT_EQ(screenViews(), (std::vector<std::string>{"End Game"}));
}

TEST_F(EndGameTest, ChosenPiecesAndTwoUtensilsSideBySide) {
    GameManager* game = GameManager::sharedGameManager();
    Player* player = game->player.get();
    // Only the cupboard and the window are chosen among the kitchen pieces. The choices have to be
    // in the player before the scene runs, because the sprites are checked right after it without
    // advancing time.
    player->selectedCupboard = game->cupboardData->at<Cupboard>(1);
    player->selectedWindow = game->windowsData->at<Window>(1);
    player->selectedUtencil1 = game->utencilsData->at<Utencil>(0);
    player->selectedUtencil2 = game->utencilsData->at<Utencil>(1);
    EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);

    EXPECT_TRUE(only(end->background, player->selectedCupboard->getInGameImageName()->text()));
    EXPECT_TRUE(only(end->background, player->selectedWindow->getInGameImageName()->text()));
    // The default has to be replaced, not merely covered by the chosen cupboard.
    EXPECT_TRUE(showing(end->background, "Grid/Cupboards/cupboard_default.png").empty());
    engine::Sprite* first =
        only(end->background, player->selectedUtencil1->getInGameImageName()->text());
    engine::Sprite* second =
        only(end->background, player->selectedUtencil2->getInGameImageName()->text());
    ASSERT_TRUE(first && second);
    // Only the first utensil has a place of its own; the second is set off from it by 85% of the
    // first one's width. On a background 1000 wide with a first utensil 100 wide, they stand at x
    // = 270 and x = 355.
    EXPECT_NEAR(first->position().x, end->backgroundSize.width * 0.27, kTolerance);
    EXPECT_NEAR(second->position().x, first->position().x + first->contentSize().width * 0.85,
                kTolerance);
    EXPECT_EQ(second->position().y, first->position().y);
    EXPECT_EQ(first->zOrder(), 4);
    EXPECT_EQ(second->zOrder(), 4);
}

TEST_F(EndGameTest, EachDishStandsOnTheTable) {
    GameManager* game = GameManager::sharedGameManager();
    Player* player = game->player.get();
    {
        SCOPED_TRACE("juice in the default glass");
        // This number alone decides which dish is drawn. It is what the selection's cards record:
        // 1 for juice, 2 for noodles, 3 for cake. With no glass chosen, the default one is
        // expected.
        game->selectedGame = 1;
        EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);
        engine::Sprite* glass = only(end->background, "7_JuicePouringScene/default.png");
        ASSERT_TRUE(glass);
        EXPECT_EQ(glass->zOrder(), 7);
        // The juice is a child of the glass, so its place is a fraction of the glass's width and
        // not of the background's.
        engine::Sprite* juice = only(glass, "7_JuicePouringScene/juice.png");
        ASSERT_TRUE(juice);
        EXPECT_NEAR(juice->position().x, glass->contentSize().width * 0.62, kTolerance);
    }
    {
        SCOPED_TRACE("noodles in a chosen bowl: back, noodles, front");
        // The reset also sets selectedGame to 0, so it has to come before the dish and the bowl
        // are set.
        resetGame();
        game->selectedGame = 2;
        player->selectedBowl = game->bowlsData->at<Bowl>(0);
        EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);
        const Bowl* bowl = player->selectedBowl;
        std::vector<std::string> dishOrder;
        for (engine::Node* child : end->background->children()) {
            // The table and the three parts of the dish share order 7, so the number cannot tell
            // back from front. The test therefore compares the sequence in which they stand among
            // the children.
            if (child->zOrder() == 7) {
                dishOrder.push_back(pictureOf(dynamic_cast<engine::Sprite*>(child)));
            }
        }
        const std::vector<std::string> expected = {
            "Images/10_EndGameScene/table.png", "Images/" + bowl->getBowlBackImageName()->text(),
            "Images/9_NoodlesBowlScene/bowl_noodles.png",
            "Images/" + bowl->getBowlInGameImageName()->text()};
        EXPECT_EQ(dishOrder, expected);
        engine::Sprite* back = only(end->background, bowl->getBowlBackImageName()->text());
        ASSERT_TRUE(back);
        // A chosen bowl stands slightly lower than the default one checked below: on a background
        // 1000 high, 243 against 258. The gap is far wider than the tolerance, so a mix-up of the
        // two fails.
        EXPECT_NEAR(back->position().y, end->backgroundSize.height * 0.243, kTolerance);
    }
    {
        SCOPED_TRACE("noodles in the default bowl");
        // Without this reset the bowl chosen in the block above would still be selected, and the
        // default would not be drawn.
        resetGame();
        game->selectedGame = 2;
        EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);
        engine::Sprite* back = only(end->background, "9_NoodlesBowlScene/bowl_default_back.png");
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->position().y, end->backgroundSize.height * 0.258, kTolerance);
        EXPECT_TRUE(only(end->background, "9_NoodlesBowlScene/bowl_default.png"));
    }
}

TEST_F(EndGameTest, CakeCarriesTheToppingsWherePlacedAndOnlyTheThreeWithoutAny) {
    GameManager* game = GameManager::sharedGameManager();
    Player* player = game->player.get();
    for (bool decorated : {false, true}) {
        SCOPED_TRACE(decorated ? "two toppings" : "no toppings");
        // Both passes use the same shared player, so the reset empties the placed fruits and
        // candies before each one.
        resetGame();
        game->selectedGame = 3;
        // Records of their own, so the catalogue's tray places stay as they are.
        const Fruit* shippedFruit = game->fruitsData->at<Fruit>(0);
        const Candy* shippedCandy = game->candiesData->at<Candy>(0);
        // The copies take the name, category and base name of the shipped records and differ in
        // their point. The point is what the last checks look for on the tray.
        Fruit* fruitRecord =
            Fruit::create(shippedFruit->getItemName()->text(), shippedFruit->getCategory()->text(),
                          shippedFruit->getBaseName()->text(), {-120, 140});
        Candy* candyRecord =
            Candy::create(shippedCandy->getItemName()->text(), shippedCandy->getCategory()->text(),
                          shippedCandy->getBaseName()->text(), {-60, 150});
        if (decorated) {
            player->placedFruits->addObject(fruitRecord);
            player->placedCandies->addObject(candyRecord);
        }
        EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);
        engine::Sprite* table = only(end->background, "10_EndGameScene/table.png");
        ASSERT_TRUE(table);
        // The cake hangs on the table and its topping picture on the cake, whereas the tray is a
        // child of the background. Each lookup has to start from the right parent, since `only`
        // does not search deeper.
        engine::Sprite* cake = only(table, "5_CakeDecoration/cake.png");
        ASSERT_TRUE(cake);
        EXPECT_EQ(cake->zOrder(), 11);
        EXPECT_TRUE(only(cake, "5_CakeDecoration/cake_topping.png"));
        engine::Sprite* tray = only(end->background, "5_CakeDecoration/table_tran.png");
        ASSERT_TRUE(tray);
        EXPECT_EQ(tray->zOrder(), 13);
        if (!decorated) {
            // The tray is drawn even when nothing was placed; it just has to be empty.
            EXPECT_EQ(tray->childrenCount(), 0u);
            continue;
        }
        // The exact count catches a topping added twice or a stray child before the two are looked
        // up by picture.
        ASSERT_EQ(tray->childrenCount(), 2u);
        engine::Sprite* fruit = only(tray, fruitRecord->getInGameImageName()->text());
        engine::Sprite* candy = only(tray, candyRecord->getInGameImageName()->text());
        ASSERT_TRUE(fruit && candy);
        // The recorded point is used unchanged as the position within the tray, negative x
        // included, so the comparison is exact.
        EXPECT_EQ(fruit->position(), engine::Point(-120, 140));
        EXPECT_EQ(candy->position(), engine::Point(-60, 150));
    }
}

TEST_F(EndGameTest, ThePhotoTakesItselfOnceASecondInAndTheCameraAddsMore) {
    EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);
    // The steps add up to a timeline: no photo at 0.95 s, the shutter by 1.05 s, a whole frame but
    // no saved picture at 2.80 s, one picture by 3.30 s, and still one at 11.30 s.
    harness().advance(0.95);
    EXPECT_EQ(end->photoFrame, nullptr);
    EXPECT_EQ(timesPlayed("Sounds/camera_shutter.wav"), 0);
    harness().advance(0.1);
    ASSERT_TRUE(end->photoFrame);
    EXPECT_EQ(pictureOf(end->photoFrame), "Images/10_EndGameScene/frame.png");
    EXPECT_EQ(end->photoFrame->zOrder(), 50);
    EXPECT_EQ(timesPlayed("Sounds/celebration.wav"), 1);
    EXPECT_EQ(timesPlayed("Sounds/camera_shutter.wav"), 1);
    engine::ParticleSystem* stars = harness().findFirst<engine::ParticleSystem>(end);
    ASSERT_TRUE(stars);
    EXPECT_FLOAT_EQ(stars->duration(), 5);

    // The frame is whole before the flash has gone, so it is in the saved picture.
    harness().advance(1.75);
    EXPECT_EQ(end->photoFrame->opacity(), 255);
    EXPECT_FLOAT_EQ(end->photoFrame->scaleX(), 1);
    EXPECT_TRUE(callsOf("saveScreenshotToGallery").empty());
    harness().advance(0.5);
    EXPECT_EQ(callsOf("saveScreenshotToGallery").size(), 1u);
    harness().advance(8);
    EXPECT_EQ(callsOf("saveScreenshotToGallery").size(), 1u);

    // The old pointer is kept only for comparison: a camera press has to put up a new frame
    // instead of reusing the first.
    engine::Sprite* firstFrame = end->photoFrame;
    harness().tapNode(end->cameraButton);
    EXPECT_NE(end->photoFrame, firstFrame);
    EXPECT_EQ(timesPlayed("Sounds/celebration.wav"), 2);
    // A picture is saved about 2.2 s after its photo starts, so 2.3 s is just enough for the
    // second.
    harness().advance(2.3);
    EXPECT_EQ(callsOf("saveScreenshotToGallery").size(), 2u);
    // The automatic photo reports a share just as the camera button does, hence two equal events.
    EXPECT_EQ(analyticsEvents(), (std::vector<Event>{{"Engagement", "Share", "Picture"},
                                                     {"Engagement", "Share", "Picture"}}));
}

// The host methods of the photo and of the end interstitial (Chartboost with the built-in
// lists), in the order the game called them.
std::vector<std::string> photoAndAdTrail(const std::vector<jvmhost::RecordedCall>& calls) {
    std::vector<std::string> trail;
    for (const auto& call : calls) {
        // Analytics and other host calls drop out here, while order and repeats are kept, so the
        // trail shows whether an ad came before or after each save.
        if (call.method == "saveScreenshotToGallery" || call.method == "showInterstitial") {
            trail.push_back(call.method);
        }
    }
    return trail;
}

TEST_F(EndGameTest, TheEndInterstitialFollowsTheAutomaticPhotoEvenAfterAnEarlyCameraPress) {
    const struct {
        const char* name;
        double cameraPressSeconds;  // negative: no press
        std::vector<std::string> trail;
    } cases[] = {
        {"no press", -1, {"saveScreenshotToGallery", "showInterstitial"}},
        {"a press before the automatic photo",
         0.4,
         {"saveScreenshotToGallery", "saveScreenshotToGallery", "showInterstitial"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The service is initialised before the host's record is cleared, so calls made by that
        // step do not count and each case starts with an empty record.
        PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_Initialize();
        host().reset();
        EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);
        EXPECT_TRUE(callsOf("showInterstitial").empty()) << "nothing as the scene opens";
        if (c.cameraPressSeconds >= 0) {
            harness().advance(c.cameraPressSeconds);
            harness().tapNode(end->cameraButton);
        }
        // The automatic photo is saved 3.2 s in; the ad comes on the next frame.
        harness().advanceUntil([this] { return !callsOf("showInterstitial").empty(); }, 5);
        // A press at 0.4 s saves its picture at about 2.6 s, before the automatic one at 3.2 s.
        // The wait stops at the first ad, so an ad tied to the earlier save would leave a trail
        // with one save instead of two.
        EXPECT_EQ(photoAndAdTrail(host().calls()), c.trail);
        harness().advance(3);
        EXPECT_EQ(callsOf("showInterstitial").size(), 1u) << "once per visit";
    }
}

TEST_F(EndGameTest, NextWaitsForTheAutomaticPhotoThenSlidesInTheSelection) {
    EndGameScene* end = run<EndGameScene>(&EndGameScene::scene);
    // Pressed at once, and again just before the photo: the child stays for the photo.
    harness().tapNode(end->nextButton);
    EXPECT_FALSE(transition()) << "next left before the reward photo was saved";
    // Waiting for the save itself, with 5 s as the limit, keeps this test independent of the exact
    // moment of the photo.
    harness().advanceUntil([this] { return !callsOf("saveScreenshotToGallery").empty(); }, 5);
    // The early press is dropped, not remembered: the save alone does not leave the scene, and a
    // fresh press is needed.
    EXPECT_FALSE(transition());
    harness().advance(0.1);
    harness().tapNode(end->nextButton);
    // The cast gives null both when no transition is running and when it is of another kind, so
    // one assertion covers both.
    auto* moveIn = dynamic_cast<engine::TransitionMoveInR*>(transition());
    ASSERT_TRUE(moveIn);
    EXPECT_DOUBLE_EQ(moveIn->duration(), 0.5);
    EXPECT_TRUE(layerOf<GamesSelection>(moveIn));
}

}  // namespace
