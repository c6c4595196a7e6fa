// Frame records: their picture names built from the base name.
#include "catalogue/Frame.h"

// Makes autoreleased frame records and derives their picture paths from the base name at each
// call. Base name "frame_1" gives "Grid/Frame/frame_1_grid.png" for the picker and
// "Grid/Frame/frame_1.png" for the scene.
Frame* Frame::create() {
    return engine::createAutoreleased<Frame>();
}

Frame* Frame::create(const std::string& itemName, const std::string& category,
                     const std::string& baseName) {
    return createWithTexts<Frame>(itemName, category, baseName);
}

engine::String* Frame::getGridImageName() const {
    return engine::String::createWithFormat("Grid/Frame/%s_grid.png", baseNameText());
}

engine::String* Frame::getInGameImageName() const {
    return engine::String::createWithFormat("Grid/Frame/%s.png", baseNameText());
}
