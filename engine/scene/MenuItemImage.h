// Menu items made from pictures or text: MenuItemImage builds its normal, selected and
// disabled sprites from picture paths; MenuItemLabel shows a label (any node) that grows
// a little while pressed and greys out while disabled.
#pragma once

#include <string>

#include "engine/scene/MenuItem.h"

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    // An empty `selectedPath` or `disabledPath` means no such picture: the normal one
    // stays on. A picture that fails to load gives an empty sprite (and one log line).
    static MenuItemImage* create(const std::string& normalPath, const std::string& selectedPath,
                                 const std::string& disabledPath, MenuCallback callback = {});
    static MenuItemImage* create(const std::string& normalPath, const std::string& selectedPath,
                                 MenuCallback callback = {});
    template <class T, class M>
    static MenuItemImage* create(const std::string& normalPath, const std::string& selectedPath,
                                 T* target, M method) {
        return create(normalPath, selectedPath, std::string(), menuCallback(target, method));
    }
    bool init(const std::string& normalPath, const std::string& selectedPath,
              const std::string& disabledPath, MenuCallback callback);
};

class MenuItemLabel : public MenuItem {
public:
    static constexpr float kPressedScale = 1.2f;
    static constexpr Color3B kDisabledColor{126, 126, 126};

    static MenuItemLabel* create(Node* label, MenuCallback callback = {});
    template <class T, class M>
    static MenuItemLabel* create(Node* label, T* target, M method) {
        return create(label, menuCallback(target, method));
    }
    using MenuItem::init;
    bool init(Node* label, MenuCallback callback);

    // The item takes the label's size; the label sits centred in it.
    void setLabel(Node* label);
    Node* label() const { return label_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    Node* label_ = nullptr;  // weak: our child
    float restScaleX_ = 1;
    float restScaleY_ = 1;
    Color3B enabledColor_ = colors::white;
};

}  // namespace engine
