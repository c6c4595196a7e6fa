// The cross-promotion controller singleton.
#include "CrossPromoX.h"

CrossPromoX* CrossPromoX::sharedCrossPromoX() {
    // Never shown and never released: it lives until the process ends.
    static CrossPromoX* instance = [] {
        auto* controller = new CrossPromoX();
        controller->init();
        return controller;
    }();
    return instance;
}
