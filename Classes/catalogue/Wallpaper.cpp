// Wallpaper records: their picture names built from the base name.
#include "catalogue/Wallpaper.h"

// Makes autoreleased wallpaper records and derives their picture paths from the base name at each
// call. Base name "wallpaper_5" gives "Grid/Wallpapers/wallpaper_5_grid.png" for the picker and
// "Grid/Wallpapers/wallpaper_5.png" for the scene.
Wallpaper* Wallpaper::create() {
    return engine::createAutoreleased<Wallpaper>();
}

Wallpaper* Wallpaper::create(const std::string& itemName, const std::string& category,
                             const std::string& baseName) {
    return createWithTexts<Wallpaper>(itemName, category, baseName);
}

engine::String* Wallpaper::getGridImageName() const {
    return engine::String::createWithFormat("Grid/Wallpapers/%s_grid.png", baseNameText());
}

engine::String* Wallpaper::getInGameImageName() const {
    return engine::String::createWithFormat("Grid/Wallpapers/%s.png", baseNameText());
}
