// The kitchen decoration scene, driven by taps: the fresh kitchen and the cleared player
// record, the prompt a second in and after every quiet 6 s, each slot's picker, choice,
// bursts and cheer, the two utensil places, the category menu while a picker is open, the
// way on and back (coming back from the dish selection to the kitchen as it was left), the
// picker that nothing beneath hears, and the device back key closing it, else doing nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/director/Transitions.h"
#include "engine/platform/Arc4Random.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "kitchen/DecorationScene.h"
#include "kitchen_Fixture.h"
#include "screens/GamesSelection.h"
#include "screens/MainMenuScene.h"

namespace {

using engine::Point;
using Kind = engine::AudioEvent::Kind;

// Drives a running DecorationScene with simulated taps and clock steps, then reads the results
// back from its nodes, the player record, the recorded sounds and the analytics calls. Tests begin
// with openKitchen; openPickerOf builds on its menu, and choose builds on openPickerOf. The menu
// and the player come from the GameManager singleton, which outlives a single kitchen, so tests
// that loop over cases open a new kitchen per case to start from cleared choices. Node pointers
// are raw and belong to the current kitchen; a test that needs a node after its removal holds it
// in a RefPtr.
class KitchenTest : public kitchen_test::KitchenFixture {
protected:
    // A new kitchen as the only scene, on the design frame (W 1024, H 768).
    DecorationScene* openKitchen() {
        // The reset comes first so that a kitchen opened earlier in the same test is gone before
        // the frame size is set and the new scene runs.
        harness().director().reset();
        harness().director().setFrameSize({1024, 768});
        harness().runScene(DecorationScene::scene());
        auto* kitchen = dynamic_cast<DecorationScene*>(harness().runningScene()->children()[0]);
        // This has to be EXPECT: a fatal ASSERT returns without a value, which does not compile in
        // a function that returns a pointer. A failed cast is reported here and the caller
        // receives null.
        EXPECT_NE(kitchen, nullptr);
        return kitchen;
    }
    // Read afresh on each call, because a new kitchen puts its own menu here. The fixture sets the
    // pointer to null before a test, so a menu found here was put there by a scene.
    static engine::Menu* categoryMenu() { return GameManager::sharedGameManager()->currentMenu; }
    // The slot is the button's place among the menu's children: 0 cupboards, 1 frames, 2 ovens, 3
    // utensils, 4 wallpapers, 5 windows. The index is not checked, so it must stay within 0 to 5.
    static engine::MenuItem* categoryButton(int slot) {
        return dynamic_cast<engine::MenuItem*>(categoryMenu()->children()[slot]);
    }
    // Taps the slot's category button and lets the picker land.
    PopupLayer* openPickerOf(DecorationScene* kitchen, int slot) {
        harness().tapNode(categoryButton(slot));
        // Counted before the clock moves, so a picker still flying out would be counted too. A
        // caller that has just closed one with the cross must let it leave first; a picker closed
        // by a choice is already gone.
        const std::vector<PopupLayer*> open = pickers(kitchen);
        EXPECT_EQ(open.size(), 1u) << "slot " << slot;
        EXPECT_EQ(kitchen->pickerLayer, open.empty() ? nullptr : open.back());
        // The drop-in takes 3 s and a box tapped before the landing chooses nothing, so a shorter
        // wait here would make choose fail. These 3.1 s also count towards the quiet time before
        // the next prompt.
        harness().advance(3.1);
        return kitchen->pickerLayer;
    }
    // Opens the slot's picker and taps its box `index`.
    void choose(DecorationScene* kitchen, int slot, std::size_t index) {
        PopupLayer* picker = openPickerOf(kitchen, slot);
        harness().tapNode(picker->itemButtons->at<engine::MenuItem>(index));
    }
    std::vector<PopupLayer*> pickers(DecorationScene* kitchen) {
        return harness().findAll<PopupLayer>(kitchen);
    }
    // Searches below the background, where the bursts are added. Bursts from earlier choices are
    // still found after their duration has passed, so tests with several choices compare against
    // the count taken before.
    std::vector<engine::ParticleSystem*> bursts(DecorationScene* kitchen) {
        return harness().findAll<engine::ParticleSystem>(kitchen->background);
    }
    static Player* player() { return GameManager::sharedGameManager()->player.get(); }
    // A missing sprite or texture gives a marker text instead of a crash, so a failed search for a
    // file name prints something readable.
    static std::string imageOf(engine::Sprite* sprite) {
        return sprite && sprite->texture() ? sprite->texture()->sourcePath() : "<none>";
    }
};

TEST_F(KitchenTest, AFreshKitchenShowsTheDefaultsAndClearsEveryEarlierChoice) {
    GameManager* manager = GameManager::sharedGameManager();
    // The state set from here on differs from what a fresh kitchen must leave behind, for example
    // a scene number of 4 against the expected -1. Without it the checks below could pass on
    // values that were never touched.
    manager->showIconsBanner = false;
    manager->currentScene = 4;
    player()->selectedCupboard = manager->cupboardData->at<Cupboard>(1);
    player()->selectedUtencil1 = manager->utencilsData->at<Utencil>(1);
    player()->selectedUtencil2 = manager->utencilsData->at<Utencil>(2);
    player()->selectedGlass = manager->glassesData->at<Glass>(0);
    player()->selectedBowl = manager->bowlsData->at<Bowl>(0);
    player()->placedFruits->addObject(manager->fruitsData->objectAtIndex(0));
    player()->placedCandies->addObject(manager->candiesData->objectAtIndex(0));

    DecorationScene* kitchen = openKitchen();

    struct Piece {
        engine::Sprite* sprite;
        const char* image;
        Point position;
        int z;
    };
    // The wallpaper hangs from the top edge, so its centre depends on the picture's height: a
    // picture 500 high would be centred at 768 - 250 = 518.
    const float wallpaperHeight = kitchen->wallpaperSprite->contentSize().height;
    // The positions work out as fractions of the 1024 x 768 frame: the cupboard at 0.5 and 0.27,
    // the frame at 0.155 and 0.76, the oven at 0.583 and 0.35, the window at 0.32 and 0.7.
    const Piece pieces[] = {
        {kitchen->cupboardSprite, "cupboard_default.png", {512, 207.36f}, 2},
        {kitchen->frameSprite, "frame_default.png", {158.72f, 583.68f}, 5},
        {kitchen->ovenSprite, "oven_default.png", {596.992f, 268.8f}, 6},
        {kitchen->wallpaperSprite, "wallpaper_default.png", {512, 768 - wallpaperHeight / 2}, -1},
        {kitchen->windowSprite, "window_default.png", {327.68f, 537.6f}, 3},
    };
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.image);
        ASSERT_NE(piece.sprite, nullptr);
        EXPECT_FALSE(piece.sprite->texture()->isEmpty()) << "picture missing";
        EXPECT_NE(imageOf(piece.sprite).find(piece.image), std::string::npos)
            << imageOf(piece.sprite);
        EXPECT_EQ(piece.sprite->parent(), kitchen->background);
        EXPECT_NEAR(piece.sprite->position().x, piece.position.x, 0.01);
        EXPECT_NEAR(piece.sprite->position().y, piece.position.y, 0.01);
        EXPECT_EQ(piece.sprite->zOrder(), piece.z);
    }
    // A null pointer stands for an empty utensil place; unlike the five pieces above, utensils
    // have no default picture.
    EXPECT_EQ(kitchen->firstUtensilSprite, nullptr);
    EXPECT_EQ(kitchen->secondUtensilSprite, nullptr);
    EXPECT_EQ(kitchen->pickerLayer, nullptr);

    EXPECT_EQ(manager->currentScene, -1);
    EXPECT_TRUE(manager->showIconsBanner) << "the next scene must find the banner flag set";
    EXPECT_EQ(player()->selectedCupboard, nullptr);
    EXPECT_EQ(player()->selectedUtencil1, nullptr);
    EXPECT_EQ(player()->selectedUtencil2, nullptr);
    EXPECT_EQ(player()->selectedGlass, nullptr);
    EXPECT_EQ(player()->selectedBowl, nullptr);
    EXPECT_EQ(player()->placedFruits->count(), 0u);
    EXPECT_EQ(player()->placedCandies->count(), 0u);

    // The whole list is compared, so a second analytics call while the kitchen opens would fail as
    // well.
    EXPECT_EQ(analytics(),
              std::vector<std::string>{"GASendScreenMeasure:Kitchen Decoration Scene"});
    EXPECT_EQ(played(Kind::PlayMusic), std::vector<std::string>{"Sounds/bgm_glayplay.wav"});
}

TEST_F(KitchenTest, SixCategoryButtonsInARowOverTheKitchenEachMovingForEver) {
    DecorationScene* kitchen = openKitchen();
    engine::Menu* menu = categoryMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parent(), kitchen->background);
    EXPECT_EQ(menu->zOrder(), 150);
    EXPECT_TRUE(menu->isEnabled());
    ASSERT_EQ(menu->childrenCount(), 6u);
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        // The first button has no left neighbour, so the row is measured from a made-up one at
        // 151. With buttons 100 wide the step is 105, which puts the first at 256 and the second
        // at 361.
        const float previousX = slot ? categoryButton(slot - 1)->position().x : 256 - 105;
        EXPECT_NEAR(categoryButton(slot)->position().x - previousX,
                    1.05f * categoryButton(slot)->contentSize().width, 0.01);
        EXPECT_NEAR(categoryButton(slot)->position().y, 0.106f * 768, 0.01);
        EXPECT_EQ(categoryButton(slot)->numberOfRunningActions(), 1u);
    }
}

// What a piece of the kitchen shows and where, to compare a kitchen with another.
struct ShownPiece {
    std::string image;
    Point position;
    int z = 0;
    // The defaulted comparison covers image, position and z order, and a field added later joins
    // it without further code. The comparisons of whole kitchens below rest on it.
    bool operator==(const ShownPiece&) const = default;
};

// Returns seven entries in a fixed order, so two results can be compared place by place.
std::vector<ShownPiece> shownPieces(DecorationScene* kitchen) {
    std::vector<ShownPiece> pieces;
    for (engine::Sprite* sprite :
         {kitchen->cupboardSprite, kitchen->frameSprite, kitchen->ovenSprite,
          kitchen->firstUtensilSprite, kitchen->secondUtensilSprite, kitchen->wallpaperSprite,
          kitchen->windowSprite}) {
        if (!sprite) {
            // An empty place keeps its entry. Were it skipped, the wallpaper and window would move
            // up the list, and a kitchen with one utensil could not be compared by place with one
            // that has two.
            pieces.push_back({"<none>", {}, 0});
            continue;
        }
        pieces.push_back({sprite->texture() ? sprite->texture()->sourcePath() : "<none>",
                          sprite->position(), sprite->zOrder()});
    }
    return pieces;
}

TEST_F(KitchenTest, TheKitchenPromptPlaysOnceASecondIn) {
    openKitchen();
    const std::string prompt = "Sounds/select_decorate_ur_kitchen.wav";
    harness().advance(0.9);
    // The background music has started by now, but played() without a kind does not list it, so an
    // empty list means that no prompt has sounded.
    EXPECT_TRUE(played().empty());
    harness().advance(0.2);
    EXPECT_EQ(played(), std::vector<std::string>{prompt});
    // This ends 4.1 s after opening, well before the quiet-time prompt, which falls due about 7 s
    // in.
    harness().advance(3.0);
    EXPECT_EQ(played(), std::vector<std::string>{prompt});
}

// After the welcome, every 6 s in which the child chose nothing and touched nothing bring a
// prompt: the one asking for a button, or with a picker open the picker's own. Any touch
// (a tap, a finger resting on the screen with the picker open) starts the wait again.
TEST_F(KitchenTest, SixSecondsWithoutAChoiceBringAPromptAgain) {
    const std::string welcome = "Sounds/select_decorate_ur_kitchen.wav";
    const std::string pickButton = "Sounds/kitchen_pick_button.wav";
    const std::string pickCupboard = "Sounds/select_ur_cabnet.wav";
    DecorationScene* kitchen = openKitchen();
    harness().advance(1.05);
    EXPECT_EQ(played(), std::vector<std::string>{welcome});
    // The welcome sounds 1 s in, so the next prompt is due at 7 s. The clock stands at 1.05 + 5.9
    // = 6.95 s here, just short of it, and at 7.15 s after the next advance.
    harness().advance(5.9);
    EXPECT_EQ(timesPlayed(pickButton), 0);
    harness().advance(0.2);
    EXPECT_EQ(timesPlayed(pickButton), 1) << "six quiet seconds after the welcome";

    forgetPlayed();
    PopupLayer* picker = openPickerOf(kitchen, 0);  // lands 3.1 s after opening
    EXPECT_EQ(effects(), std::vector<std::string>{pickCupboard});
    // A point left of the panel, so the finger rests on the open picker's surroundings without
    // pressing a box.
    const engine::Point besidePanel = harness().toWindow({20, 300});
    harness().touchDown(besidePanel);
    // Longer than the 6 s wait, so a timer that merely restarted on touch-down would have prompted
    // before the finger lifts.
    harness().advance(7.0);
    harness().touchUp(besidePanel);
    EXPECT_EQ(effects(), std::vector<std::string>{pickCupboard}) << "asked while touching";
    // Counted from the release of the finger: the earlier 7 s do not shorten the wait.
    harness().advance(6.1);
    EXPECT_EQ(effects(), (std::vector<std::string>{pickCupboard, pickCupboard}))
        << "an open picker repeats its own prompt";

    harness().tapNode(picker->itemButtons->at<engine::MenuItem>(1));
    // Drops the cheer of the choice just made, which leaves the checks below to the prompt.
    forgetPlayed();
    harness().advance(5.9);
    EXPECT_EQ(timesPlayed(pickButton), 0) << "a choice starts the wait again";
    harness().advance(0.2);
    EXPECT_EQ(timesPlayed(pickButton), 1);

    harness().tapNode(kitchen->nextButton);
    forgetPlayed();
    // Stays within the 0.5 s slide, so this looks at the time when the kitchen is on its way out.
    // The arrow's click was forgotten just before.
    harness().advance(0.4);
    EXPECT_TRUE(played().empty()) << "a prompt while the kitchen slides away";
}

TEST_F(KitchenTest, TheDeviceBackKeyDoesNothing) {
    DecorationScene* kitchen = openKitchen();
    engine::Scene* scene = harness().runningScene();
    // The kitchen does not listen for the key itself; with a picker open, the picker is what
    // answers it.
    EXPECT_FALSE(kitchen->isKeypadEnabled());

    harness().pressBack();
    // Longer than the 0.5 s slide used on the way on and back, so a scene change set off by the
    // key would show in the checks below.
    harness().advance(0.6);

    EXPECT_EQ(harness().runningScene(), scene);
    EXPECT_EQ(harness().director().nextScene(), nullptr);
    EXPECT_FALSE(harness().director().hasEnded());
}

// One row per category with a single place in the kitchen. Utensils, slot 3, have two places and
// are covered by a test of their own.
struct SlotCase {
    int slot;
    const char* label;
    const char* prompt;
    // Counts from zero while the catalogue names count from one: index 2 is cupboard_3.
    std::size_t chosenIndex;
    const char* baseName;
    BaseItem* (*selection)(const Player*);
    // A pointer to member, so the test can read the same place before and after the choice; the
    // sprite in it is replaced by then.
    engine::Sprite* DecorationScene::*sprite;
    const char* inGameImage;
    int z;
    std::vector<Point> burstPositions;  // in the background, W 1024 x H 768
    // Runs parallel to burstPositions and is read with the same index, so both lists must have the
    // same length.
    std::vector<float> burstSeconds;
};

// The cupboards get two bursts, at a quarter and three quarters of the width and 0.3 of the
// height. Frame, oven and window burst where the piece stands; the wallpaper bursts at mid-width
// and 0.63 of the height. The rows hold no scene objects, so the list can be built once and used
// with one kitchen after another.
const std::vector<SlotCase>& slotCases() {
    static const std::vector<SlotCase> cases = {
        {0,
         "Cupboards",
         "Sounds/select_ur_cabnet.wav",
         2,
         "cupboard_3",
         [](const Player* p) -> BaseItem* { return p->selectedCupboard; },
         &DecorationScene::cupboardSprite,
         "Grid/Cupboards/cupboard_3.png",
         2,
         {{256, 230.4f}, {768, 230.4f}},
         {1.0f, 0.5f}},
        {1,
         "Frames",
         "Sounds/select_ur_frame.wav",
         0,
         "frame_1",
         [](const Player* p) -> BaseItem* { return p->selectedFrame; },
         &DecorationScene::frameSprite,
         "Grid/Frame/frame_1.png",
         5,
         {{158.72f, 583.68f}},
         {1.0f}},
        {2,
         "Ovens",
         "Sounds/select_ur_oven.wav",
         8,
         "oven_9",
         [](const Player* p) -> BaseItem* { return p->selectedOven; },
         &DecorationScene::ovenSprite,
         "Grid/Oven/oven_9.png",
         6,
         {{596.992f, 268.8f}},
         {1.0f}},
        {4,
         "Wallpapers",
         "Sounds/select_a_wall.wav",
         4,
         "wallpaper_5",
         [](const Player* p) -> BaseItem* { return p->selectedWallpaper; },
         &DecorationScene::wallpaperSprite,
         "Grid/Wallpapers/wallpaper_5.png",
         -1,
         {{512, 483.84f}},
         {1.0f}},
        {5,
         "Windows",
         "Sounds/select_ur_window.wav",
         2,
         "window_3",
         [](const Player* p) -> BaseItem* { return p->selectedWindow; },
         &DecorationScene::windowSprite,
         "Grid/Windows/window_3.png",
         3,
         {{327.68f, 537.6f}},
         {1.0f}},
    };
    return cases;
}

TEST_F(KitchenTest, AChoiceSwapsThePieceBurstsCheersAndIsRecorded) {
    for (const SlotCase& slot : slotCases()) {
        SCOPED_TRACE(slot.label);
        DecorationScene* kitchen = openKitchen();
        harness().advance(1.1);  // past the kitchen prompt
        // Keeps the old sprite alive after the kitchen lets it go, so that its parent can still be
        // asked for below.
        engine::RefPtr<engine::Sprite> oldPiece(kitchen->*slot.sprite);
        // Clears the screen call sent on opening, so the analytics list below holds just the two
        // button events: the category first, then the chosen item.
        host().reset();
        forgetPlayed();

        PopupLayer* picker = openPickerOf(kitchen, slot.slot);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->parent(), kitchen);
        // This z order counts among the kitchen's own children. The category menu's 150 applies
        // inside the background, a different parent, so the two numbers do not compete.
        EXPECT_EQ(picker->zOrder(), 25);
        EXPECT_FALSE(categoryMenu()->isEnabled());
        EXPECT_EQ(played(), std::vector<std::string>{slot.prompt});
        forgetPlayed();

        harness().tapNode(picker->itemButtons->at<engine::MenuItem>(slot.chosenIndex));

        EXPECT_TRUE(categoryMenu()->isEnabled());
        const std::vector<std::string> expectedEvents = {
            std::string("GASendEvent:Engagement,Button,") + slot.label,
            std::string("GASendEvent:Engagement,Button,") + slot.baseName};
        EXPECT_EQ(analytics(), expectedEvents);
        BaseItem* recorded = slot.selection(player());
        ASSERT_NE(recorded, nullptr);
        EXPECT_EQ(recorded->getBaseName()->text(), slot.baseName);

        // Read again from the kitchen, since the choice has put a new sprite in this place.
        engine::Sprite* piece = kitchen->*slot.sprite;
        EXPECT_EQ(oldPiece->parent(), nullptr) << "the old piece must leave the kitchen";
        EXPECT_EQ(piece->parent(), kitchen->background);
        EXPECT_NE(imageOf(piece).find(slot.inGameImage), std::string::npos) << imageOf(piece);
        EXPECT_EQ(piece->zOrder(), slot.z);

        const auto shown = bursts(kitchen);
        // Fatal on purpose: the loop below indexes the expected lists by the number of bursts
        // found.
        ASSERT_EQ(shown.size(), slot.burstPositions.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_NEAR(shown[i]->position().x, slot.burstPositions[i].x, 0.01) << "burst " << i;
            EXPECT_NEAR(shown[i]->position().y, slot.burstPositions[i].y, 0.01) << "burst " << i;
            EXPECT_FLOAT_EQ(shown[i]->duration(), slot.burstSeconds[i]) << "burst " << i;
            EXPECT_EQ(shown[i]->zOrder(), 50);
            EXPECT_FALSE(shown[i]->isEmpty()) << "the burst description did not load";
        }
        const std::vector<std::string> cheers = played();
        ASSERT_EQ(cheers.size(), 1u);
        // The cheer is drawn at random, so just the beginning of its path is checked; rfind with
        // position 0 tests for a prefix.
        EXPECT_EQ(cheers[0].rfind("Sounds/sound_", 0), 0u) << cheers[0];
    }
}

TEST_F(KitchenTest, TheFirstUtensilStaysAndTheSecondIsReplaced) {
    DecorationScene* kitchen = openKitchen();
    const int utensils = 3;

    choose(kitchen, utensils, 0);
    ASSERT_NE(kitchen->firstUtensilSprite, nullptr);
    EXPECT_EQ(kitchen->secondUtensilSprite, nullptr);
    EXPECT_EQ(player()->selectedUtencil1->getBaseName()->text(), "utencil_1");
    EXPECT_EQ(player()->selectedUtencil2, nullptr);
    const Point first(0.27f * 1024, 0.49f * 768);
    EXPECT_EQ(kitchen->firstUtensilSprite->position(), first);
    EXPECT_EQ(kitchen->firstUtensilSprite->zOrder(), 4);
    ASSERT_EQ(bursts(kitchen).size(), 1u);
    EXPECT_EQ(bursts(kitchen)[0]->position(), first);

    for (std::size_t index : {4u, 7u}) {  // the second choice, then one that replaces it
        SCOPED_TRACE(index);
        // Earlier bursts are still counted, so the total grows from 1 to 3 and then to 5 over the
        // two rounds.
        const std::size_t burstsBefore = bursts(kitchen).size();
        // Null in the first round, when the second place is still empty; the check on the old
        // sprite is skipped then.
        engine::RefPtr<engine::Sprite> oldSecond(kitchen->secondUtensilSprite);
        choose(kitchen, utensils, index);

        EXPECT_EQ(player()->selectedUtencil1->getBaseName()->text(), "utencil_1");
        EXPECT_EQ(player()->selectedUtencil2->getBaseName()->text(),
                  "utencil_" + std::to_string(index + 1));
        ASSERT_NE(kitchen->secondUtensilSprite, nullptr);
        if (oldSecond) {
            EXPECT_EQ(oldSecond->parent(), nullptr) << "the old second must go";
        }
        EXPECT_NE(imageOf(kitchen->firstUtensilSprite).find("utencil_1.png"), std::string::npos);
        EXPECT_NE(imageOf(kitchen->secondUtensilSprite)
                      .find("utencil_" + std::to_string(index + 1) + ".png"),
                  std::string::npos);
        // The second place is set off by the first utensil's width, not its own, so replacing the
        // second does not move it. With a first utensil 100 wide, x is 276.48 + 85 = 361.48.
        const Point second(first.x + 0.85f * kitchen->firstUtensilSprite->contentSize().width,
                           first.y);
        EXPECT_EQ(kitchen->secondUtensilSprite->position(), second);
        EXPECT_EQ(kitchen->secondUtensilSprite->zOrder(), 4);

        const auto shown = bursts(kitchen);
        // The first utensil gets a burst too, although this choice leaves it unchanged.
        ASSERT_EQ(shown.size(), burstsBefore + 2) << "one burst at each utensil";
        EXPECT_EQ(shown[burstsBefore]->position(), first);
        EXPECT_EQ(shown[burstsBefore + 1]->position(), second);
        std::size_t utensilPieces = 0;
        for (engine::Node* child : kitchen->background->children()) {
            // Utensils are recognised by their z order of 4, which finds a sprite left behind even
            // when the kitchen no longer points to it. Another background child given that z order
            // would upset the count.
            if (child->zOrder() == 4) ++utensilPieces;
        }
        EXPECT_EQ(utensilPieces, 2u) << "the kitchen holds at most two utensils";
    }
}

TEST_F(KitchenTest, ChoosingTheSameItemAgainRebuildsItsPieceAndCheersAgain) {
    DecorationScene* kitchen = openKitchen();
    harness().advance(1.1);  // past the kitchen prompt
    choose(kitchen, 5, 1);
    // Holding the first window also keeps its memory in use, so the new sprite cannot land at the
    // same address and make the comparison below fail by chance.
    engine::RefPtr<engine::Sprite> firstWindow(kitchen->windowSprite);
    forgetPlayed();
    choose(kitchen, 5, 1);
    EXPECT_NE(kitchen->windowSprite, firstWindow.get());
    EXPECT_EQ(firstWindow->parent(), nullptr);
    EXPECT_EQ(bursts(kitchen).size(), 2u);
    EXPECT_EQ(played().size(), 2u) << "the window prompt and one cheer";
}

TEST_F(KitchenTest, WhileAPickerIsOpenTheCategoryButtonsDoNothingUntilItCloses) {
    DecorationScene* kitchen = openKitchen();
    PopupLayer* picker = openPickerOf(kitchen, 0);

    harness().tapNode(categoryButton(2));
    EXPECT_EQ(pickers(kitchen).size(), 1u) << "a second picker opened over the first";
    EXPECT_EQ(kitchen->pickerLayer, picker);

    harness().tapNode(picker->closeButton);
    EXPECT_TRUE(categoryMenu()->isEnabled()) << "the cross must give the menu back at once";
    harness().tapNode(categoryButton(2));
    EXPECT_EQ(pickers(kitchen).size(), 2u) << "a new picker while the old one flies out";
    harness().advance(0.2);
    // The closed picker has left and pickerLayer names the new one: the end of the old fly-out
    // must not clear or overwrite that pointer.
    EXPECT_EQ(pickers(kitchen), std::vector<PopupLayer*>{kitchen->pickerLayer});
}

TEST_F(KitchenTest, EveryCheerOfTheSoundCatalogueCanPlay) {
    DecorationScene* kitchen = openKitchen();
    // The fixed seed makes the draws the same on each run, so the result cannot vary from run to
    // run. With six equally likely cheers, the chance of 300 draws missing a given one is about 2
    // in 10^24.
    engine::seedArc4random(7);
    forgetPlayed();
    for (int draw = 0; draw < 300; ++draw) kitchen->playRandomSound();
    const std::vector<std::string> cheers = played();
    const std::set<std::string> distinct(cheers.begin(), cheers.end());
    const std::set<std::string> all = {"Sounds/sound_1.wav", "Sounds/sound_2.wav",
                                       "Sounds/sound_3.wav", "Sounds/sound_4.wav",
                                       "Sounds/sound_5.wav", "Sounds/sound_6.wav"};
    // Comparing whole sets also catches a sound that is not one of the six.
    EXPECT_EQ(distinct, all);
}

TEST_F(KitchenTest, NextSlidesInTheDishSelectionAndBackTheMainMenu) {
    for (bool next : {true, false}) {
        SCOPED_TRACE(next ? "next" : "back");
        DecorationScene* kitchen = openKitchen();
        forgetPlayed();
        harness().tapNode(next ? kitchen->nextButton : kitchen->backButton);
        // One step lets the director take up the new scene; the running scene is then the
        // transition, and the screen it brings in is reached through inScene.
        harness().step();

        auto* transition = dynamic_cast<engine::TransitionScene*>(harness().runningScene());
        ASSERT_NE(transition, nullptr);
        EXPECT_DOUBLE_EQ(transition->duration(), 0.5);
        // The cast tells the direction: the way on must come in from the right, and the way back
        // must be some other transition.
        const bool fromRight = dynamic_cast<engine::TransitionMoveInR*>(transition) != nullptr;
        EXPECT_EQ(fromRight, next);
        engine::Node* incoming = transition->inScene()->children()[0];
        if (next) {
            EXPECT_NE(dynamic_cast<GamesSelection*>(incoming), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<MainMenuScene*>(incoming), nullptr);
        }
        EXPECT_EQ(played(), std::vector<std::string>{"Sounds/btn_click.wav"});
    }
}

// The picker is modal. Its elastic drop overshoots the button row and passes the bare wall,
// so a tap meant for the kitchen while it drops lands on a box: it chooses nothing, and
// nothing under the picker acts (the arrows, the camera, the category buttons); the picker
// stays open, and a tap once it has landed still chooses. A tap while it drops in gets the
// soft answer, so the child hears that the tap came too early.
TEST_F(KitchenTest, WhileThePickerIsShownNothingBeneathItActsAndOnlyALandedBoxChooses) {
    enum class Tapped { UtensilsButton, BareWall, Box, NextArrow, BackArrow, Camera };
    struct TapCase {
        const char* name;
        double secondsAfterOpening;
        Tapped tapped;
        bool chooses;
    };
    const TapCase cases[] = {
        {"utensils button at 0.5 s", 0.5, Tapped::UtensilsButton, false},
        {"utensils button at 0.8 s", 0.8, Tapped::UtensilsButton, false},
        {"bare wall at 0.2 s", 0.2, Tapped::BareWall, false},
        {"bare wall at 0.3 s", 0.3, Tapped::BareWall, false},
        {"box at 0.2 s", 0.2, Tapped::Box, false},
        {"box at 0.5 s", 0.5, Tapped::Box, false},
        {"box at 0.8 s", 0.8, Tapped::Box, false},
        {"next arrow at 0.5 s", 0.5, Tapped::NextArrow, false},
        {"next arrow once landed", 3.1, Tapped::NextArrow, false},
        {"back arrow once landed", 3.1, Tapped::BackArrow, false},
        {"camera once landed", 3.1, Tapped::Camera, false},
        {"utensils button once landed", 3.1, Tapped::UtensilsButton, false},
        {"box once landed", 3.1, Tapped::Box, true},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        DecorationScene* kitchen = openKitchen();
        engine::Scene* scene = harness().runningScene();
        harness().advance(1.1);  // past the kitchen prompt
        // Taken before the picker opens, so the comparison at the end covers the opening as well
        // as the tap.
        const std::vector<ShownPiece> before = shownPieces(kitchen);
        // Tapped directly instead of through openPickerOf, which would wait for the landing and
        // leave no time in the drop to test.
        harness().tapNode(categoryButton(1));  // frames
        PopupLayer* picker = kitchen->pickerLayer;
        ASSERT_NE(picker, nullptr);
        harness().advance(c.secondsAfterOpening);
        forgetPlayed();
        // Read before the tap: a box that chooses closes the picker, which is then gone.
        const bool whileDropping = !picker->isSettled();

        switch (c.tapped) {
            case Tapped::UtensilsButton:
                // tapNode aims at the button's place on the screen; what lies on top there
                // receives the touch, which is the point of this case.
                harness().tapNode(categoryButton(3));
                break;
            case Tapped::BareWall:
                harness().tapAt({0.75f * 1024, 0.62f * 768});
                break;
            case Tapped::Box:
                harness().tapNode(picker->itemButtons->at<engine::MenuItem>(4));
                break;
            case Tapped::NextArrow:
                harness().tapNode(kitchen->nextButton);
                break;
            case Tapped::BackArrow:
                harness().tapNode(kitchen->backButton);
                break;
            case Tapped::Camera:
                harness().tapNode(kitchen->cameraButton);
                break;
        }
        // Outlasts a 0.5 s slide, so a way out that was wrongly taken would show up as another
        // running scene.
        harness().advance(0.6);

        EXPECT_EQ(harness().runningScene(), scene) << "the kitchen was left";
        EXPECT_EQ(harness().director().nextScene(), nullptr);
        EXPECT_EQ(pickers(kitchen).size(), c.chooses ? 0u : 1u);
        EXPECT_EQ(player()->selectedFrame != nullptr, c.chooses);
        EXPECT_EQ(player()->selectedUtencil1, nullptr);
        if (!c.chooses) {
            EXPECT_EQ(shownPieces(kitchen), before);
            const std::vector<std::string> heard = played();
            if (whileDropping) {
                EXPECT_EQ(heard, std::vector<std::string>{"Sounds/soft_no.wav"})
                    << "only the picker's soft answer, nothing beneath it";
            } else {
                EXPECT_TRUE(heard.empty()) << "something beneath the picker answered";
            }
        }
    }
}

TEST_F(KitchenTest, TheBackKeyClosesAnOpenPickerAndLeavesTheKitchenAsItWas) {
    // The first wait presses the key while the picker is still dropping, the second after it has
    // landed; unlike the boxes, the key does not wait for the landing.
    for (double wait : {0.4, 3.1}) {
        SCOPED_TRACE(wait);
        DecorationScene* kitchen = openKitchen();
        engine::Scene* scene = harness().runningScene();
        // A choice made beforehand gives the kitchen something other than its defaults to keep, so
        // a picker that reset the room on closing would be noticed.
        choose(kitchen, 0, 2);
        const std::vector<ShownPiece> before = shownPieces(kitchen);
        const BaseItem* cupboard = player()->selectedCupboard;
        harness().tapNode(categoryButton(2));
        harness().advance(wait);

        harness().pressBack();
        harness().advance(0.6);

        EXPECT_TRUE(pickers(kitchen).empty());
        EXPECT_EQ(harness().runningScene(), scene);
        EXPECT_EQ(harness().director().nextScene(), nullptr);
        EXPECT_FALSE(harness().director().hasEnded());
        EXPECT_EQ(shownPieces(kitchen), before);
        EXPECT_EQ(player()->selectedCupboard, cupboard);
        EXPECT_EQ(player()->selectedOven, nullptr);
        EXPECT_TRUE(categoryMenu()->isEnabled()) << "the category buttons work again";
        harness().tapNode(categoryButton(2));
        EXPECT_EQ(pickers(kitchen).size(), 1u);
    }
}

// The player record's kitchen choices, in slot order (utensils first and second).
std::vector<const BaseItem*> kitchenChoices() {
    const Player* p = GameManager::sharedGameManager()->player.get();
    return {p->selectedCupboard, p->selectedFrame,     p->selectedOven,  p->selectedUtencil1,
            p->selectedUtencil2, p->selectedWallpaper, p->selectedWindow};
}

// Fills all seven places, utensils twice, and compares both the pictures and the record after the
// round trip. The record is compared by pointer, so the same catalogue objects must come back, not
// equal copies.
TEST_F(KitchenTest, BackFromTheDishSelectionReturnsToTheKitchenAsTheChildLeftIt) {
    DecorationScene* kitchen = openKitchen();
    choose(kitchen, 0, 2);
    choose(kitchen, 1, 4);
    choose(kitchen, 2, 6);
    choose(kitchen, 3, 0);
    choose(kitchen, 3, 1);
    choose(kitchen, 4, 3);
    choose(kitchen, 5, 8);
    const std::vector<ShownPiece> decorated = shownPieces(kitchen);
    const std::vector<const BaseItem*> chosen = kitchenChoices();
    harness().tapNode(kitchen->nextButton);
    // After 0.6 s the slide is over, so the running scene is the dish selection itself and no
    // longer the transition around it.
    harness().advance(0.6);
    auto* dishes = dynamic_cast<GamesSelection*>(harness().runningScene()->children()[0]);
    ASSERT_NE(dishes, nullptr);
    EXPECT_TRUE(GameManager::sharedGameManager()->showIconsBanner);

    harness().tapNode(dishes->backButton);
    harness().advance(0.6);

    // The kitchen is looked up again from the running scene; the pointer taken before leaving must
    // not be relied on after the change.
    auto* again = dynamic_cast<DecorationScene*>(harness().runningScene()->children()[0]);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(shownPieces(again), decorated);
    EXPECT_EQ(kitchenChoices(), chosen);
    EXPECT_TRUE(bursts(again).empty()) << "coming back is not a new choice";

    // The kitchen goes on as before: a new utensil replaces the second one.
    choose(again, 3, 2);
    // Entry 3 of the choices is the first utensil, after cupboard, frame and oven; it must survive
    // while the new pick, index 2, goes to the second place.
    EXPECT_EQ(player()->selectedUtencil1, chosen[3]);
    EXPECT_EQ(player()->selectedUtencil2,
              GameManager::sharedGameManager()->utencilsData->at<Utencil>(2));

    // A kitchen built the way the main menu's PLAY builds it starts afresh.
    DecorationScene* fresh = openKitchen();
    EXPECT_EQ(player()->selectedCupboard, nullptr);
    EXPECT_EQ(player()->selectedUtencil1, nullptr);
    EXPECT_EQ(fresh->firstUtensilSprite, nullptr);
    EXPECT_NE(imageOf(fresh->cupboardSprite).find("cupboard_default.png"), std::string::npos);
}

}  // namespace
