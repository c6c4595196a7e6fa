/*
 * Builds menu items from picture paths or from a label node. Picture items hand their sprites to
 * MenuItemSprite and share its switching. Label items have one child and show state by changing
 * its scale and colour, so setLabel records the resting scale and colour that unselected and
 * setEnabled put back.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalPath, const std::string& selectedPath,
                                     const std::string& disabledPath, MenuCallback callback) {
    return createAutoreleased<MenuItemImage>(normalPath, selectedPath, disabledPath,
                                             std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalPath, const std::string& selectedPath,
                                     MenuCallback callback) {
    return create(normalPath, selectedPath, std::string(), std::move(callback));
}

bool MenuItemImage::init(const std::string& normalPath, const std::string& selectedPath,
                         const std::string& disabledPath, MenuCallback callback) {
    auto spriteOrNull = [](const std::string& path) -> Node* {
        // A null node leaves the slot empty, so the normal picture is shown in that state.
        return path.empty() ? nullptr : Sprite::create(path);
    };
    return MenuItemSprite::init(Sprite::create(normalPath), spriteOrNull(selectedPath),
                                spriteOrNull(disabledPath), std::move(callback));
}

MenuItemLabel* MenuItemLabel::create(Node* label, MenuCallback callback) {
    return createAutoreleased<MenuItemLabel>(label, std::move(callback));
}

bool MenuItemLabel::init(Node* label, MenuCallback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == label_) return;
    if (label_) removeChild(label_, true);
    label_ = label;
    if (!label) {
        setContentSize({});
        return;
    }
    if (label->parent()) label->removeFromParentAndCleanup(false);
    Size size = label->contentSize();
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(size.width / 2, size.height / 2);
    addChild(label);
    setContentSize(size);
    restScaleX_ = label->scaleX();
    restScaleY_ = label->scaleY();
    enabledColor_ = label->color();
}

void MenuItemLabel::selected() {
    MenuItem::selected();
    if (!label_ || !isEnabled()) return;
    // Scaled from the stored rest value, so repeated calls do not add up: a label at 0.5 goes to
    // 0.6 each time.
    label_->setScaleX(restScaleX_ * kPressedScale);
    label_->setScaleY(restScaleY_ * kPressedScale);
}

void MenuItemLabel::unselected() {
    MenuItem::unselected();
    // There is no enabled test here: an item disabled while pressed must still shrink back.
    if (!label_) return;
    label_->setScaleX(restScaleX_);
    label_->setScaleY(restScaleY_);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Must run before the base call changes the flag. Only a real change counts: a second
    // setEnabled(false) would otherwise save the grey as the enabled colour.
    if (label_ && enabled != isEnabled()) {
        if (!enabled) enabledColor_ = label_->color();
        label_->setColor(enabled ? enabledColor_ : kDisabledColor);
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
