// Glass records: their picture names built from the base name.
#include "catalogue/Glass.h"

Glass* Glass::create() {
    return engine::createAutoreleased<Glass>();
}

Glass* Glass::create(const std::string& itemName, const std::string& category,
                     const std::string& baseName) {
    return createWithTexts<Glass>(itemName, category, baseName);
}

engine::String* Glass::getInGameImageName() const {
    return engine::String::createWithFormat("7_JuicePouringScene/%s.png", baseNameText());
}
