// The kitchen decoration scene, the first of a play-through: a kitchen with default
// furnishings and a row of six category buttons; each opens the item picker, and a choice
// swaps that piece of the kitchen and records it in the player record.
#pragma once

#include <array>

#include "catalogue/BaseItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kitchen/PopupLayer.h"
#include "screens/BaseScene.h"

class DecorationScene : public BaseScene {
public:
    // A fresh kitchen (the main menu's way in) or the kitchen as the child left it, with
    // every choice of the player record shown (the way back from the dish selection).
    enum class Kitchen { Fresh, AsLeft };

    static engine::Scene* scene(Kitchen kitchen = Kitchen::Fresh);
    static DecorationScene* create(Kitchen kitchen = Kitchen::Fresh);

    bool init() override;
    bool init(Kitchen kitchen);
    void nextBtnPressed() override;
    void prevBtnPressed() override;

    void setContents();
    void addButtons();
    void addDefaultBGEWlements();
    // Plays the kitchen prompt, once, a second after the scene is built; from then on every
    // IdleHint::kWaitSeconds without a touch bring a prompt again (the open picker's, or the
    // one that asks for a button).
    void startupCallBAck();

    // Category buttons: open the picker of the slot's catalogue (the sender is not used).
    void onCupboardButtonCliked(BaseItem* sender);
    void onFrameButtonCliked(BaseItem* sender);
    void onOvenButtonCliked(BaseItem* sender);
    void onUtencilsButtonCliked(BaseItem* sender);
    void onWallpapersButtonCliked(BaseItem* sender);
    void onWindowsButtonCliked(BaseItem* sender);

    // Picker choices: swap the slot's piece, burst, cheer and record the item.
    void cupboardButtonCliked(BaseItem* item);
    void frameButtonCliked(BaseItem* item);
    void ovenButtonCliked(BaseItem* item);
    void utencilsButtonCliked(BaseItem* item);
    void wallpapersButtonCliked(BaseItem* item);
    void windowsButtonCliked(BaseItem* item);

    // One random cheer from the sound catalogue.
    void playRandomSound();

    // The open picker's answer; else the category button of the first piece not chosen
    // yet, in button order; once every piece is chosen, the next button.
    TouchTarget waitingFor() const override;

    // All weak: the pieces belong to the background, the picker to this layer.
    engine::Sprite* cupboardSprite = nullptr;            // the cupboard shown
    engine::Sprite* frameSprite = nullptr;               // the wall frame shown
    engine::Sprite* ovenSprite = nullptr;                // the oven shown
    engine::Sprite* firstUtensilSprite = nullptr;        // null until a utensil is chosen
    engine::Sprite* secondUtensilSprite = nullptr;       // null until a second one is chosen
    engine::Sprite* wallpaperSprite = nullptr;           // the wallpaper shown
    engine::Sprite* windowSprite = nullptr;              // the window shown
    PopupLayer* pickerLayer = nullptr;                   // the picker opened last, or null
    std::array<engine::MenuItem*, 6> categoryButtons{};  // weak: in button order

protected:
    ~DecorationScene() override = default;

private:
    enum class Slot { Cupboard, Frame, Oven, Utensils, Wallpaper, Window };

    // The picker of `slot`'s catalogue, with the slot's analytics label and prompt.
    void openPicker(Slot slot);
    // Records `item` for one of the single-piece slots and rebuilds its sprite.
    void placeSinglePiece(Slot slot, BaseItem* item);
    // Every choice of the player record in place of the default pieces, without bursts.
    void showPlayerChoices();
    // Shows `item` in a single-piece slot, in place of what the slot showed.
    void showPiece(Slot slot, BaseItem* item);
    // Shows the player's utensils in their two places, in place of what they showed.
    void showUtensils();
    // A new sprite of `item`'s in-game picture added to the background at `z`.
    engine::Sprite* addPiece(BaseItem* item, engine::Point position, int z);
    void addBurst(engine::Point position, float durationSeconds);
    void addBurstsFor(Slot slot);
    engine::Sprite*& spriteFieldFor(Slot slot);
    // The player record's choice for a single-piece slot; null when none was made.
    static BaseItem* chosenFor(Slot slot);
    engine::Point positionFor(Slot slot, const engine::Sprite* piece) const;
    engine::Point fraction(float xFraction, float yFraction) const;
    // Whether the picker opened last is still among this layer's children.
    bool isPickerOpen() const;
    void tickPromptHint(float deltaSeconds);

    IdleHint promptHint_;
    unsigned (SoundManager::*pickerPrompt_)() = nullptr;  // the open picker's prompt
};
