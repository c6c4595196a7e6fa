// House ads: the publisher's own banner across the top of the screen and its full-screen
// interstitial over a touch-blocking backdrop, both opening the market search for the
// publisher's apps. They live outside any scene and follow the running scene from frame to frame.
#pragma once

#include "ads/PelkoHouseAdsBGX.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Node.h"

namespace engine {
class Scene;
}  // namespace engine

class PelkoHouseAdsX : public engine::Node {
public:
    static constexpr const char* kMarketUrl = "market://search?q=pub:Pelko Apps";

    // The one instance, created on first use; it lives until the process ends.
    static PelkoHouseAdsX* sharedPelkoHouseAdsX();

    // A second show while a banner is shown keeps the one banner.
    void PHA_showHouseBannerAd();
    void PHA_hideHouseBannerAd();
    // A second show while an interstitial is shown keeps the one interstitial.
    void PHA_showHouseInterstitialAd();
    void PHA_hideHouseInterstitialAd();

    // Menu call-backs: the banner opens the store and stays, the picture opens the store
    // and closes the interstitial, the cross closes it.
    void PHA_BannerClicked(engine::Ref* sender);
    void PHA_InterstitialClicked(engine::Ref* sender);
    void PHA_CrossClicked(engine::Ref* sender);
    // Opens the market search through the host activity's "openURL"; nothing without it.
    void PHA_GotoStore();

    // Run each frame as the director's notification node: whatever is shown that is not in
    // the current scene (a new scene has replaced the old one) moves there and is drawn in
    // this frame already. Draws nothing of its own.
    void visit(engine::DrawList& list, const engine::AffineTransform& parentToWorld) override;

    engine::RefPtr<engine::Menu> bannerMenu;                  // null while no banner
    engine::RefPtr<engine::Menu> interstitialMenu;            // null while no interstitial
    engine::RefPtr<PelkoHouseAdsBGX> interstitialBackground;  // null while no interstitial

private:
    PelkoHouseAdsX() = default;

    // Moves the interstitial's backdrop and menu into `host`.
    void attachInterstitial(engine::Scene* host);
    // Keeps the director visiting us while anything is shown.
    void updateNotificationNode();
};
