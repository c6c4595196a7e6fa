// A juice glass. It has no picker picture, so its grid name stays the empty base answer.
#pragma once

#include "catalogue/BaseItem.h"

class Glass : public BaseItem {
public:
    static Glass* create();
    static Glass* create(const std::string& itemName, const std::string& category,
                         const std::string& baseName);

    engine::String* getInGameImageName() const override;  // "7_JuicePouringScene/%s.png"

protected:
    ~Glass() override = default;
};
