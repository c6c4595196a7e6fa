// A candy to put on the cake. Its position is first its place on the decoration tray, as
// fractions of the tray's size; once dropped on the cake it is the drop point in points of
// the tray node, where the end-of-game scene draws it again. Records are shared, so every
// holder sees the same position.
#pragma once

#include "BaseItem.h"
#include "engine/base/Geometry.h"

class Candy : public BaseItem {
public:
    static Candy* create();
    static Candy* create(const std::string& itemName, const std::string& category,
                         const std::string& baseName, engine::Point position);

    engine::String* getInGameImageName() const override;  // "5_CakeDecoration/candies/%s.png"

    void setPosition(engine::Point position) { position_ = position; }
    engine::Point getPosition() const { return position_; }

protected:
    ~Candy() override = default;

private:
    engine::Point position_;  // tray fractions, then points in the tray node
};
