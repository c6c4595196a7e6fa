// An item record of the catalogue: an identifier, a category and the base of the item's
// file names, from which each kind builds the names of its picker (grid) picture and its
// in-scene picture. Records are shared by the catalogue, the player's choices and scenes.
#pragma once

#include <string>

#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"

class BaseItem : public engine::Ref {
public:
    virtual bool init() { return true; }
    // A new autoreleased string on every call; the base record has no pictures, so both
    // are empty here and a kind without one of them keeps this answer.
    virtual engine::String* getInGameImageName() const;
    virtual engine::String* getGridImageName() const;

    // Null on a record made by a parameterless create(); set on every catalogue row.
    engine::String* getItemName() const { return itemName_.get(); }
    engine::String* getCategory() const { return category_.get(); }
    engine::String* getBaseName() const { return baseName_.get(); }

protected:
    ~BaseItem() override = default;

    // Makes the three strings from texts; the record keeps one reference to each.
    void setTexts(const std::string& itemName, const std::string& category,
                  const std::string& baseName);
    // The base name as a C text for the name formats; "" when it was never set.
    const char* baseNameText() const { return baseName_ ? baseName_->c_str() : ""; }

    // create(itemName, category, baseName) of every kind: the parameterless create()
    // of the kind, then the three texts. Null when the record could not be made.
    template <class Item>
    static Item* createWithTexts(const std::string& itemName, const std::string& category,
                                 const std::string& baseName) {
        Item* item = Item::create();
        if (item) item->setTexts(itemName, category, baseName);
        return item;
    }

private:
    engine::RefPtr<engine::String>
        itemName_;  // e.g. "cupboard_1"; equals baseName in the catalogue
    engine::RefPtr<engine::String> category_;  // "Cupboard", "Frame", ..., "Sound"
    engine::RefPtr<engine::String> baseName_;  // base of every file name, e.g. "window_3"
};
