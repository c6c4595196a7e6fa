// The base item record: texts kept by reference and no pictures of its own.
#include "catalogue/BaseItem.h"

engine::String* BaseItem::getInGameImageName() const {
    return engine::String::create("");
}

engine::String* BaseItem::getGridImageName() const {
    return engine::String::create("");
}

void BaseItem::setTexts(const std::string& itemName, const std::string& category,
                        const std::string& baseName) {
    itemName_ = engine::String::create(itemName);
    category_ = engine::String::create(category);
    baseName_ = engine::String::create(baseName);
}
