// A kitchen utensil of the decoration catalogue (a kitchen holds up to two).
#pragma once

#include "catalogue/BaseItem.h"

class Utencil : public BaseItem {
public:
    static Utencil* create();
    static Utencil* create(const std::string& itemName, const std::string& category,
                           const std::string& baseName);

    engine::String* getGridImageName() const override;    // "Grid/Utencils/%s_grid.png"
    engine::String* getInGameImageName() const override;  // "Grid/Utencils/%s.png"

protected:
    ~Utencil() override = default;
};
