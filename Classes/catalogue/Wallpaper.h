// A wallpaper of the decoration catalogue.
#pragma once

#include "catalogue/BaseItem.h"

// Stores nothing of its own; the texts live in the base record, and the two overrides turn the
// base name into paths under the wallpaper folder.
class Wallpaper : public BaseItem {
public:
    static Wallpaper* create();
    static Wallpaper* create(const std::string& itemName, const std::string& category,
                             const std::string& baseName);

    engine::String* getGridImageName() const override;    // "Grid/Wallpapers/%s_grid.png"
    engine::String* getInGameImageName() const override;  // "Grid/Wallpapers/%s.png"

protected:
    ~Wallpaper() override = default;
};
