// Oven records: their picture names built from the base name.
#include "catalogue/Oven.h"

// Makes autoreleased oven records and derives their picture paths from the base name at each call.
// Base name "oven_4" gives "Grid/Oven/oven_4_grid.png" for the picker and "Grid/Oven/oven_4.png"
// for the scene.
Oven* Oven::create() {
    return engine::createAutoreleased<Oven>();
}

Oven* Oven::create(const std::string& itemName, const std::string& category,
                   const std::string& baseName) {
    return createWithTexts<Oven>(itemName, category, baseName);
}

engine::String* Oven::getGridImageName() const {
    return engine::String::createWithFormat("Grid/Oven/%s_grid.png", baseNameText());
}

engine::String* Oven::getInGameImageName() const {
    return engine::String::createWithFormat("Grid/Oven/%s.png", baseNameText());
}
