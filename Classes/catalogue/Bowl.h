// A noodle bowl. It is drawn as two pictures, its back behind the noodles and its front
// before them, and has a picker picture of its own; the base picture names stay empty.
#pragma once

#include "catalogue/BaseItem.h"

class Bowl : public BaseItem {
public:
    static Bowl* create();
    static Bowl* create(const std::string& itemName, const std::string& category,
                        const std::string& baseName);

    engine::String* getBowlBackImageName() const;    // "9_NoodlesBowlScene/%s_back.png"
    engine::String* getBowlGridImageName() const;    // "9_NoodlesBowlScene/%s_grid.png"
    engine::String* getBowlInGameImageName() const;  // "9_NoodlesBowlScene/%s.png"

protected:
    ~Bowl() override = default;
};
