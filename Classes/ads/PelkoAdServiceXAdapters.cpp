// The ad service's network adapters: one small operation per network action, calling the
// network's bridge with the game's identifiers from the build settings, or the house ads.
// Adapters wired to nothing are the empty inline operations of the header.
#include "ads/ChartboostBridge.h"
#include "ads/PelkoAdServiceX.h"
#include "ads/PelkoHouseAdsX.h"
#include "ads/networks/AdColonyX.h"
#include "ads/networks/AdMobX.h"
#include "ads/networks/Airpush.h"
#include "ads/networks/AppNextX.h"
#include "ads/networks/FlurryX.h"
#include "ads/networks/HeyZapX.h"
#include "ads/networks/InMobiX.h"
#include "ads/networks/LeadboltX.h"
#include "ads/networks/MobileCoreX.h"
#include "ads/networks/NativeXX.h"
#include "ads/networks/PlayHavenX.h"
#include "ads/networks/StartAppX.h"
#include "ads/networks/VungleX.h"
#include "app/BuildSettings.h"
#include "engine/director/Director.h"

namespace {

// Fixed texts the networks are given.
constexpr const char* kMainMenuPlacement = "main_menu";          // Heyzap and PlayHaven tag
constexpr const char* kFlurryAdSpace = "VIDEO_AD_SPACE";         // Flurry ad space
constexpr const char* kChartboostStartLocation = "cb_rev_loop";  // "game_start" only
constexpr const char* kChartboostOtherLocation = "cb_end_loop";  // every other placement
constexpr const char* kAdColonyZone = "end_loop";
constexpr int kAdMobBannerFlag = 0;  // passed to the AdMob banner; the host ignores it

// InMobi banner slot by frame height in pixels: the largest slot that fits.
constexpr int kInMobiLargeMinHeight = 720;
constexpr int kInMobiMediumMinHeight = 468;
constexpr int kInMobiSmallMinHeight = 320;

const char* chartboostLocation(const std::string& placement) {
    return placement == "game_start" ? kChartboostStartLocation : kChartboostOtherLocation;
}

}  // namespace

// --- House ads ---------------------------------------------------------------------------

void PelkoAdServiceX::PAS_HA_ShowHouseAdInterstitial() {
    PelkoHouseAdsX::sharedPelkoHouseAdsX()->PHA_showHouseInterstitialAd();
}

void PelkoAdServiceX::PAS_HA_HideHouseAdInterstitial() {
    PelkoHouseAdsX::sharedPelkoHouseAdsX()->PHA_hideHouseInterstitialAd();
}

void PelkoAdServiceX::PAS_HA_ShowHouseAdBanner() {
    PelkoHouseAdsX::sharedPelkoHouseAdsX()->PHA_showHouseBannerAd();
}

void PelkoAdServiceX::PAS_HA_HideHouseAdBanner() {
    PelkoHouseAdsX::sharedPelkoHouseAdsX()->PHA_hideHouseBannerAd();
}

// --- Networks ----------------------------------------------------------------------------

void PelkoAdServiceX::PAS_FR_InitInterstitial() {
    FlurryX::initializeAds();
    FlurryX::fetchAdsForSpace(kFlurryAdSpace);
}

void PelkoAdServiceX::PAS_FR_ShowInterstitial() {
    FlurryX::displayAdsForSpace(kFlurryAdSpace);
}

void PelkoAdServiceX::PAS_LB_InitBanner() {
    LeadboltX::sharedLeadboltX();
    LeadboltX::startAds(BuildSettings::kLeadboltBannerSectionId);
}

void PelkoAdServiceX::PAS_LB_HideBanner() {
    LeadboltX::hideBannerAds();
}

void PelkoAdServiceX::PAS_LB_StartNotificationAds() {
    LeadboltX::sharedLeadboltX();
    LeadboltX::startNotificationAds(BuildSettings::kLeadboltPushNotificationSectionId);
}

void PelkoAdServiceX::PAS_LB_StartAppWallAds() {
    LeadboltX::sharedLeadboltX();
    LeadboltX::startAppWallAds(BuildSettings::kLeadboltAppWallSectionId);
}

void PelkoAdServiceX::PAS_IM_InitBanner() {
    const int heightPixels = static_cast<int>(engine::Director::shared().frameSize().height);
    long long slot = 0;
    if (heightPixels >= kInMobiLargeMinHeight) {
        slot = BuildSettings::kInMobiBannerSlotLarge;
    } else if (heightPixels >= kInMobiMediumMinHeight) {
        slot = BuildSettings::kInMobiBannerSlotMedium;
    } else if (heightPixels >= kInMobiSmallMinHeight) {
        slot = BuildSettings::kInMobiBannerSlotSmall;
    } else {
        return;  // no InMobi banner fits a screen this low
    }
    InMobiX::IM_initBanenr(BuildSettings::kInMobiPropertyId, static_cast<int>(slot));
}

void PelkoAdServiceX::PAS_IM_InitInterstitial() {
    InMobiX::IM_initInterstitial(BuildSettings::kInMobiPropertyId,
                                 static_cast<int>(BuildSettings::kInMobiInterstitialSlot));
}

void PelkoAdServiceX::PAS_PH_InitInterstitial() {
    PlayHavenX::PH_Initalize(BuildSettings::kPlayHavenToken, BuildSettings::kPlayHavenSecret,
                             kMainMenuPlacement);
}

void PelkoAdServiceX::PAS_HZ_InitInterstitial() {
    HeyZapX::HZ_InitInterstitial(kMainMenuPlacement,
                                 static_cast<int>(BuildSettings::kHeyzapPublisherNumber));
}

void PelkoAdServiceX::PAS_HZ_ShowInterstitial() {
    HeyZapX::HZ_ShowInterstitial(kMainMenuPlacement);
}

void PelkoAdServiceX::PAS_HZ_InitIncentiveAd() {
    HeyZapX::HZ_InitIncentiveAd();
}

void PelkoAdServiceX::PAS_HZ_ShowIncentiveAd() {
    HeyZapX::HZ_ShowIncentiveAd();
}

void PelkoAdServiceX::PAS_CB_Init() {
    ChartboostBridge* bridge = ChartboostBridge::sharedChartboostBridge();
    bridge->setAppId(BuildSettings::kChartboostAppId);
    bridge->setAppSignature(BuildSettings::kChartboostAppSignature);
    bridge->startSession();
}

void PelkoAdServiceX::PAS_CB_InitInterstitial(const std::string& placement) {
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
    AdColonyX::initialize(BuildSettings::kAdColonyAppId, kAdColonyZone);
}

void PelkoAdServiceX::PAS_AN_InitInterstitial() {
    AppNextX::AN_initInterstial();
}

void PelkoAdServiceX::PAS_AN_ShowInterstitial() {
    AppNextX::AN_presentInterstial();
}

void PelkoAdServiceX::PAS_NX_FetchNativeXAd(const std::string& placement) {
    NativeXX::NX_fetchNativeXAd(placement);
}

void PelkoAdServiceX::PAS_NX_ShowNativeXAd(const std::string& placement) {
    NativeXX::NX_showNativeXAd(placement);
}

void PelkoAdServiceX::PAS_MC_showStickeez() {
    MobileCoreX::MC_showStickeez();
}

void PelkoAdServiceX::PAS_MC_ShowInterstitial() {
    MobileCoreX::MC_presentInterstial();
}

void PelkoAdServiceX::PAS_SA_InitInterstitial() {
    StartAppX::SA_initInterstial();
}

void PelkoAdServiceX::PAS_SA_ShowInterstitial() {
    StartAppX::SA_presentInterstial();
}

void PelkoAdServiceX::PAS_AM_ShowInterstitial() {
    AdMobX::AM_presentInterstial();
}

void PelkoAdServiceX::PAS_AM_InitBanner() {
    AdMobX::AM_initBanner(BuildSettings::kAdMobBannerAdUnit, kAdMobBannerFlag);
}

void PelkoAdServiceX::PAS_AM_HideBanner() {
    AdMobX::AM_hideBanner();
}

void PelkoAdServiceX::PAS_VG_Init() {
    VungleX::initialize(BuildSettings::kVungleAppId);
}

void PelkoAdServiceX::PAS_VG_PlayVideoAd() {
    VungleX::playVideoAd();
}

void PelkoAdServiceX::PAS_VG_PlayIncentiveVideoAd() {
    VungleX::playIncentivizedVungleAd();
}

void PelkoAdServiceX::PAS_AP_StartAllAds() {
    Airpush::startAirpushAllAds();
}

void PelkoAdServiceX::PAS_AP_StartInterstitial() {
    Airpush::startAirpushSmartAds();
}
