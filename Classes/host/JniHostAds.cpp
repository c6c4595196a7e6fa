// The Java host's backend for the ad networks (static methods of the ads handler class,
// Tapjoy's of the engine activity) and the Chartboost bridge's Java half.
#include "host/JavaStaticCall.h"
#include "host/JniHost.h"

namespace {

constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kNone = "()V";
constexpr const char* kTextAndLong = "(Ljava/lang/String;J)V";

template <typename... Arguments>
void callAds(const char* method, const char* signature, const Arguments&... arguments) {
    JavaStaticCall::callVoid(JavaStaticCall::kAdsHandlerClass, method, signature, arguments...);
}

template <typename... Arguments>
void callChartboost(const char* method, const char* signature, const Arguments&... arguments) {
    JavaStaticCall::callVoid(JavaStaticCall::kChartboostBridgeClass, method, signature,
                             arguments...);
}

}  // namespace

void JniHost::AC_initialize(const std::string& appId) {
    callAds("adcolonyInitialize", kText, appId);
}

void JniHost::AC_playVideoAd(const std::string& zone) {
    callAds("adcolonyPlayVideo", kText, zone);
}

// The Java method names are the host's own spellings, "Interstaial" and all.
void JniHost::AM_initInterstial(const std::string& adUnit) {
    callAds("adMobInitializeInterstaial", kText, adUnit);
}

void JniHost::AM_presentInterstial() {
    callAds("adMobPresentInterstaial", kNone);
}

void JniHost::AM_initBanner(const std::string& adUnit) {
    callAds("adMobInitializeBanner", kText, adUnit);
}

void JniHost::AM_hideBanner() {
    callAds("adMobHideBanner", kNone);
}

void JniHost::AP_startSmartAds() {
    callAds("startAirPushSmartAds", kNone);
}

void JniHost::AP_startAllAds() {
    callAds("startAirPushAllAds", kNone);
}

void JniHost::AN_initInterstial() {
    callAds("initAppNextInterstitial", kNone);
}

void JniHost::AN_presentInterstial() {
    callAds("showAppNextInterstitial", kNone);
}

void JniHost::FL_startSession(const std::string& key) {
    callAds("flurryStartSession", kText, key);
}

void JniHost::FL_logEvent(const std::string& eventName) {
    callAds("flurryLogEvent", kText, eventName);
}

void JniHost::FL_initializeAds() {
    callAds("flurryAdsInitializeAds", kNone);
}

void JniHost::FL_fetchAdsForSpace(const std::string& space) {
    callAds("flurryAdsFetchAdsForSpace", kText, space);
}

void JniHost::FL_displayAdsForSpace(const std::string& space) {
    callAds("flurryAdsDisplayAdsForSpace", kText, space);
}

void JniHost::FL_removeAdsForSpace(const std::string& space) {
    callAds("flurryAdsForSpaceJNI", kText, space);
}

void JniHost::HZ_InitInterstitial(const std::string& tag, int number) {
    callAds("initHZInterstitial", "(Ljava/lang/String;I)V", tag, number);
}

void JniHost::HZ_ShowInterstitial(const std::string& tag) {
    callAds("showHZInterstitial", kText, tag);
}

void JniHost::HZ_InitIncentiveAd() {
    callAds("initHZIncentivizedAd", kNone);
}

void JniHost::HZ_ShowIncentiveAd() {
    callAds("showHZIncentivizedAd", kNone);
}

// The slot is a Java long on the host's side: sign-extended, so -5 stays -5.
void JniHost::IM_initInterstitial(const std::string& propertyId, int slot) {
    callAds("IM_InitInterstitial", kTextAndLong, propertyId, static_cast<jlong>(slot));
}

void JniHost::IM_showInterstitial() {
    callAds("IM_ShowInterstitial", kNone);
}

void JniHost::IM_refreshInterstitial() {
    callAds("IM_RefreshInterstitial", kNone);
}

void JniHost::IM_initBanner(const std::string& propertyId, int slot) {
    callAds("IM_InitBanner", kTextAndLong, propertyId, static_cast<jlong>(slot));
}

void JniHost::LB_startAds(const std::string& sectionId) {
    callAds("startLeadBoltServices", kText, sectionId);
}

void JniHost::LB_hideBannerAds() {
    callAds("hideLeadBoltBannerAd", kNone);
}

void JniHost::LB_startNotificationAds(const std::string& sectionId) {
    callAds("startLeadBoltPushServices", kText, sectionId);
}

void JniHost::LB_pauseNotificationAds(const std::string& sectionId) {
    callAds("pauseLeadBoltPushServices", kText, sectionId);
}

void JniHost::LB_resumeNotificationAds(const std::string& sectionId) {
    callAds("resumeLeadBoltPushServices", kText, sectionId);
}

void JniHost::LB_startAppWallAds(const std::string& sectionId) {
    callAds("startLeadBoltAppWallServices", kText, sectionId);
}

void JniHost::MC_showStickeez() {
    callAds("showMobileCoreStickeez", kNone);
}

void JniHost::MC_presentInterstial() {
    callAds("showMobileCoreInterstitial", kNone);
}

void JniHost::NX_fetchNativeXAd(const std::string& placement) {
    callAds("fetchNativeXAd", kText, placement);
}

void JniHost::NX_showNativeXAd(const std::string& placement) {
    callAds("showNativeXAd", kText, placement);
}

void JniHost::PH_initialize(const std::string& placement) {
    callAds("initializePHInterstial", kText, placement);
}

void JniHost::PM_ShowInterstial(const std::string& placement) {
    callAds("showPMInterstial", kText, placement);
}

void JniHost::SA_initInterstial() {
    callAds("initStartAppInterstitial", kNone);
}

void JniHost::SA_presentInterstial() {
    callAds("showStartAppInterstitial", kNone);
}

void JniHost::VG_initialize(const std::string& appId) {
    callAds("initializeVungle", kText, appId);
}

void JniHost::VG_stop() {
    callAds("stopVungleAd", kNone);
}

void JniHost::VG_playVideoAd() {
    callAds("playVungleAd", kNone);
}

void JniHost::VG_playIncentivizedAd() {
    callAds("playIncentivizedVungleAd", kNone);
}

void JniHost::TJ_requestConnect(const std::string& first, const std::string& second) {
    JavaStaticCall::callVoid(JavaStaticCall::kEngineActivityClass, "requestTapjoy",
                             "(Ljava/lang/String;Ljava/lang/String;)V", first, second);
}

void JniHost::CB_setAppId(const std::string& appId) {
    callChartboost("setAppId", kText, appId);
}

void JniHost::CB_setAppSignature(const std::string& appSignature) {
    callChartboost("setAppSignature", kText, appSignature);
}

void JniHost::CB_startSession() {
    callChartboost("startSession", kNone);
}

void JniHost::CB_cacheInterstitial(const std::string& location) {
    callChartboost("cacheInterstitial", kText, location);
}

void JniHost::CB_showInterstitial(const std::string& location) {
    callChartboost("showInterstitial", kText, location);
}

void JniHost::CB_cacheMoreApps() {
    callChartboost("cacheMoreApps", kNone);
}

void JniHost::CB_showMoreApps() {
    callChartboost("showMoreApps", kNone);
}
