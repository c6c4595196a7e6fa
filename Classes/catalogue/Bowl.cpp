// Bowl records: the three picture names of a bowl, built from its base name.
#include "catalogue/Bowl.h"

// Both create() forms hand back autoreleased bowls, and the picture names are rebuilt from the
// base name on each call rather than stored. For base name "bowl_2" the front picture is
// "9_NoodlesBowlScene/bowl_2.png" and the back one adds "_back".
Bowl* Bowl::create() {
    return engine::createAutoreleased<Bowl>();
}

Bowl* Bowl::create(const std::string& itemName, const std::string& category,
                   const std::string& baseName) {
    return createWithTexts<Bowl>(itemName, category, baseName);
}

engine::String* Bowl::getBowlBackImageName() const {
    return engine::String::createWithFormat("9_NoodlesBowlScene/%s_back.png", baseNameText());
}

engine::String* Bowl::getBowlGridImageName() const {
    return engine::String::createWithFormat("9_NoodlesBowlScene/%s_grid.png", baseNameText());
}

engine::String* Bowl::getBowlInGameImageName() const {
    return engine::String::createWithFormat("9_NoodlesBowlScene/%s.png", baseNameText());
}
