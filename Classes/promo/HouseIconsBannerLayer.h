// The strip of up to four promoted games' icons at the top or bottom edge of a screen,
// skipping installed games; a tap opens the game's market page. With no game left it
// shows the publisher's picture, whose tap opens the market search for the publisher.
#pragma once

#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItem.h"

class HouseIconsBannerLayer : public engine::LayerColor {
public:
    // The banner of `list` (CrossPromo records), at (0, 0), or null.
    static HouseIconsBannerLayer* create(engine::Array* list);
    static HouseIconsBannerLayer* create();
    // Opaque black, taking touches for its buttons.
    bool init() override;

    void setContent();
    void addstars();
    void addGameItems();
    // The icon's tag is the index of its record in gameItems.
    void gameItemCallBack(engine::MenuItem* sender);
    void publisherURLCallBack();

    // Whether a strip is part of `scene`: screens add it to their layer, a child of the
    // scene. Other promotions at the top edge give way to it.
    static bool isShownIn(const engine::Node* scene);

    engine::Size winSize;                       // the window, when the banner was made
    engine::RefPtr<engine::Array> gameItems;    // CrossPromo records offered
    engine::RefPtr<engine::Array> itemButtons;  // the banner's menu items

protected:
    ~HouseIconsBannerLayer() override = default;
};
