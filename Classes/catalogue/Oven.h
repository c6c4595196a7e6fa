// An oven of the decoration catalogue.
#pragma once

#include "catalogue/BaseItem.h"

// Keeps all its data in the base record and overrides just the two picture names, so a BaseItem
// pointer to an oven yields oven paths.
class Oven : public BaseItem {
public:
    static Oven* create();
    static Oven* create(const std::string& itemName, const std::string& category,
                        const std::string& baseName);

    engine::String* getGridImageName() const override;    // "Grid/Oven/%s_grid.png"
    engine::String* getInGameImageName() const override;  // "Grid/Oven/%s.png"

protected:
    ~Oven() override = default;
};
