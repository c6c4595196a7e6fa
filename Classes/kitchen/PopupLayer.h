// The item picker: a full-window layer that drops in from above and shows the records of
// one catalogue array as a scrolling grid of boxes, three to a row. A tap on a box hands
// its record to the caller and closes the picker at once; the cross (or the device back
// key) flies it out. It is modal: while shown, no touch reaches anything beneath it, and
// its boxes and cross take taps only once it has settled, never while it moves.
#pragma once

#include <functional>

#include "catalogue/BaseItem.h"
#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "screens/TouchTarget.h"

class PopupLayer : public engine::Layer {
public:
    // A member call-back of `callbackTarget` taking the chosen record; the target comes
    // first so that one stored call-back serves whatever class the caller is.
    using ItemCallback = std::function<void(engine::Ref* target, engine::Ref* item)>;

    // The picker of `items` (retained) reporting the chosen record to target->callback.
    // The grid is built when the layer enters a scene.
    template <class T, class Item>
    static PopupLayer* create(T* target, void (T::*callback)(Item*), engine::Array* items) {
        ItemCallback bound = [callback](engine::Ref* receiver, engine::Ref* item) {
            (static_cast<T*>(receiver)->*callback)(dynamic_cast<Item*>(item));
        };
        return createWithCallback(target, std::move(bound), items);
    }
    static PopupLayer* createWithCallback(engine::Ref* target, ItemCallback callback,
                                          engine::Array* items);
    static PopupLayer* create();
    static PopupLayer* layer() { return create(); }

    // Below the picker's own scroll view and menus, above every other menu of a scene.
    // Hears every touch first, without taking it, to answer taps made while it drops in.
    static constexpr int kEarlyTapTouchPriority = engine::Menu::kDefaultTouchPriority - 5;
    static constexpr int kScrollTouchPriority = engine::Menu::kDefaultTouchPriority - 4;
    static constexpr int kMenuTouchPriority = engine::Menu::kDefaultTouchPriority - 3;
    static constexpr int kBlockerTouchPriority = engine::Menu::kDefaultTouchPriority - 2;

    void onEnter() override;
    // Every touch its menus and scroll view leave is taken here, so none reaches the scene.
    bool touchBegan(engine::Touch* touch) override;
    // The device back key closes the picker as the cross does.
    void keyBackClicked() override;
    // Leaves the parent at once, with cleanup.
    void removeFromParent() override;
    bool init() override;

    // Builds the grid of boxes inside the scroll view and scrolls to its top.
    void populateScrollView();
    // Call-back of every grid box.
    void menuItemCallback(engine::MenuItem* sender);
    // Call-back of the cross: a short fly-up, then removal. The scene beneath takes touches
    // again from now on.
    void removeFromParentWithAnimation(engine::MenuItem* sender);
    // The drop-in has landed: boxes and cross take taps from now until the picker closes.
    bool isSettled() const { return settled_; }
    // The first box in view, or the cross when the grid shows none; nothing while the
    // picker drops in or flies out.
    TouchTarget waitingFor() const;

    engine::Size winSize;                       // window size when initialised, points
    engine::MenuItem* closeButton = nullptr;    // the cross; weak
    engine::ScrollView* scrollView = nullptr;   // holds the grid; weak
    engine::RefPtr<engine::Array> itemButtons;  // grid boxes, index i shows item i
    engine::Sprite* gridBackground = nullptr;   // the framed panel; weak
    engine::Ref* callbackTarget = nullptr;      // receiver of the choice; not retained
    ItemCallback callbackSelector;              // invoked on callbackTarget with the record
    engine::RefPtr<engine::Array> items;        // the catalogue shown

protected:
    ~PopupLayer() override = default;

private:
    void setBackground();
    void setScrollView();
    // How much the item picture is scaled inside its box, by the record's category.
    static float itemScaleFor(const BaseItem* item);
    static void enableCurrentMenu(bool enabled);
    void onSettled();
    // A tap on the picker while it drops in gets the scene's soft answer when it lifts.
    void listenForEarlyTaps();
    // The picker's menus (cross and grid) take taps only while it has settled.
    void setOwnMenusEnabled(bool enabled);
    // Makes the scroll content as tall as the grid's rows (at least the view), keeping
    // the rows top-aligned, so the grid can never be scrolled out of sight.
    void fitContentToGrid(engine::Menu* grid);
    // Whether any part of the box is inside the scroll view's window onto the grid.
    bool isBoxInView(const engine::MenuItem* box) const;

    engine::Menu* crossMenu_ = nullptr;  // weak: a child of the panel
    engine::Menu* gridMenu_ = nullptr;   // weak: a child of the scroll view
    bool settled_ = false;
    bool closing_ = false;
    bool landedBeforeSettled_ = false;  // the finger down now landed while it dropped in
};
