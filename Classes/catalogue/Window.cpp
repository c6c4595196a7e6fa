// Window records: their picture names built from the base name.
#include "catalogue/Window.h"

// Makes autoreleased window records and derives their picture paths from the base name at each
// call. Base name "window_3" gives "Grid/Windows/window_3_grid.png" for the picker and
// "Grid/Windows/window_3.png" for the scene.
Window* Window::create() {
    return engine::createAutoreleased<Window>();
}

Window* Window::create(const std::string& itemName, const std::string& category,
                       const std::string& baseName) {
    return createWithTexts<Window>(itemName, category, baseName);
}

engine::String* Window::getGridImageName() const {
    return engine::String::createWithFormat("Grid/Windows/%s_grid.png", baseNameText());
}

engine::String* Window::getInGameImageName() const {
    return engine::String::createWithFormat("Grid/Windows/%s.png", baseNameText());
}
