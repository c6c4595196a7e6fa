// One promoted game of the publisher: display order, name (also the base of its icon
// file name), icon address, where the icon is kept on the device, market link, the game's
// configuration key and its Android package name. The record owns its six strings.
#pragma once

#include <string>

#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"

class CrossPromo : public engine::Ref {
public:
    // An empty record: priority 0 and no strings.
    static CrossPromo* create();
    // The full record; each text becomes a string of the record's own (an empty text an
    // empty string, never null).
    static CrossPromo* create(int priority, const std::string& name, const std::string& imageUrl,
                              const std::string& localImagePath, const std::string& marketUrl,
                              const std::string& gameImplementationKey,
                              const std::string& packageName);

    virtual int getPriority() const { return priority_; }
    virtual void setPriority(int priority) { priority_ = priority; }
    virtual engine::String* getName() const { return name_.get(); }
    virtual void setName(engine::String* name) { name_ = name; }
    virtual engine::String* getImageUrl() const { return imageUrl_.get(); }
    virtual void setImageUrl(engine::String* imageUrl) { imageUrl_ = imageUrl; }
    virtual engine::String* getLocalImagePath() const { return localImagePath_.get(); }
    virtual void setLocalImagePath(engine::String* path) { localImagePath_ = path; }
    virtual engine::String* getMarketUrl() const { return marketUrl_.get(); }
    virtual void setMarketUrl(engine::String* marketUrl) { marketUrl_ = marketUrl; }
    virtual engine::String* getGameImplementationKey() const {
        return gameImplementationKey_.get();
    }
    virtual void setGameImplementationKey(engine::String* key) { gameImplementationKey_ = key; }
    virtual engine::String* getPackageName() const { return packageName_.get(); }
    virtual void setPackageName(engine::String* packageName) { packageName_ = packageName; }
    virtual bool init() { return true; }

protected:
    ~CrossPromo() override = default;

private:
    int priority_ = 0;                                      // lower is shown first
    engine::RefPtr<engine::String> name_;                   // "gameImplementationName"
    engine::RefPtr<engine::String> imageUrl_;               // "icon", or a resource picture
    engine::RefPtr<engine::String> localImagePath_;         // writable dir + name + ".png"
    engine::RefPtr<engine::String> marketUrl_;              // "link"
    engine::RefPtr<engine::String> gameImplementationKey_;  // empty for built-in entries
    engine::RefPtr<engine::String> packageName_;            // "packageName"
};
