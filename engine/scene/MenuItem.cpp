/*
 * Keeps an item's enabled and selected flags, runs its call-back, and for picture items shows one
 * of up to three child nodes to match those flags. Each change of flag or picture in a picture
 * item ends in updateImagesVisibility, which works out the choice afresh. The three picture slots
 * hold bare pointers; the child list owns the nodes, so replaceImage must keep slots and children
 * in step.
 */
#include "engine/scene/MenuItem.h"

#include "engine/base/RefPtr.h"

namespace engine {

MenuItem* MenuItem::create(MenuCallback callback) {
    return createAutoreleased<MenuItem>(std::move(callback));
}

bool MenuItem::init(MenuCallback callback) {
    setAnchorPoint(Point(0.5f, 0.5f));
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The call-back may remove the item (and its menu) from the scene: keep both alive.
    RefPtr<MenuItem> keepSelf(this);
    // Running a copy lets the call-back replace this item's call-back through setCallback without
    // destroying the function being run.
    MenuCallback callback = callback_;
    callback(this);
}

void MenuItem::selected() {
    selected_ = true;
}
void MenuItem::unselected() {
    selected_ = false;
}
void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

// --- MenuItemSprite --------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       MenuCallback callback) {
    return createAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, MenuCallback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (slot == image) return;
    Node* old = slot;
    // Emptied before the test below, so that only the remaining slots are compared: if normal and
    // selected share node A, a new normal picture leaves A in place for selected.
    slot = nullptr;
    // One node may serve as several pictures; it leaves only when no slot uses it.
    if (old && old != normal_ && old != selected_ && old != disabled_) removeChild(old, true);
    slot = image;
    if (image && image->parent() != this) {
        // Moved without cleanup, so its actions and schedules are kept.
        if (image->parent()) image->removeFromParentAndCleanup(false);
        image->setAnchorPoint(Point(0, 0));
        image->setPosition(0, 0);
        addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // A null picture keeps the earlier size.
    if (normal_) setContentSize(normal_->contentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItemSprite::updateImagesVisibility() {
    // Disabled wins over selected, and a slot left null falls back to the normal picture.
    Node* shown = normal_;
    if (!isEnabled() && disabled_) {
        shown = disabled_;
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_;
    }
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

}  // namespace engine
