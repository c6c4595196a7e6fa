// Utencil records: their picture names built from the base name.
#include "catalogue/Utencil.h"

// Makes autoreleased utensil records and derives their picture paths from the base name at each
// call. Base name "utencil_12" gives "Grid/Utencils/utencil_12_grid.png" for the picker and
// "Grid/Utencils/utencil_12.png" for the scene.
Utencil* Utencil::create() {
    return engine::createAutoreleased<Utencil>();
}

Utencil* Utencil::create(const std::string& itemName, const std::string& category,
                         const std::string& baseName) {
    return createWithTexts<Utencil>(itemName, category, baseName);
}

engine::String* Utencil::getGridImageName() const {
    return engine::String::createWithFormat("Grid/Utencils/%s_grid.png", baseNameText());
}

engine::String* Utencil::getInGameImageName() const {
    return engine::String::createWithFormat("Grid/Utencils/%s.png", baseNameText());
}
