// A kitchen cupboard of the decoration catalogue.
#pragma once

#include "catalogue/BaseItem.h"

// Adds no state to the base record: a cupboard differs only in the folder its two overridden
// picture names point to, so BaseItem pointers serve callers.
class Cupboard : public BaseItem {
public:
    static Cupboard* create();
    static Cupboard* create(const std::string& itemName, const std::string& category,
                            const std::string& baseName);

    engine::String* getGridImageName() const override;    // "Grid/Cupboards/%s_grid.png"
    engine::String* getInGameImageName() const override;  // "Grid/Cupboards/%s.png"

protected:
    ~Cupboard() override = default;
};
