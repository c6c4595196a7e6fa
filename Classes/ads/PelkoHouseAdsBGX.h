// The dimmed backdrop of the house interstitial: a colour layer that, from its creation on,
// claims and swallows every touch ahead of every handler of the scenes, so that only the
// interstitial's own buttons (registered even earlier) react while it is shown.
#pragma once

#include <climits>

#include "engine/scene/LayerColor.h"

class PelkoHouseAdsBGX : public engine::LayerColor {
public:
    // One above the lowest int: only the interstitial's menus (at INT_MIN) come first.
    static constexpr int kTouchPriority = INT_MIN + 1;

    static PelkoHouseAdsBGX* create();
    // Initialises the colour layer and registers the touch handler.
    bool init() override;

    // Registers as a swallowing one-touch handler at kTouchPriority; also run again each
    // time the backdrop enters a scene, since leaving one unregisters it.
    void registerWithTouchDispatcher() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
};
