// Candy records: the in-scene picture name and the tray position.
#include "catalogue/Candy.h"

// Makes candy records through the shared text helper, gives them their place, and builds the
// picture path from the base name on demand.
Candy* Candy::create() {
    return engine::createAutoreleased<Candy>();
}

Candy* Candy::create(const std::string& itemName, const std::string& category,
                     const std::string& baseName, engine::Point position) {
    Candy* item = createWithTexts<Candy>(itemName, category, baseName);
    // Without this check the two position writes below would go through a null record.
    if (!item) return nullptr;
    item->trayPosition_ = position;
    item->setPosition(position);
    return item;
}

engine::String* Candy::getInGameImageName() const {
    return engine::String::createWithFormat("5_CakeDecoration/candies/%s.png", baseNameText());
}
