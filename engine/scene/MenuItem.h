// Tappable items for a Menu. An item calls its call-back with itself when activated; the
// call-back's target is weak. MenuItemSprite shows a normal, a selected and a disabled
// picture, each any node.
#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class MenuItem;
using MenuCallback = std::function<void(MenuItem* sender)>;

template <class T, class U, class Arg>
MenuCallback menuCallback(T* target, void (U::*method)(Arg*));
template <class T, class U>
MenuCallback menuCallback(T* target, void (U::*method)());

class MenuItem : public Node {
public:
    static MenuItem* create(MenuCallback callback = {});
    template <class T, class M>
    static MenuItem* create(T* target, M method) {
        return create(menuCallback(target, method));
    }
    bool init() override { return init(MenuCallback{}); }
    bool init(MenuCallback callback);

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    template <class T, class M>
    void setCallback(T* target, M method) {
        setCallback(menuCallback(target, method));
    }

    // Calls the call-back when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The area that takes taps, in the parent's space.
    Rect rect() const { return boundingBox(); }

private:
    MenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

// Wraps `target->method(sender)` (sender as Ref*, Node*, MenuItem* or a subclass) or
// `target->method()` as a menu call-back.
template <class T, class U, class Arg>
MenuCallback menuCallback(T* target, void (U::*method)(Arg*)) {
    return [target, method](MenuItem* sender) {
        (target->*method)(dynamic_cast<Arg*>(static_cast<Ref*>(static_cast<Node*>(sender))));
    };
}
template <class T, class U>
MenuCallback menuCallback(T* target, void (U::*method)()) {
    return [target, method](MenuItem*) { (target->*method)(); };
}

class MenuItemSprite : public MenuItem {
public:
    // `selected` and `disabled` may be null, or the same node as `normal`: then the normal
    // picture stays on.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                  MenuCallback callback = {});
    static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback = {});
    template <class T, class M>
    static MenuItemSprite* create(Node* normal, Node* selected, T* target, M method) {
        return create(normal, selected, nullptr, menuCallback(target, method));
    }
    template <class T, class M>
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, T* target,
                                  M method) {
        return create(normal, selected, disabled, menuCallback(target, method));
    }
    using MenuItem::init;
    bool init(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    // Each picture is added as a child at the item's lower-left corner; the item takes the
    // normal picture's size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selected_; }
    Node* disabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* normal_ = nullptr;  // weak: children of the item
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
