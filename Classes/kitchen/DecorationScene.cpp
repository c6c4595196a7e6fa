// The kitchen decoration scene: the kitchen's six slots (default pieces, category buttons,
// pickers, bursts and prompts) from one table, the two utensil places, and the way on to
// the dish selection or back to the main menu.
#include "kitchen/DecorationScene.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/platform/Arc4Random.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "host/Host.h"
#include "screens/ActionsManager.h"
#include "screens/GamesSelection.h"
#include "screens/MainMenuScene.h"
#include "sound/SoundManager.h"

namespace {

// Builds one layer that lets a child furnish a kitchen, driven by a table with one row for each
// slot. A tap on a category button goes to openPicker, which opens the picker on that slot's
// catalogue. The picker calls back into the choice handler for the slot, which writes the player
// record and then replaces the sprite. The Slot enum, kSlots, the tap handlers and the chosen
// flags share one order, because an enum value is used directly as an index. Pieces, bursts and
// the button menu are children of the background and take its coordinates, while the picker is a
// child of the layer itself. A repeating tick brings back a spoken prompt when the child does
// nothing.
const char* const kScreenName = "Kitchen Decoration Scene";
const char* const kBackgroundImage = "Images/1_DecorationScene/bg_decoration.png";
const char* const kBackgroundMusic = "Sounds/bgm_glayplay.wav";
const char* const kBurstDescription = "Particles/blue_particle.plist";
const char* const kEventCategory = "Engagement";
const char* const kEventAction = "Button";

constexpr double kStartupPromptDelaySeconds = 1.0;
constexpr double kTransitionSeconds = 0.5;
// With a background 1000 wide and buttons 200 wide, the centres fall at 250, 460, 670 and so on,
// since each step is 1.05 * 200 = 210.
constexpr float kFirstButtonXFraction = 0.25f;  // of the background's width
constexpr float kButtonRowYFraction = 0.106f;   // of the background's height
constexpr float kButtonSpacingWidths = 1.05f;   // button centres, in button widths
constexpr float kIdleStepSeconds = 0.7f;
constexpr float kIdleWobbleDegrees = 10;
constexpr float kIdlePulseLowScale = 0.95f;
constexpr float kIdlePulseHighScale = 1.0f;
constexpr float kFirstUtensilXFraction = 0.27f;
constexpr float kFirstUtensilYFraction = 0.49f;
constexpr float kSecondUtensilOffsetWidths = 0.85f;  // right of the first, in its widths
constexpr float kBurstSeconds = 1.0f;
constexpr float kShortBurstSeconds = 0.5f;  // the cupboard's right-hand burst
constexpr int kUtensilZ = 4;
// Above every piece (the highest is the oven at 6) and below the category buttons at 150.
constexpr int kBurstZ = 50;
constexpr int kCategoryMenuZ = 150;
constexpr int kPickerZ = 25;  // in this layer, above the background

enum class IdleAnimation { Wobble, Pulse };

// Everything that differs between the six slots. Positions are fractions of the
// background; the wallpaper's y is worked out from its picture (top edges meet).
struct SlotTable {
    // Serves as both the normal and the pressed picture of the button.
    const char* buttonImage;
    const char* label;
    // A pointer to member, so the table can stay constant; openPicker binds it to the shared
    // SoundManager and also keeps it for the repeated prompt.
    unsigned (SoundManager::*prompt)();
    // Names the GameManager field rather than an array, so the catalogue is looked up each time a
    // picker opens.
    engine::RefPtr<engine::Array> GameManager::*catalogue;
    const char* defaultImage;  // null: nothing shown until a choice
    float xFraction;
    float yFraction;
    // Order among the background's children: wallpaper -1, cupboard 2, window 3, utensils 4, frame
    // 5, oven 6. A replacement piece gets the same value, so a choice never changes what covers
    // what.
    int z;
    IdleAnimation idle;
};

// Must equal the number of Slot values and the size of categoryButtons in the header. Adding a
// slot also means extending the taps in addButtons and the flags in waitingFor, in the same order.
constexpr int kSlotCount = 6;
// In button order, left to right.
const SlotTable kSlots[kSlotCount] = {
    {"Grid/Buttons/button_cupbaord.png", "Cupboards", &SoundManager::select_cupboard,
     &GameManager::cupboardData, "Grid/Cupboards/cupboard_default.png", 0.5f, 0.27f, 2,
     IdleAnimation::Wobble},
    {"Grid/Buttons/button_frame.png", "Frames", &SoundManager::select_frames,
     &GameManager::frameData, "Grid/Frame/frame_default.png", 0.155f, 0.76f, 5,
     IdleAnimation::Pulse},
    {"Grid/Buttons/button_oven.png", "Ovens", &SoundManager::select_ovens, &GameManager::ovenData,
     "Grid/Oven/oven_default.png", 0.583f, 0.35f, 6, IdleAnimation::Wobble},
    {"Grid/Buttons/button_utencil.png", "Utencils", &SoundManager::select_utencils,
     &GameManager::utencilsData, nullptr, kFirstUtensilXFraction, kFirstUtensilYFraction, kUtensilZ,
     IdleAnimation::Pulse},
    {"Grid/Buttons/button_wallpaper.png", "Wallpapers", &SoundManager::select_wall,
     &GameManager::wallpapersData, "Grid/Wallpapers/wallpaper_default.png", 0.5f, 0.0f, -1,
     IdleAnimation::Wobble},
    {"Grid/Buttons/button_window.png", "Windows", &SoundManager::select_windows,
     &GameManager::windowsData, "Grid/Windows/window_default.png", 0.32f, 0.7f, 3,
     IdleAnimation::Pulse},
};

// One particle burst, placed in fractions of the background like the slots.
struct BurstTable {
    float xFraction;
    float yFraction;
    float durationSeconds;
};
// Bursts of the single-piece slots; the utensils burst where their pieces stand.
const BurstTable kCupboardBursts[] = {{0.25f, 0.3f, kBurstSeconds},
                                      {0.75f, 0.3f, kShortBurstSeconds}};
// Repeats the frame's place from kSlots; the oven and window bursts do the same, so moving one of
// those pieces means changing both tables.
const BurstTable kFrameBurst[] = {{0.155f, 0.76f, kBurstSeconds}};
const BurstTable kOvenBurst[] = {{0.583f, 0.35f, kBurstSeconds}};
// Has a y of its own, because the wallpaper's row in kSlots carries no usable one.
const BurstTable kWallpaperBurst[] = {{0.5f, 0.63f, kBurstSeconds}};
const BurstTable kWindowBurst[] = {{0.32f, 0.7f, kBurstSeconds}};

GameManager* gameManager() {
    return GameManager::sharedGameManager();
}

void sendButtonEvent(const std::string& label) {
    Host::current().GA_sendEvent(kEventCategory, kEventAction, label);
}

// Acts on whichever menu GameManager holds as current, and does nothing when there is none.
void setCurrentMenuEnabled(bool enabled) {
    if (engine::Menu* menu = gameManager()->currentMenu) menu->setEnabled(enabled);
}

}  // namespace

// The layer becomes a direct child of the scene; tickPromptHint relies on this when it compares
// its parent with the running scene.
engine::Scene* DecorationScene::scene(Kitchen kitchen) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create(kitchen));
    return scene;
}

DecorationScene* DecorationScene::create(Kitchen kitchen) {
    return engine::createAutoreleased<DecorationScene>(kitchen);
}

// The initialiser without an argument means a fresh kitchen, so it also clears the player's
// choices.
bool DecorationScene::init() {
    return init(Kitchen::Fresh);
}

// Builds the default kitchen first in both cases, then either lays the recorded choices over it or
// wipes the record. The player record must already exist in GameManager.
bool DecorationScene::init(Kitchen kitchen) {
    // The base initialiser would switch the keypad on; the back key does nothing here.
    if (!engine::Layer::init()) return false;
    Host::current().GA_sendScreenMeasurement(kScreenName);
    answerEveryTouch();
    setContents();
    SoundManager::sharedSoundManager()->playBackgroundMusic(kBackgroundMusic);

    GameManager* manager = gameManager();
    manager->currentScene = GameManager::kOtherSceneMarker;
    // Set only now, after setBackground has read the previous scene's value.
    manager->showIconsBanner = true;
    Player* player = manager->player.get();
    // Leaves before the clearing below, which would otherwise erase the choices just shown.
    if (kitchen == Kitchen::AsLeft) {
        showPlayerChoices();
        return true;
    }
    // A fresh kitchen starts the whole play-through again, so the bowl, glass, candies and fruits
    // are reset along with the furnishings. The two arrays are emptied in place rather than
    // replaced, so they must exist.
    player->selectedBowl = nullptr;
    player->placedCandies->removeAllObjects();
    player->selectedCupboard = nullptr;
    player->selectedFrame = nullptr;
    player->placedFruits->removeAllObjects();
    player->selectedGlass = nullptr;
    player->selectedOven = nullptr;
    player->selectedUtencil1 = nullptr;
    player->selectedUtencil2 = nullptr;
    player->selectedWallpaper = nullptr;
    player->selectedWindow = nullptr;
    return true;
}

// The background has to come first: buttons and pieces are added to it and are placed by its size.
void DecorationScene::setContents() {
    setBackground(engine::String::create(kBackgroundImage));
    addButtons();
    addBaseButtons();
    setNavButtons(true);
    addDefaultBGEWlements();
    scheduleOnce(&DecorationScene::startupCallBAck, kStartupPromptDelaySeconds);
    schedule(&DecorationScene::tickPromptHint);
}

void DecorationScene::addButtons() {
    using Tap = void (DecorationScene::*)(BaseItem*);
    // Indexed by slot, so the order must match kSlots; a swapped pair would make a button open
    // another slot's picker.
    const Tap taps[kSlotCount] = {
        &DecorationScene::onCupboardButtonCliked,   &DecorationScene::onFrameButtonCliked,
        &DecorationScene::onOvenButtonCliked,       &DecorationScene::onUtencilsButtonCliked,
        &DecorationScene::onWallpapersButtonCliked, &DecorationScene::onWindowsButtonCliked,
    };
    std::vector<engine::MenuItem*> buttons;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        engine::MenuItem* button = engine::MenuItemImage::create(
            kSlots[slot].buttonImage, kSlots[slot].buttonImage, this, taps[slot]);
        if (buttons.empty()) {
            button->setPosition(fraction(kFirstButtonXFraction, kButtonRowYFraction));
        } else {
            // Each button is placed from the one before it, using its own width for the step and
            // taking over the same y. Only the first button reads the fractions.
            const engine::Point previous = buttons.back()->position();
            button->setPosition(previous.x + kButtonSpacingWidths * button->contentSize().width,
                                previous.y);
        }
        if (kSlots[slot].idle == IdleAnimation::Wobble) {
            button->runAction(
                ActionsManager::getRepeatingRotateAction(kIdleStepSeconds, kIdleWobbleDegrees));
        } else {
            button->runAction(ActionsManager::getRepeatingScaleAction(
                kIdleStepSeconds, kIdlePulseLowScale, kIdlePulseHighScale));
        }
        buttons.push_back(button);
        // Kept so that waitingFor can point at the button of a slot still without a choice.
        categoryButtons[static_cast<std::size_t>(slot)] = button;
    }
    engine::Menu* menu = engine::Menu::create(buttons);
    // Registered as the current menu so that setCurrentMenuEnabled can block it while a picker is
    // open.
    gameManager()->currentMenu = menu;
    // With the menu at the background's origin, the button positions worked out above hold
    // unchanged inside it.
    menu->setPosition(0, 0);
    background->addChild(menu, kCategoryMenuZ);
    menu->setEnabled(true);
}

// Utensils are left out of the list because their row has no default picture; their places stay
// empty until a choice.
void DecorationScene::addDefaultBGEWlements() {
    for (Slot slot : {Slot::Cupboard, Slot::Frame, Slot::Oven, Slot::Wallpaper, Slot::Window}) {
        const SlotTable& table = kSlots[static_cast<int>(slot)];
        engine::Sprite* piece = engine::Sprite::create(table.defaultImage);
        spriteFieldFor(slot) = piece;
        // Needs the finished sprite, since the wallpaper's y depends on the height of its picture.
        piece->setPosition(positionFor(slot, piece));
        background->addChild(piece, table.z);
    }
}

// Slots without a recorded choice keep the default piece that setContents placed. Utensils go
// separately because they fill two places, and showUtensils copes with none, one or two.
void DecorationScene::showPlayerChoices() {
    for (Slot slot : {Slot::Cupboard, Slot::Frame, Slot::Oven, Slot::Wallpaper, Slot::Window}) {
        if (BaseItem* chosen = chosenFor(slot)) showPiece(slot, chosen);
    }
    showUtensils();
}

void DecorationScene::startupCallBAck() {
    SoundManager::sharedSoundManager()->select_kitchens_deco();
    // Counts the first reminder from this prompt instead of from the building of the scene.
    promptHint_.restart();
}

void DecorationScene::tickPromptHint(float deltaSeconds) {
    // A finger on the screen is the child choosing (tapping, scrolling the picker): the
    // wait starts again, as it does with every choice and every picker opened.
    engine::Director& director = engine::Director::shared();
    // The null check comes first so that a layer without a parent can't match a director without a
    // running scene. While another scene is the running one, the child is not considered to be
    // waiting.
    const bool waiting = parent() && parent() == director.runningScene() &&
                         director.touchDispatcher().activeTouchCount() == 0;
    if (!promptHint_.isDue(deltaSeconds, waiting)) return;
    SoundManager* sounds = SoundManager::sharedSoundManager();
    // pickerPrompt_ keeps its value after the picker closes, so it counts only while the picker is
    // really there.
    if (isPickerOpen() && pickerPrompt_) {
        (sounds->*pickerPrompt_)();
    } else {
        sounds->kitchen_pick_button();
    }
}

bool DecorationScene::isPickerOpen() const {
    // The picker removes itself when it closes, so the weak pointer is only compared with
    // our children, never followed, until it is found among them.
    for (const engine::Node* child : children()) {
        // A null pickerLayer equals no child, so the answer is false before any picker has been
        // opened.
        if (child == pickerLayer) return true;
    }
    return false;
}

void DecorationScene::openPicker(Slot slot) {
    const SlotTable& table = kSlots[static_cast<int>(slot)];
    sendButtonEvent(table.label);
    // Blocks the category buttons under the picker; the choice handlers switch them on again.
    setCurrentMenuEnabled(false);

    engine::Array* catalogue = (gameManager()->*table.catalogue).get();
    PopupLayer* picker = nullptr;
    // Each slot needs a callback of its own, because the picker hands back only the chosen item
    // and not the slot it was opened for.
    switch (slot) {
        case Slot::Cupboard:
            picker = PopupLayer::create(this, &DecorationScene::cupboardButtonCliked, catalogue);
            break;
        case Slot::Frame:
            picker = PopupLayer::create(this, &DecorationScene::frameButtonCliked, catalogue);
            break;
        case Slot::Oven:
            picker = PopupLayer::create(this, &DecorationScene::ovenButtonCliked, catalogue);
            break;
        case Slot::Utensils:
            picker = PopupLayer::create(this, &DecorationScene::utencilsButtonCliked, catalogue);
            break;
        case Slot::Wallpaper:
            picker = PopupLayer::create(this, &DecorationScene::wallpapersButtonCliked, catalogue);
            break;
        case Slot::Window:
            picker = PopupLayer::create(this, &DecorationScene::windowsButtonCliked, catalogue);
            break;
    }
    pickerLayer = picker;
    addChild(picker, kPickerZ);
    (SoundManager::sharedSoundManager()->*table.prompt)();
    // Remembered so that tickPromptHint can repeat this slot's prompt while the picker stays open.
    pickerPrompt_ = table.prompt;
    promptHint_.restart();
}

// The six tap handlers differ only in the slot they name, which is how openPicker learns which
// button was tapped.
void DecorationScene::onCupboardButtonCliked(BaseItem*) {
    openPicker(Slot::Cupboard);
}
void DecorationScene::onFrameButtonCliked(BaseItem*) {
    openPicker(Slot::Frame);
}
void DecorationScene::onOvenButtonCliked(BaseItem*) {
    openPicker(Slot::Oven);
}
void DecorationScene::onUtencilsButtonCliked(BaseItem*) {
    openPicker(Slot::Utensils);
}
void DecorationScene::onWallpapersButtonCliked(BaseItem*) {
    openPicker(Slot::Wallpaper);
}
void DecorationScene::onWindowsButtonCliked(BaseItem*) {
    openPicker(Slot::Window);
}

// These handlers supply the slot for a picker's choice; utensils have a separate one below because
// they fill two places.
void DecorationScene::cupboardButtonCliked(BaseItem* item) {
    placeSinglePiece(Slot::Cupboard, item);
}
void DecorationScene::frameButtonCliked(BaseItem* item) {
    placeSinglePiece(Slot::Frame, item);
}
void DecorationScene::ovenButtonCliked(BaseItem* item) {
    placeSinglePiece(Slot::Oven, item);
}
void DecorationScene::wallpapersButtonCliked(BaseItem* item) {
    placeSinglePiece(Slot::Wallpaper, item);
}
void DecorationScene::windowsButtonCliked(BaseItem* item) {
    placeSinglePiece(Slot::Window, item);
}

// Gives the category buttons back, then reports, records, shows and celebrates the choice. An item
// that is null or has no base name is reported with an empty label.
void DecorationScene::placeSinglePiece(Slot slot, BaseItem* item) {
    setCurrentMenuEnabled(true);
    sendButtonEvent(item && item->getBaseName() ? item->getBaseName()->text() : std::string());

    Player* player = gameManager()->player.get();
    // Each cast yields null for an item of another type, and a null field counts as no choice in
    // waitingFor and showPlayerChoices.
    switch (slot) {
        case Slot::Cupboard:
            player->selectedCupboard = dynamic_cast<Cupboard*>(item);
            break;
        case Slot::Frame:
            player->selectedFrame = dynamic_cast<Frame*>(item);
            break;
        case Slot::Oven:
            player->selectedOven = dynamic_cast<Oven*>(item);
            break;
        case Slot::Wallpaper:
            player->selectedWallpaper = dynamic_cast<Wallpaper*>(item);
            break;
        case Slot::Window:
            player->selectedWindow = dynamic_cast<Window*>(item);
            break;
        // Utensils arrive through utencilsButtonCliked instead, so nothing is recorded for them
        // here.
        case Slot::Utensils:
            break;
    }

    showPiece(slot, item);
    addBurstsFor(slot);
    playRandomSound();
}

void DecorationScene::showPiece(Slot slot, BaseItem* item) {
    // A reference to the member itself, so the assignment below replaces the pointer to the sprite
    // just removed.
    engine::Sprite*& field = spriteFieldFor(slot);
    if (field) field->removeFromParentAndCleanup(true);
    // Placed once it exists: the wallpaper's place depends on its picture's height.
    field = addPiece(item, engine::Point(), kSlots[static_cast<int>(slot)].z);
    field->setPosition(positionFor(slot, field));
}

void DecorationScene::utencilsButtonCliked(BaseItem* item) {
    setCurrentMenuEnabled(true);
    sendButtonEvent(item && item->getBaseName() ? item->getBaseName()->text() : std::string());

    Player* player = gameManager()->player.get();
    Utencil* utensil = dynamic_cast<Utencil*>(item);
    // The first place, once taken, stays; every later choice goes to the second.
    if (!player->selectedUtencil1) {
        player->selectedUtencil1 = utensil;
    } else {
        player->selectedUtencil2 = utensil;
    }

    // Must run before the bursts, which read their positions from the sprites it creates.
    showUtensils();
    addBurst(firstUtensilSprite->position(), kBurstSeconds);
    if (secondUtensilSprite) addBurst(secondUtensilSprite->position(), kBurstSeconds);
    playRandomSound();
}

// Rebuilds both places from the record on each call. The second depends on the first, so without a
// first utensil nothing is drawn and the sprites stay as they were.
void DecorationScene::showUtensils() {
    const Player* player = gameManager()->player.get();
    if (!player->selectedUtencil1) return;
    if (firstUtensilSprite) firstUtensilSprite->removeFromParentAndCleanup(true);
    firstUtensilSprite =
        addPiece(player->selectedUtencil1, fraction(kFirstUtensilXFraction, kFirstUtensilYFraction),
                 kUtensilZ);
    if (!player->selectedUtencil2) return;
    if (secondUtensilSprite) secondUtensilSprite->removeFromParentAndCleanup(true);
    // Measured from the new first sprite: if that is 200 wide, the second stands 0.85 * 200 = 170
    // to its right at the same height, so a change of the first picture moves the second as well.
    const engine::Point first = firstUtensilSprite->position();
    const float offset = kSecondUtensilOffsetWidths * firstUtensilSprite->contentSize().width;
    secondUtensilSprite =
        addPiece(player->selectedUtencil2, engine::Point(first.x + offset, first.y), kUtensilZ);
}

// The position is in background coordinates. The background holds the new sprite, and callers keep
// just a plain pointer to it, which they must replace once they remove the sprite.
engine::Sprite* DecorationScene::addPiece(BaseItem* item, engine::Point position, int z) {
    engine::String* image = item ? item->getInGameImageName() : nullptr;
    engine::Sprite* piece = engine::Sprite::create(image ? image->text() : std::string());
    piece->setPosition(position);
    background->addChild(piece, z);
    return piece;
}

void DecorationScene::playRandomSound() {
    engine::Array* sounds = gameManager()->soundsData.get();
    // The unsigned remainder keeps the index within 0 to count - 1: with 8 sounds, a draw of 21
    // picks index 5. The sound catalogue must hold at least one entry.
    const std::uint32_t pick = engine::arc4random() % static_cast<std::uint32_t>(sounds->count());
    BaseItem* sound = sounds->at<BaseItem>(pick);
    // In this catalogue the in-game image name is the field that tells SoundManager what to play.
    SoundManager::sharedSoundManager()->playRandomeAmazingSounds(sound ? sound->getInGameImageName()
                                                                       : nullptr);
}

TouchTarget DecorationScene::waitingFor() const {
    // An open picker covers the choice in progress, so its answer comes before the state of the
    // slots.
    if (isPickerOpen()) return pickerLayer->waitingFor();
    const Player* player = gameManager()->player.get();
    // In button order. Default pieces do not count as chosen, and for utensils the first place
    // alone decides. With a cupboard and a frame recorded, the answer is the oven button.
    const bool chosen[kSlotCount] = {
        player->selectedCupboard != nullptr,  player->selectedFrame != nullptr,
        player->selectedOven != nullptr,      player->selectedUtencil1 != nullptr,
        player->selectedWallpaper != nullptr, player->selectedWindow != nullptr,
    };
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const engine::MenuItem* button = categoryButtons[static_cast<std::size_t>(slot)];
        if (!chosen[slot] && button) return TouchTarget::on(*button);
    }
    return BaseScene::waitingFor();
}

// Leaves the player record untouched, so the choices are still there when the kitchen is opened
// again with Kitchen::AsLeft.
void DecorationScene::nextBtnPressed() {
    engine::Director::shared().replaceScene(
        engine::TransitionMoveInR::create(kTransitionSeconds, GamesSelection::scene()));
    SoundManager::sharedSoundManager()->playButtonClick();
}

// Does not clear the record either; that happens when a fresh kitchen is initialised.
void DecorationScene::prevBtnPressed() {
    engine::Director::shared().replaceScene(
        engine::TransitionMoveInL::create(kTransitionSeconds, MainMenuScene::scene()));
    SoundManager::sharedSoundManager()->playButtonClick();
}

void DecorationScene::addBurst(engine::Point position, float durationSeconds) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create(kBurstDescription);
    // Cancels the director's content scale: at a factor of 2 the burst is drawn at 0.5.
    burst->setScale(1.0f / engine::Director::shared().contentScaleFactor());
    // Overrides the duration from the particle description, so one description serves both the
    // long and the short burst.
    burst->setDuration(durationSeconds);
    burst->setPosition(position);
    background->addChild(burst, kBurstZ);
}

void DecorationScene::addBurstsFor(Slot slot) {
    // Generic because the burst tables differ in length; taking the array by reference keeps its
    // size, so the loop covers two bursts for the cupboard and one for the others.
    auto addAll = [this](const auto& bursts) {
        for (const BurstTable& burst : bursts) {
            addBurst(fraction(burst.xFraction, burst.yFraction), burst.durationSeconds);
        }
    };
    switch (slot) {
        case Slot::Cupboard:
            addAll(kCupboardBursts);
            break;
        case Slot::Frame:
            addAll(kFrameBurst);
            break;
        case Slot::Oven:
            addAll(kOvenBurst);
            break;
        case Slot::Wallpaper:
            addAll(kWallpaperBurst);
            break;
        case Slot::Window:
            addAll(kWindowBurst);
            break;
        // utencilsButtonCliked adds the utensils' bursts itself, at the places of their sprites.
        case Slot::Utensils:
            break;
    }
}

BaseItem* DecorationScene::chosenFor(Slot slot) {
    const Player* player = gameManager()->player.get();
    switch (slot) {
        case Slot::Cupboard:
            return player->selectedCupboard;
        case Slot::Frame:
            return player->selectedFrame;
        case Slot::Oven:
            return player->selectedOven;
        case Slot::Wallpaper:
            return player->selectedWallpaper;
        case Slot::Window:
            return player->selectedWindow;
        // Two record fields stand behind this slot, so there is no single choice to return.
        case Slot::Utensils:
            break;
    }
    return nullptr;
}

// Returns the member by reference so that callers can both read and replace it.
engine::Sprite*& DecorationScene::spriteFieldFor(Slot slot) {
    switch (slot) {
        case Slot::Cupboard:
            return cupboardSprite;
        case Slot::Frame:
            return frameSprite;
        case Slot::Oven:
            return ovenSprite;
        case Slot::Utensils:
            return firstUtensilSprite;
        case Slot::Wallpaper:
            return wallpaperSprite;
        case Slot::Window:
            // Leaves the switch for the return below it, so every path ends in a valid reference.
            break;
    }
    return windowSprite;
}

engine::Point DecorationScene::positionFor(Slot slot, const engine::Sprite* piece) const {
    const SlotTable& table = kSlots[static_cast<int>(slot)];
    if (slot == Slot::Wallpaper) {
        // Lines up the top edges whatever the picture's height: on a background 768 high, a
        // picture 500 high is centred at 768 - 250 = 518 and reaches up to 768.
        return engine::Point(table.xFraction * backgroundSize.width,
                             backgroundSize.height - piece->contentSize().height / 2);
    }
    return fraction(table.xFraction, table.yFraction);
}

// On a background of 1000 by 800, the fractions 0.25 and 0.106 give the point (250, 84.8).
engine::Point DecorationScene::fraction(float xFraction, float yFraction) const {
    return engine::Point(xFraction * backgroundSize.width, yFraction * backgroundSize.height);
}
