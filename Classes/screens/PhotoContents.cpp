// The nodes a photo leaves out: the chrome's two menus, the icon strip, the house banner.
#include "screens/PhotoContents.h"

#include "ads/PelkoHouseAdsX.h"
#include "promo/HouseIconsBannerLayer.h"
#include "screens/BaseScene.h"

namespace PhotoContents {

void leaveOutAllButDishAndKitchen(BaseScene& screen) {
    // Camera with the slide-out menu, and next with back: each pair is one menu.
    for (engine::MenuItem* item : {screen.cameraButton, screen.nextButton}) {
        if (item && item->parent()) item->parent()->setLeftOutOfCaptures(true);
    }
    for (engine::Node* child : screen.children()) {
        if (dynamic_cast<HouseIconsBannerLayer*>(child)) child->setLeftOutOfCaptures(true);
    }
    // Only the house banner is drawn by the game; a network's banner is the host's.
    if (engine::Menu* banner = PelkoHouseAdsX::sharedPelkoHouseAdsX()->bannerMenu.get()) {
        banner->setLeftOutOfCaptures(true);
    }
}

}  // namespace PhotoContents
