// A wall frame of the decoration catalogue.
#pragma once

#include "catalogue/BaseItem.h"

// Holds nothing beyond the base record; overriding both name getters is what lets code with a
// BaseItem pointer reach the frame's own picture folder.
class Frame : public BaseItem {
public:
    static Frame* create();
    static Frame* create(const std::string& itemName, const std::string& category,
                         const std::string& baseName);

    engine::String* getGridImageName() const override;    // "Grid/Frame/%s_grid.png"
    engine::String* getInGameImageName() const override;  // "Grid/Frame/%s.png"

protected:
    ~Frame() override = default;
};
