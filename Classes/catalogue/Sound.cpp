// Sound records: their picture names built from the base name.
#include "catalogue/Sound.h"

// Makes autoreleased sound records whose two name getters both build the same WAV path from the
// base name. Base name "sound_2" gives "Sounds/sound_2.wav" from either one.
Sound* Sound::create() {
    return engine::createAutoreleased<Sound>();
}

Sound* Sound::create(const std::string& itemName, const std::string& category,
                     const std::string& baseName) {
    return createWithTexts<Sound>(itemName, category, baseName);
}

engine::String* Sound::getGridImageName() const {
    return engine::String::createWithFormat("Sounds/%s.wav", baseNameText());
}

engine::String* Sound::getInGameImageName() const {
    return engine::String::createWithFormat("Sounds/%s.wav", baseNameText());
}
