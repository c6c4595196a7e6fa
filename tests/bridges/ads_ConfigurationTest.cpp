// Configuration answers reach the ad service through the game manager, the service's
// delegate: a placement dictionary rebuilds the lists and requests the banner and both
// interstitials; no usable placements bring back the built-in lists.
#include <gtest/gtest.h>

#include "ads/NetworkAdObj.h"
#include "ads_AdServiceFixture.h"
#include "app/GameManager.h"

namespace {

using adstest::ads;
using adstest::chartboostRequest;
using adstest::event;
using adstest::kText;
using jvmhost::RecordedCall;

class ConfigurationToAdsTest : public adstest::AdServiceTest {};

TEST_F(ConfigurationToAdsTest, PlacementAnswerRebuildsTheListsAndRequestsAgain) {
    // Moves game_start on from Heyzap to Chartboost, index 1, before the answer arrives. The new
    // list holds a single network, so an index left at 1 would be past its end and the test would
    // see a House Ads request instead of Chartboost.
    service().PAS_InterstitialFailedToLoad(PelkoAdServiceX::kHeyzap, "game_start");
    engine::Dictionary* placements = engine::Dictionary::create();
    engine::Array* launch = engine::Array::create();
    launch->addObject(networkAdObj("CHARTBOOST", 0, 1, "Interstitial"));
    launch->addObject(networkAdObj("LEADBOLT", 1, 1, "Banner"));
    placements->setObject(launch, "at_launch");
    // The failure report above makes events and a request of its own; without this they would
    // stand in front of the expected calls.
    forget();

    GameManager::sharedGameManager()->onAdMediationResponse(placements);

    // Comparing whole vectors checks the order and rules out extra calls: the banner first, then
    // game_start, then game_end.
    std::vector<RecordedCall> expected = {
        event("Monetization", "Ad_Requested", "Banner_Requested_Leadbolt"),
        ads("startLeadBoltServices", kText, {BuildSettings::kLeadboltBannerSectionId}),
        event("Monetization", "Ad_Requested", "Interstitial_Requested_Chartboost")};
    for (const RecordedCall& call : chartboostRequest("cb_rev_loop")) expected.push_back(call);
    // The answer has no at_end tag, so game_end gets an empty list. Its index 0 is already past
    // the end, which gives a House Ads request: an event and no call to a network.
    expected.push_back(event("CrossPromotion", "Ad_Requested", "Interstitial_Requested_House Ads"));
    EXPECT_EQ(host().calls(), expected) << adstest::describeCalls(host().calls());
}

TEST_F(ConfigurationToAdsTest, NoUsablePlacementsBringBackTheBuiltInLists) {
    // With the index moved to 1, the Heyzap request expected below can only come from an index put
    // back to 0.
    service().PAS_InterstitialFailedToLoad(PelkoAdServiceX::kHeyzap, "game_start");
    forget();

    GameManager::sharedGameManager()->onAdMediationResponse(nullptr);

    std::vector<RecordedCall> expected = {
        event("Monetization", "Ad_Requested", "Banner_Requested_AdMob"),
        ads("adMobInitializeBanner", kText, {BuildSettings::kAdMobBannerAdUnit}),
        event("Monetization", "Ad_Requested", "Interstitial_Requested_Heyzap"),
        ads("initHZInterstitial", "(Ljava/lang/String;I)V", {"main_menu", "100000005"}),
        event("CrossPromotion", "Ad_Requested", "Interstitial_Requested_Chartboost")};
    for (const RecordedCall& call : chartboostRequest("cb_end_loop")) expected.push_back(call);
    EXPECT_EQ(host().calls(), expected) << adstest::describeCalls(host().calls());
}

}  // namespace
