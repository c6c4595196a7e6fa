// A kitchen window of the decoration catalogue.
#pragma once

#include "catalogue/BaseItem.h"

// Stores nothing of its own; the texts live in the base record, and the two overrides turn the
// base name into paths under the windows folder.
class Window : public BaseItem {
public:
    static Window* create();
    static Window* create(const std::string& itemName, const std::string& category,
                          const std::string& baseName);

    engine::String* getGridImageName() const override;    // "Grid/Windows/%s_grid.png"
    engine::String* getInGameImageName() const override;  // "Grid/Windows/%s.png"

protected:
    ~Window() override = default;
};
