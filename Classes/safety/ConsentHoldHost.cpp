// Each host operation forwarded to the build's backend, the analytics and ad requests
// through the consent hold.
#include "safety/ConsentHoldHost.h"

#include <utility>

#include "safety/ConsentHold.h"

void ConsentHoldHost::sendOrHold(std::function<void()> call) {
    if (ConsentHold::isHolding()) {
        ConsentHold::hold(std::move(call));
    } else {
        call();
    }
}

void ConsentHoldHost::GA_initServices(const std::string& trackingId) {
    inner_.GA_initServices(trackingId);
}

void ConsentHoldHost::GA_sendScreenMeasurement(const std::string& screenName) {
    sendOrHold([this, screenName] { inner_.GA_sendScreenMeasurement(screenName); });
}

void ConsentHoldHost::GA_sendEvent(const std::string& category, const std::string& action,
                                   const std::string& label) {
    sendOrHold([this, category, action, label] { inner_.GA_sendEvent(category, action, label); });
}

void ConsentHoldHost::rateApp(const std::string& text) {
    inner_.rateApp(text);
}

void ConsentHoldHost::autoRateApp(const std::string& text) {
    inner_.autoRateApp(text);
}

void ConsentHoldHost::saveScreenshotToGallery(const std::string& name) {
    inner_.saveScreenshotToGallery(name);
}

std::vector<std::string> ConsentHoldHost::savedScreenshots(const std::string& name) {
    return inner_.savedScreenshots(name);
}

void ConsentHoldHost::viralShare(const std::string& first, const std::string& second,
                                 const std::string& third) {
    inner_.viralShare(first, second, third);
}

void ConsentHoldHost::viralNewsletter() {
    inner_.viralNewsletter();
}

void ConsentHoldHost::FB_postStory(const std::string& text) {
    inner_.FB_postStory(text);
}

void ConsentHoldHost::PN_setupLocalNotifications(const std::string& first,
                                                 const std::string& second, int number) {
    inner_.PN_setupLocalNotifications(first, second, number);
}

int ConsentHoldHost::networkStatus() {
    return inner_.networkStatus();
}

bool ConsentHoldHost::isApplicationInstalled(const std::string& packageName) {
    return inner_.isApplicationInstalled(packageName);
}

void ConsentHoldHost::openURL(const std::string& url) {
    inner_.openURL(url);
}

void ConsentHoldHost::GC_login() {
    inner_.GC_login();
}

void ConsentHoldHost::GC_signIn() {
    inner_.GC_signIn();
}

void ConsentHoldHost::GC_signOut() {
    inner_.GC_signOut();
}

bool ConsentHoldHost::GC_isSignedIn() {
    return inner_.GC_isSignedIn();
}

std::optional<std::string> ConsentHoldHost::GC_userEmailAddress() {
    return inner_.GC_userEmailAddress();
}

std::optional<std::string> ConsentHoldHost::GC_userAuthToken() {
    return inner_.GC_userAuthToken();
}

bool ConsentHoldHost::GC_showAchievements() {
    return inner_.GC_showAchievements();
}

void ConsentHoldHost::GC_postAchievement(const std::string& achievementId, int value) {
    inner_.GC_postAchievement(achievementId, value);
}

void ConsentHoldHost::GC_clearAllAchievements() {
    inner_.GC_clearAllAchievements();
}

bool ConsentHoldHost::GC_showScores() {
    return inner_.GC_showScores();
}

void ConsentHoldHost::GC_postScore(const std::string& leaderboardId, int score) {
    inner_.GC_postScore(leaderboardId, score);
}

void ConsentHoldHost::GC_clearAllScores() {
    inner_.GC_clearAllScores();
}

bool ConsentHoldHost::GC_isGameInstalled(const std::string& packageName) {
    return inner_.GC_isGameInstalled(packageName);
}

void ConsentHoldHost::AC_initialize(const std::string& appId) {
    sendOrHold([this, appId] { inner_.AC_initialize(appId); });
}

void ConsentHoldHost::AC_playVideoAd(const std::string& zone) {
    sendOrHold([this, zone] { inner_.AC_playVideoAd(zone); });
}

void ConsentHoldHost::AM_initInterstial(const std::string& adUnit) {
    sendOrHold([this, adUnit] { inner_.AM_initInterstial(adUnit); });
}

void ConsentHoldHost::AM_presentInterstial() {
    sendOrHold([this] { inner_.AM_presentInterstial(); });
}

void ConsentHoldHost::AM_initBanner(const std::string& adUnit) {
    sendOrHold([this, adUnit] { inner_.AM_initBanner(adUnit); });
}

void ConsentHoldHost::AM_hideBanner() {
    sendOrHold([this] { inner_.AM_hideBanner(); });
}

void ConsentHoldHost::AP_startSmartAds() {
    sendOrHold([this] { inner_.AP_startSmartAds(); });
}

void ConsentHoldHost::AP_startAllAds() {
    sendOrHold([this] { inner_.AP_startAllAds(); });
}

void ConsentHoldHost::AN_initInterstial() {
    sendOrHold([this] { inner_.AN_initInterstial(); });
}

void ConsentHoldHost::AN_presentInterstial() {
    sendOrHold([this] { inner_.AN_presentInterstial(); });
}

void ConsentHoldHost::FL_startSession(const std::string& key) {
    inner_.FL_startSession(key);
}

void ConsentHoldHost::FL_logEvent(const std::string& eventName) {
    sendOrHold([this, eventName] { inner_.FL_logEvent(eventName); });
}

void ConsentHoldHost::FL_initializeAds() {
    sendOrHold([this] { inner_.FL_initializeAds(); });
}

void ConsentHoldHost::FL_fetchAdsForSpace(const std::string& space) {
    sendOrHold([this, space] { inner_.FL_fetchAdsForSpace(space); });
}

void ConsentHoldHost::FL_displayAdsForSpace(const std::string& space) {
    sendOrHold([this, space] { inner_.FL_displayAdsForSpace(space); });
}

void ConsentHoldHost::FL_removeAdsForSpace(const std::string& space) {
    sendOrHold([this, space] { inner_.FL_removeAdsForSpace(space); });
}

void ConsentHoldHost::HZ_InitInterstitial(const std::string& tag, int number) {
    sendOrHold([this, tag, number] { inner_.HZ_InitInterstitial(tag, number); });
}

void ConsentHoldHost::HZ_ShowInterstitial(const std::string& tag) {
    sendOrHold([this, tag] { inner_.HZ_ShowInterstitial(tag); });
}

void ConsentHoldHost::HZ_InitIncentiveAd() {
    sendOrHold([this] { inner_.HZ_InitIncentiveAd(); });
}

void ConsentHoldHost::HZ_ShowIncentiveAd() {
    sendOrHold([this] { inner_.HZ_ShowIncentiveAd(); });
}

void ConsentHoldHost::IM_initInterstitial(const std::string& propertyId, int slot) {
    sendOrHold([this, propertyId, slot] { inner_.IM_initInterstitial(propertyId, slot); });
}

void ConsentHoldHost::IM_showInterstitial() {
    sendOrHold([this] { inner_.IM_showInterstitial(); });
}

void ConsentHoldHost::IM_refreshInterstitial() {
    sendOrHold([this] { inner_.IM_refreshInterstitial(); });
}

void ConsentHoldHost::IM_initBanner(const std::string& propertyId, int slot) {
    sendOrHold([this, propertyId, slot] { inner_.IM_initBanner(propertyId, slot); });
}

void ConsentHoldHost::LB_startAds(const std::string& sectionId) {
    sendOrHold([this, sectionId] { inner_.LB_startAds(sectionId); });
}

void ConsentHoldHost::LB_hideBannerAds() {
    sendOrHold([this] { inner_.LB_hideBannerAds(); });
}

void ConsentHoldHost::LB_startNotificationAds(const std::string& sectionId) {
    sendOrHold([this, sectionId] { inner_.LB_startNotificationAds(sectionId); });
}

void ConsentHoldHost::LB_pauseNotificationAds(const std::string& sectionId) {
    sendOrHold([this, sectionId] { inner_.LB_pauseNotificationAds(sectionId); });
}

void ConsentHoldHost::LB_resumeNotificationAds(const std::string& sectionId) {
    sendOrHold([this, sectionId] { inner_.LB_resumeNotificationAds(sectionId); });
}

void ConsentHoldHost::LB_startAppWallAds(const std::string& sectionId) {
    sendOrHold([this, sectionId] { inner_.LB_startAppWallAds(sectionId); });
}

void ConsentHoldHost::MC_showStickeez() {
    sendOrHold([this] { inner_.MC_showStickeez(); });
}

void ConsentHoldHost::MC_presentInterstial() {
    sendOrHold([this] { inner_.MC_presentInterstial(); });
}

void ConsentHoldHost::NX_fetchNativeXAd(const std::string& placement) {
    sendOrHold([this, placement] { inner_.NX_fetchNativeXAd(placement); });
}

void ConsentHoldHost::NX_showNativeXAd(const std::string& placement) {
    sendOrHold([this, placement] { inner_.NX_showNativeXAd(placement); });
}

void ConsentHoldHost::PH_initialize(const std::string& placement) {
    sendOrHold([this, placement] { inner_.PH_initialize(placement); });
}

void ConsentHoldHost::PM_ShowInterstial(const std::string& placement) {
    sendOrHold([this, placement] { inner_.PM_ShowInterstial(placement); });
}

void ConsentHoldHost::SA_initInterstial() {
    sendOrHold([this] { inner_.SA_initInterstial(); });
}

void ConsentHoldHost::SA_presentInterstial() {
    sendOrHold([this] { inner_.SA_presentInterstial(); });
}

void ConsentHoldHost::VG_initialize(const std::string& appId) {
    sendOrHold([this, appId] { inner_.VG_initialize(appId); });
}

void ConsentHoldHost::VG_stop() {
    sendOrHold([this] { inner_.VG_stop(); });
}

void ConsentHoldHost::VG_playVideoAd() {
    sendOrHold([this] { inner_.VG_playVideoAd(); });
}

void ConsentHoldHost::VG_playIncentivizedAd() {
    sendOrHold([this] { inner_.VG_playIncentivizedAd(); });
}

void ConsentHoldHost::TJ_requestConnect(const std::string& first, const std::string& second) {
    sendOrHold([this, first, second] { inner_.TJ_requestConnect(first, second); });
}

void ConsentHoldHost::CB_setAppId(const std::string& appId) {
    inner_.CB_setAppId(appId);
}

void ConsentHoldHost::CB_setAppSignature(const std::string& appSignature) {
    inner_.CB_setAppSignature(appSignature);
}

void ConsentHoldHost::CB_startSession() {
    inner_.CB_startSession();
}

void ConsentHoldHost::CB_cacheInterstitial(const std::string& location) {
    sendOrHold([this, location] { inner_.CB_cacheInterstitial(location); });
}

void ConsentHoldHost::CB_showInterstitial(const std::string& location) {
    sendOrHold([this, location] { inner_.CB_showInterstitial(location); });
}

void ConsentHoldHost::CB_cacheMoreApps() {
    sendOrHold([this] { inner_.CB_cacheMoreApps(); });
}

void ConsentHoldHost::CB_showMoreApps() {
    sendOrHold([this] { inner_.CB_showMoreApps(); });
}
