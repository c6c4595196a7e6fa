// A candy to put on the cake. Its tray place (fractions of the decoration tray's size) is
// fixed at creation, so every visit of the decoration scene starts it on the tray again; its
// position starts there too and becomes the drop point in points of the tray node, where the
// end-of-game scene draws it again. Records are shared, so every holder sees both.
#pragma once

#include "catalogue/BaseItem.h"
#include "engine/base/Geometry.h"

class Candy : public BaseItem {
public:
    static Candy* create();
    static Candy* create(const std::string& itemName, const std::string& category,
                         const std::string& baseName, engine::Point position);

    engine::String* getInGameImageName() const override;  // "5_CakeDecoration/candies/%s.png"

    void setPosition(engine::Point position) { position_ = position; }
    engine::Point getPosition() const { return position_; }
    // Where the decoration tray puts it, as fractions of the tray's size; drops never move it.
    engine::Point getTrayPosition() const { return trayPosition_; }

protected:
    ~Candy() override = default;

private:
    engine::Point trayPosition_;  // tray fractions, from the catalogue
    engine::Point position_;      // tray fractions, then the last drop point in the tray node
};
