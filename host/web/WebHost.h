// The web page's backend of the game's host: each operation goes to the JavaScript host
// (page/plumcrest-host.js) as the Java host's class and method names with the arguments
// as a JSON array, and a query's answer comes back as JSON. The JavaScript host logs every
// call as the desktop's host.jsonl does and calls back into the game through the entry
// points of WebHostCallbacks.cpp. Main thread only.
#pragma once

#include "host/Host.h"

// Adds no fields to Host: what has been started, loaded or signed in is not remembered here, and
// each operation is passed on even when repeated. A void operation gives its caller no sign of
// success or failure. A new operation needs an override here and, in WebHost.cpp, a class and
// method string that the page host knows.
class WebHost : public Host {
public:
    void GA_initServices(const std::string& trackingId) override;
    void GA_sendScreenMeasurement(const std::string& screenName) override;
    // An empty text still takes its place in the array, so the label stays third even when the
    // action is "".
    void GA_sendEvent(const std::string& category, const std::string& action,
                      const std::string& label) override;
    void rateApp(const std::string& text) override;
    void autoRateApp(const std::string& text) override;
    void saveScreenshotToGallery(const std::string& name) override;
    void viralShare(const std::string& first, const std::string& second,
                    const std::string& third) override;
    void viralNewsletter() override;
    void FB_postStory(const std::string& text) override;
    void PN_setupLocalNotifications(const std::string& first, const std::string& second,
                                    int number) override;
    // Gives 0 both when the page answers 0 and when its answer is not a whole number; other values
    // pass through unchanged.
    int networkStatus() override;
    // Answered within the call itself, from what the page returns; false also covers a page that
    // returns nothing.
    bool isApplicationInstalled(const std::string& packageName) override;
    void openURL(const std::string& url) override;
    void GC_login() override;
    void GC_signIn() override;
    void GC_signOut() override;
    bool GC_isSignedIn() override;
    // nullopt when the page answers with anything but a text. An empty text is still a value, so a
    // caller that needs a usable address has to check for both.
    std::optional<std::string> GC_userEmailAddress() override;
    std::optional<std::string> GC_userAuthToken() override;
    // The result is the page's own answer and is true only if the page returns true; an operation
    // that runs there but returns nothing gives false.
    bool GC_showAchievements() override;
    // The id and the value go over as given, neither limited to a range nor compared with an
    // earlier value.
    void GC_postAchievement(const std::string& achievementId, int value) override;
    void GC_clearAllAchievements() override;
    bool GC_showScores() override;
    void GC_postScore(const std::string& leaderboardId, int score) override;
    void GC_clearAllScores() override;
    bool GC_isGameInstalled(const std::string& packageName) override;
    void AC_initialize(const std::string& appId) override;
    void AC_playVideoAd(const std::string& zone) override;
    void AM_initInterstial(const std::string& adUnit) override;
    // Sent whether or not AM_initInterstial came before it, since no order between the two is kept
    // on this side.
    void AM_presentInterstial() override;
    void AM_initBanner(const std::string& adUnit) override;
    void AM_hideBanner() override;
    void AP_startSmartAds() override;
    void AP_startAllAds() override;
    void AN_initInterstial() override;
    void AN_presentInterstial() override;
    void FL_startSession(const std::string& key) override;
    void FL_logEvent(const std::string& eventName) override;
    void FL_initializeAds() override;
    void FL_fetchAdsForSpace(const std::string& space) override;
    void FL_displayAdsForSpace(const std::string& space) override;
    void FL_removeAdsForSpace(const std::string& space) override;
    void HZ_InitInterstitial(const std::string& tag, int number) override;
    void HZ_ShowInterstitial(const std::string& tag) override;
    void HZ_InitIncentiveAd() override;
    void HZ_ShowIncentiveAd() override;
    // The slot follows the id as a JSON number, in the same places as in IM_initBanner; only the
    // method string differs.
    void IM_initInterstitial(const std::string& propertyId, int slot) override;
    void IM_showInterstitial() override;
    void IM_refreshInterstitial() override;
    void IM_initBanner(const std::string& propertyId, int slot) override;
    void LB_startAds(const std::string& sectionId) override;
    void LB_hideBannerAds() override;
    void LB_startNotificationAds(const std::string& sectionId) override;
    void LB_pauseNotificationAds(const std::string& sectionId) override;
    void LB_resumeNotificationAds(const std::string& sectionId) override;
    void LB_startAppWallAds(const std::string& sectionId) override;
    void MC_showStickeez() override;
    void MC_presentInterstial() override;
    void NX_fetchNativeXAd(const std::string& placement) override;
    void NX_showNativeXAd(const std::string& placement) override;
    void PH_initialize(const std::string& placement) override;
    void PM_ShowInterstial(const std::string& placement) override;
    void SA_initInterstial() override;
    void SA_presentInterstial() override;
    void VG_initialize(const std::string& appId) override;
    void VG_stop() override;
    void VG_playVideoAd() override;
    void VG_playIncentivizedAd() override;
    void TJ_requestConnect(const std::string& first, const std::string& second) override;
    void CB_setAppId(const std::string& appId) override;
    void CB_setAppSignature(const std::string& appSignature) override;
    void CB_startSession() override;
    void CB_cacheInterstitial(const std::string& location) override;
    void CB_showInterstitial(const std::string& location) override;
    // Takes no location, unlike CB_cacheInterstitial, so the page gets an empty array rather than
    // an empty text.
    void CB_cacheMoreApps() override;
    void CB_showMoreApps() override;
};
