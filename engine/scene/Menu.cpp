/*
 * Turns touches into item selection and activation, and lays items out in a row or column. A touch
 * that begins on an item stores that item and the touch's id; later calls with another id are
 * ignored. Moves change the stored item, and the end of the touch clears it before activating.
 * Leaving the scene clears it too, so no item stays pressed.
 */
#include "engine/scene/Menu.h"

#include <algorithm>

#include "engine/base/Containers.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/NodeHost.h"

namespace engine {

Menu* Menu::create() {
    return create(std::vector<MenuItem*>{});
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    // Passing the list on unchanged would call this same overload again; a vector picks the one
    // that builds the menu.
    return create(std::vector<MenuItem*>(items));
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return createAutoreleased<Menu>(items);
}

Menu* Menu::createWithArray(Array* items) {
    std::vector<MenuItem*> list;
    if (items) {
        for (const auto& object : *items) {
            if (auto* item = dynamic_cast<MenuItem*>(object.get())) list.push_back(item);
        }
    }
    return create(list);
}

bool Menu::init() {
    return init({});
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setTouchPriority(kDefaultTouchPriority);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    // Items are placed in the menu's parent's frame when the menu sits at the origin.
    setPosition(0, 0);
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    return true;
}

void Menu::registerWithTouchDispatcher() {
    NodeHost::shared().touchDispatcher().addTargetedDelegate(this, touchPriority(), true);
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const auto& items = children();
    // The topmost item wins where items overlap: test in reverse drawing order.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // A disabled or hidden item is passed over rather than blocking, so an enabled item
        // beneath it can still be hit.
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Point local = item->convertTouchToNodeSpace(touch);
        Size size = item->contentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    if (!enabled_ || !isRunning() || selectedItem_) return false;
    // The ancestors are checked too, since a menu under a hidden parent is not drawn and must not
    // take taps.
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    selectedItem_ = item;
    trackedTouchId_ = touch->id();
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (touch->id() != trackedTouchId_) return;
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    // Null when the finger has slid off the items; sliding back onto one selects it again.
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::touchEnded(Touch* touch) {
    if (touch->id() != trackedTouchId_) return;
    // The selection is emptied before the call-back runs, so if the call-back removes the menu,
    // onExit finds nothing left to unselect. The local reference keeps the item alive.
    RefPtr<MenuItem> item = std::move(selectedItem_);
    trackedTouchId_ = -1;
    if (!item) return;
    item->unselected();
    // An item removed while the finger was down no longer belongs to this menu.
    if (item->parent() == this && enabled_) item->activate();
}

void Menu::touchCancelled(Touch* touch) {
    if (touch->id() != trackedTouchId_) return;
    clearSelection();
}

void Menu::clearSelection() {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
    trackedTouchId_ = -1;
}

void Menu::onExit() {
    clearSelection();
    Layer::onExit();
}

void Menu::alignItemsVertically(float paddingPoints) {
    // Starting at minus one padding leaves gaps only between items. Heights 40 and 20 with padding
    // 5 give 65, so y starts at 32.5 and the centres land at 12.5 and -22.5.
    float height = -paddingPoints;
    for (Node* child : children())
        height += child->contentSize().height * child->scaleY() + paddingPoints;
    float y = height / 2;
    for (Node* child : children()) {
        float childHeight = child->contentSize().height * child->scaleY();
        child->setPosition(0, y - childHeight / 2);
        y -= childHeight + paddingPoints;
    }
}

void Menu::alignItemsHorizontally(float paddingPoints) {
    float width = -paddingPoints;
    for (Node* child : children())
        width += child->contentSize().width * child->scaleX() + paddingPoints;
    // Widths 30 and 50 with padding 10 total 90: x starts at -45 and the centres land at -30 and
    // 20.
    float x = -width / 2;
    for (Node* child : children()) {
        float childWidth = child->contentSize().width * child->scaleX();
        child->setPosition(x + childWidth / 2, 0);
        x += childWidth + paddingPoints;
    }
}

}  // namespace engine
