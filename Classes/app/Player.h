// The player's choices in the current play-through. The selections point at catalogue
// records, which the catalogue keeps alive, so they are weak; the placed fruits and
// candies are kept in arrays of their own (records shared with the catalogue).
#pragma once

#include "catalogue/BaseItem.h"
#include "catalogue/Bowl.h"
#include "catalogue/Cupboard.h"
#include "catalogue/Frame.h"
#include "catalogue/Glass.h"
#include "catalogue/Oven.h"
#include "catalogue/Utencil.h"
#include "catalogue/Wallpaper.h"
#include "catalogue/Window.h"

class Player : public BaseItem {
public:
    static Player* create();
    // Creates the two empty placed-item arrays.
    bool init() override;

    Cupboard* selectedCupboard = nullptr;         // written by the kitchen decoration
    Frame* selectedFrame = nullptr;               // written by the kitchen decoration
    Oven* selectedOven = nullptr;                 // written by the kitchen decoration
    Glass* selectedGlass = nullptr;               // written by the juice pouring
    Bowl* selectedBowl = nullptr;                 // written by the noodle bowl scene
    Utencil* selectedUtencil1 = nullptr;          // the first utensil chosen
    Utencil* selectedUtencil2 = nullptr;          // a utensil chosen once the first slot is taken
    Wallpaper* selectedWallpaper = nullptr;       // written by the kitchen decoration
    Window* selectedWindow = nullptr;             // written by the kitchen decoration
    engine::RefPtr<engine::Array> placedFruits;   // Fruit records, appended by the cake decoration
    engine::RefPtr<engine::Array> placedCandies;  // Candy records, appended by the cake decoration

protected:
    ~Player() override = default;
};
