// A short random kitchen sound. Both names are the path of its WAV file, not a picture,
// so that the decoration scene can play whichever it asks for.
#pragma once

#include "catalogue/BaseItem.h"

class Sound : public BaseItem {
public:
    static Sound* create();
    static Sound* create(const std::string& itemName, const std::string& category,
                         const std::string& baseName);

    engine::String* getGridImageName() const override;    // "Sounds/%s.wav"
    engine::String* getInGameImageName() const override;  // "Sounds/%s.wav"

protected:
    ~Sound() override = default;
};
