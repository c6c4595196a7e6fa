// The house interstitial's backdrop: registered at creation, it claims every touch that
// reaches it and does nothing with it.
#include "ads/PelkoHouseAdsBGX.h"

#include "engine/core/TouchDispatcher.h"
#include "engine/director/Director.h"

PelkoHouseAdsBGX* PelkoHouseAdsBGX::create() {
    return engine::createAutoreleased<PelkoHouseAdsBGX>();
}

bool PelkoHouseAdsBGX::init() {
    if (!engine::LayerColor::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    // Enabled so that entering a scene registers it again after a move between scenes.
    setTouchEnabled(true);
    registerWithTouchDispatcher();
    return true;
}

void PelkoHouseAdsBGX::registerWithTouchDispatcher() {
    engine::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

bool PelkoHouseAdsBGX::touchBegan(engine::Touch* /*touch*/) {
    return true;
}

void PelkoHouseAdsBGX::touchMoved(engine::Touch* /*touch*/) {}

void PelkoHouseAdsBGX::touchEnded(engine::Touch* /*touch*/) {}

void PelkoHouseAdsBGX::touchCancelled(engine::Touch* /*touch*/) {}
