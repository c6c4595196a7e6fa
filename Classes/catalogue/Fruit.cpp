// Fruit records: the in-scene picture name and the tray position.
#include "catalogue/Fruit.h"

// Makes fruit records through the shared text helper, gives them their place, and builds the
// picture path from the base name on demand.
Fruit* Fruit::create() {
    return engine::createAutoreleased<Fruit>();
}

Fruit* Fruit::create(const std::string& itemName, const std::string& category,
                     const std::string& baseName, engine::Point position) {
    Fruit* item = createWithTexts<Fruit>(itemName, category, baseName);
    // Without this check the two position writes below would go through a null record.
    if (!item) return nullptr;
    item->trayPosition_ = position;
    item->setPosition(position);
    return item;
}

engine::String* Fruit::getInGameImageName() const {
    return engine::String::createWithFormat("5_CakeDecoration/fruit/%s.png", baseNameText());
}
