// Cupboard records: their picture names built from the base name.
#include "catalogue/Cupboard.h"

// Makes autoreleased cupboard records and derives their two picture paths from the base name at
// each call. Base name "cupboard_3" gives "Grid/Cupboards/cupboard_3_grid.png" for the picker and
// "Grid/Cupboards/cupboard_3.png" for the kitchen.
Cupboard* Cupboard::create() {
    return engine::createAutoreleased<Cupboard>();
}

Cupboard* Cupboard::create(const std::string& itemName, const std::string& category,
                           const std::string& baseName) {
    return createWithTexts<Cupboard>(itemName, category, baseName);
}

engine::String* Cupboard::getGridImageName() const {
    return engine::String::createWithFormat("Grid/Cupboards/%s_grid.png", baseNameText());
}

engine::String* Cupboard::getInGameImageName() const {
    return engine::String::createWithFormat("Grid/Cupboards/%s.png", baseNameText());
}
