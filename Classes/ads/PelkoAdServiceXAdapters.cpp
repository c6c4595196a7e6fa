// The ad service's network adapters: one small operation per network action, asking the
// host for it with the game's identifiers from the build settings (through the network's
// wrapper where that picks which arguments cross), or the house ads.
// Adapters wired to nothing are the empty inline operations of the header.
#include "ads/ChartboostBridge.h"
#include "ads/PelkoAdServiceX.h"
#include "ads/PelkoHouseAdsX.h"
#include "ads/networks/AdColonyX.h"
#include "ads/networks/AdMobX.h"
#include "ads/networks/LeadboltX.h"
#include "ads/networks/PlayHavenX.h"
#include "app/BuildSettings.h"
#include "engine/director/Director.h"
#include "host/Host.h"

namespace {

// Fixed texts the networks are given.
constexpr const char* kMainMenuPlacement = "main_menu";          // Heyzap and PlayHaven tag
// Fetch and display both use this one constant, so the ad space displayed is the one that was
// fetched.
constexpr const char* kFlurryAdSpace = "VIDEO_AD_SPACE";         // Flurry ad space
constexpr const char* kChartboostStartLocation = "cb_rev_loop";  // "game_start" only
constexpr const char* kChartboostOtherLocation = "cb_end_loop";  // every other placement
constexpr const char* kAdColonyZone = "end_loop";
constexpr int kAdMobBannerFlag = 0;  // passed to the AdMob banner; the host ignores it

// InMobi banner slot by frame height in pixels: the largest slot that fits.
constexpr int kInMobiLargeMinHeight = 720;
constexpr int kInMobiMediumMinHeight = 468;
constexpr int kInMobiSmallMinHeight = 320;

// Caching and showing both go through this mapping, so they name the same location for a
// placement. "game_mid" and "game_end" both map to "cb_end_loop" and share what is cached there.
const char* chartboostLocation(const std::string& placement) {
    return placement == "game_start" ? kChartboostStartLocation : kChartboostOtherLocation;
}

}  // namespace

// --- House ads ---------------------------------------------------------------------------

void PelkoAdServiceX::PAS_HA_ShowHouseAdInterstitial() {
    // The dispatch comes here when a placement's current entry is kHouseAds, which means its list
    // is used up.
    PelkoHouseAdsX::sharedPelkoHouseAdsX()->PHA_showHouseInterstitialAd();
}

void PelkoAdServiceX::PAS_HA_HideHouseAdInterstitial() {
    PelkoHouseAdsX::sharedPelkoHouseAdsX()->PHA_hideHouseInterstitialAd();
}

void PelkoAdServiceX::PAS_HA_ShowHouseAdBanner() {
    PelkoHouseAdsX::sharedPelkoHouseAdsX()->PHA_showHouseBannerAd();
}

void PelkoAdServiceX::PAS_HA_HideHouseAdBanner() {
    // PAS_BannerLoaded reaches this through PAS_HideBanner while bannerIndex is still past the
    // end, before a listed network takes the slot back.
    PelkoHouseAdsX::sharedPelkoHouseAdsX()->PHA_hideHouseBannerAd();
}

// --- Networks ----------------------------------------------------------------------------

void PelkoAdServiceX::PAS_FR_InitInterstitial() {
    // Initialisation comes before the fetch and is repeated on each request, as no flag records
    // that it has been done.
    Host::current().FL_initializeAds();
    Host::current().FL_fetchAdsForSpace(kFlurryAdSpace);
}

void PelkoAdServiceX::PAS_FR_ShowInterstitial() {
    Host::current().FL_displayAdsForSpace(kFlurryAdSpace);
}

void PelkoAdServiceX::PAS_LB_InitBanner() {
    // The returned wrapper is not used; the request itself goes straight to the host. The banner
    // route calls this method for both its request and its show step.
    LeadboltX::sharedLeadboltX();
    Host::current().LB_startAds(BuildSettings::kLeadboltBannerSectionId);
}

void PelkoAdServiceX::PAS_LB_HideBanner() {
    Host::current().LB_hideBannerAds();
}

void PelkoAdServiceX::PAS_LB_StartNotificationAds() {
    LeadboltX::sharedLeadboltX();
    Host::current().LB_startNotificationAds(BuildSettings::kLeadboltPushNotificationSectionId);
}

void PelkoAdServiceX::PAS_LB_StartAppWallAds() {
    LeadboltX::sharedLeadboltX();
    Host::current().LB_startAppWallAds(BuildSettings::kLeadboltAppWallSectionId);
}

void PelkoAdServiceX::PAS_IM_InitBanner() {
    // The fraction is cut off, so a height of 719.9 counts as 719 and gets the medium slot.
    const int heightPixels = static_cast<int>(engine::Director::shared().frameSize().height);
    long long slot = 0;
    // The tests must run from the largest minimum down, because a tall screen passes the smaller
    // ones too. A height of 1080 gets the large slot, 600 the medium, 320 the small, and 319 none.
    if (heightPixels >= kInMobiLargeMinHeight) {
        slot = BuildSettings::kInMobiBannerSlotLarge;
    } else if (heightPixels >= kInMobiMediumMinHeight) {
        slot = BuildSettings::kInMobiBannerSlotMedium;
    } else if (heightPixels >= kInMobiSmallMinHeight) {
        slot = BuildSettings::kInMobiBannerSlotSmall;
    } else {
        return;  // no InMobi banner fits a screen this low
    }
    // The host takes the slot as an int, so the slot numbers in the build settings must fit into
    // one.
    Host::current().IM_initBanner(BuildSettings::kInMobiPropertyId, static_cast<int>(slot));
}

void PelkoAdServiceX::PAS_IM_InitInterstitial() {
    // Shares the property id with the banner but has a single slot of its own, whatever the screen
    // height.
    Host::current().IM_initInterstitial(BuildSettings::kInMobiPropertyId,
                                        static_cast<int>(BuildSettings::kInMobiInterstitialSlot));
}

void PelkoAdServiceX::PAS_PH_InitInterstitial() {
    // This is the whole PlayHaven route: the matching show operation is empty, so nothing further
    // is asked of the network at show time.
    PlayHavenX::PH_Initalize(BuildSettings::kPlayHavenToken, BuildSettings::kPlayHavenSecret,
                             kMainMenuPlacement);
}

void PelkoAdServiceX::PAS_HZ_InitInterstitial() {
    // The tag must be the same one that PAS_HZ_ShowInterstitial passes, which is why both use the
    // constant.
    Host::current().HZ_InitInterstitial(kMainMenuPlacement,
                                        static_cast<int>(BuildSettings::kHeyzapPublisherNumber));
}

void PelkoAdServiceX::PAS_HZ_ShowInterstitial() {
    Host::current().HZ_ShowInterstitial(kMainMenuPlacement);
}

void PelkoAdServiceX::PAS_HZ_InitIncentiveAd() {
    // The dispatch picks this pair over the plain interstitial for the "game_incentive" placement;
    // no tag is passed.
    Host::current().HZ_InitIncentiveAd();
}

void PelkoAdServiceX::PAS_HZ_ShowIncentiveAd() {
    Host::current().HZ_ShowIncentiveAd();
}

void PelkoAdServiceX::PAS_CB_Init() {
    ChartboostBridge* bridge = ChartboostBridge::sharedChartboostBridge();
    // startSession takes no arguments, so the id and the signature have to be in the bridge before
    // it is called.
    bridge->setAppId(BuildSettings::kChartboostAppId);
    bridge->setAppSignature(BuildSettings::kChartboostAppSignature);
    bridge->startSession();
}

void PelkoAdServiceX::PAS_CB_InitInterstitial(const std::string& placement) {
    // Starts no session itself; the dispatch calls PAS_CB_Init immediately before it.
    ChartboostBridge::sharedChartboostBridge()->cacheInterstitial(chartboostLocation(placement));
}

void PelkoAdServiceX::PAS_CB_ShowInterstitial(const std::string& placement) {
    ChartboostBridge::sharedChartboostBridge()->showInterstitial(chartboostLocation(placement));
}

void PelkoAdServiceX::PAS_CB_InitMoreApps() {
    ChartboostBridge::sharedChartboostBridge()->cacheMoreApps();
}

void PelkoAdServiceX::PAS_CB_ShowMoreApps() {
    ChartboostBridge::sharedChartboostBridge()->showMoreApps();
}

void PelkoAdServiceX::PAS_AC_Init() {
    // The zone is fixed, so the placement the ad was requested for makes no difference here.
    AdColonyX::initialize(BuildSettings::kAdColonyAppId, kAdColonyZone);
}

void PelkoAdServiceX::PAS_AN_InitInterstitial() {
    Host::current().AN_initInterstial();
}

void PelkoAdServiceX::PAS_AN_ShowInterstitial() {
    Host::current().AN_presentInterstial();
}

void PelkoAdServiceX::PAS_NX_FetchNativeXAd(const std::string& placement) {
    // The dispatch passes "main_menu" to both the fetch and the show, not the placement it was
    // asked for, so the two names agree.
    Host::current().NX_fetchNativeXAd(placement);
}

void PelkoAdServiceX::PAS_NX_ShowNativeXAd(const std::string& placement) {
    Host::current().NX_showNativeXAd(placement);
}

void PelkoAdServiceX::PAS_MC_showStickeez() {
    Host::current().MC_showStickeez();
}

void PelkoAdServiceX::PAS_MC_ShowInterstitial() {
    // The only adapter call of the MobileCore route, which has no request step.
    Host::current().MC_presentInterstial();
}

void PelkoAdServiceX::PAS_SA_InitInterstitial() {
    Host::current().SA_initInterstial();
}

void PelkoAdServiceX::PAS_SA_ShowInterstitial() {
    Host::current().SA_presentInterstial();
}

void PelkoAdServiceX::PAS_AM_ShowInterstitial() {
    // The AdMob request step is an empty operation, so this is the first the host hears of the
    // interstitial.
    Host::current().AM_presentInterstial();
}

void PelkoAdServiceX::PAS_AM_InitBanner() {
    // Serves as both the request and the show step of the banner route, so showing the banner
    // initialises it again.
    AdMobX::AM_initBanner(BuildSettings::kAdMobBannerAdUnit, kAdMobBannerFlag);
}

void PelkoAdServiceX::PAS_AM_HideBanner() {
    Host::current().AM_hideBanner();
}

void PelkoAdServiceX::PAS_VG_Init() {
    // Runs as the request step of the Vungle route, ahead of either play call.
    Host::current().VG_initialize(BuildSettings::kVungleAppId);
}

void PelkoAdServiceX::PAS_VG_PlayVideoAd() {
    Host::current().VG_playVideoAd();
}

void PelkoAdServiceX::PAS_VG_PlayIncentiveVideoAd() {
    // Chosen over PAS_VG_PlayVideoAd when the placement is "game_incentive"; both depend on the
    // same initialisation.
    Host::current().VG_playIncentivizedAd();
}

void PelkoAdServiceX::PAS_AP_StartAllAds() {
    Host::current().AP_startAllAds();
}

void PelkoAdServiceX::PAS_AP_StartInterstitial() {
    // The dispatch calls this at the request step; the show step of the Airpush route only writes
    // its log line.
    Host::current().AP_startSmartAds();
}
