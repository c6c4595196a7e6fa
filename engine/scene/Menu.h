// A group of menu items that takes taps: a targeted, swallowing touch handler. A touch that
// begins on an enabled, visible item selects it; moving shows which item is under the
// finger; lifting the finger over the selected item activates it.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

class Array;

class Menu : public Layer {
public:
    static constexpr int kDefaultTouchPriority = -128;

    static Menu* create();
    // Null entries are skipped.
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* create(const std::vector<MenuItem*>& items);
    // An engine array of MenuItem; other objects are skipped.
    static Menu* createWithArray(Array* items);
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);

    // A disabled menu ignores touches; its items keep their own enabled flags.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Same as setTouchPriority; the default is kDefaultTouchPriority.
    void setHandlerPriority(int priority) { setTouchPriority(priority); }

    // Lays the items out in a row or a column centred on the menu's origin.
    void alignItemsHorizontally(float paddingPoints = 5);
    void alignItemsVertically(float paddingPoints = 5);

    MenuItem* selectedItem() const { return selectedItem_.get(); }

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

private:
    MenuItem* itemForTouch(Touch* touch) const;
    void clearSelection();

    RefPtr<MenuItem> selectedItem_;  // kept alive while a call-back may remove it
    int trackedTouchId_ = -1;
    bool enabled_ = true;
};

}  // namespace engine
