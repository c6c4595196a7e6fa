// Every operation the game asks of its host (the app it is embedded in), in one place, and
// the one object it asks through. Backends: JniHost (the Java host, the default) and any
// other host the game is built into; one is chosen at start-up with install().
//
// Game code calls these directly; the per-service wrapper classes (GoogleAnalyticsX,
// AdMobX, ...) stay as the services' named operations, each one line forwarding here, and
// are the way in where they choose which arguments cross or keep a text for the caller.
// Arguments and results are plain values. Each operation's own body is what a host that
// lacks it gives: no effect, false, 0, or no text; a backend overrides what its host has.
// The host's call-backs into the game do not come through here: whatever the backend, they
// reach the game through the entry points of host/NativeEntryPoints.h and
// host/AdsHandlerCallbacks.h. Main thread only, like the game code that calls it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Host {
public:
    virtual ~Host() = default;

    // The installed backend; the JNI backend until install() chooses another.
    static Host& current();
    // Chooses the backend for the rest of the run; null puts the JNI backend back.
    static void install(std::unique_ptr<Host> host);
    // The backend serving until one is installed; defined beside the JNI backend, so a
    // build without JNI leaves out host/JniHost*.cpp and defines this itself.
    static Host& defaultHost();

    // --- Services: analytics, rating, the photo, sharing, notifications ----------------
    virtual void GA_initServices(const std::string& /*trackingId*/) {}
    virtual void GA_sendScreenMeasurement(const std::string& /*screenName*/) {}
    virtual void GA_sendEvent(const std::string& /*category*/, const std::string& /*action*/,
                              const std::string& /*label*/) {}
    virtual void rateApp(const std::string& /*text*/) {}
    virtual void autoRateApp(const std::string& /*text*/) {}
    // The host decides where and how the picture is stored; only the name goes to it.
    virtual void saveScreenshotToGallery(const std::string& /*name*/) {}
    // The pictures the host has saved under that name, newest first, as paths the game can
    // read; none when it keeps no gallery.
    virtual std::vector<std::string> savedScreenshots(const std::string& /*name*/) { return {}; }
    virtual void viralShare(const std::string& /*first*/, const std::string& /*second*/,
                            const std::string& /*third*/) {}
    virtual void viralNewsletter() {}
    virtual void FB_postStory(const std::string& /*text*/) {}
    virtual void PN_setupLocalNotifications(const std::string& /*first*/,
                                            const std::string& /*second*/, int /*number*/) {}
    // The host's network status as it gives it: 2 means a network is present.
    virtual int networkStatus() { return 0; }
    virtual bool isApplicationInstalled(const std::string& /*packageName*/) { return false; }
    // Opens a web or market address outside the game.
    virtual void openURL(const std::string& /*url*/) {}

    // --- Google Play Games --------------------------------------------------------------
    virtual void GC_login() {}
    virtual void GC_signIn() {}
    virtual void GC_signOut() {}
    virtual bool GC_isSignedIn() { return false; }
    // No text when the host has none.
    virtual std::optional<std::string> GC_userEmailAddress() { return std::nullopt; }
    virtual std::optional<std::string> GC_userAuthToken() { return std::nullopt; }
    virtual bool GC_showAchievements() { return false; }
    virtual void GC_postAchievement(const std::string& /*achievementId*/, int /*value*/) {}
    virtual void GC_clearAllAchievements() {}
    virtual bool GC_showScores() { return false; }
    virtual void GC_postScore(const std::string& /*leaderboardId*/, int /*score*/) {}
    virtual void GC_clearAllScores() {}
    virtual bool GC_isGameInstalled(const std::string& /*packageName*/) { return false; }

    // --- Ad networks --------------------------------------------------------------------
    virtual void AC_initialize(const std::string& /*appId*/) {}
    virtual void AC_playVideoAd(const std::string& /*zone*/) {}
    virtual void AM_initInterstial(const std::string& /*adUnit*/) {}
    virtual void AM_presentInterstial() {}
    virtual void AM_initBanner(const std::string& /*adUnit*/) {}
    virtual void AM_hideBanner() {}
    virtual void AP_startSmartAds() {}
    virtual void AP_startAllAds() {}
    virtual void AN_initInterstial() {}
    virtual void AN_presentInterstial() {}
    virtual void FL_startSession(const std::string& /*key*/) {}
    virtual void FL_logEvent(const std::string& /*eventName*/) {}
    virtual void FL_initializeAds() {}
    virtual void FL_fetchAdsForSpace(const std::string& /*space*/) {}
    virtual void FL_displayAdsForSpace(const std::string& /*space*/) {}
    virtual void FL_removeAdsForSpace(const std::string& /*space*/) {}
    virtual void HZ_InitInterstitial(const std::string& /*tag*/, int /*number*/) {}
    virtual void HZ_ShowInterstitial(const std::string& /*tag*/) {}
    virtual void HZ_InitIncentiveAd() {}
    virtual void HZ_ShowIncentiveAd() {}
    virtual void IM_initInterstitial(const std::string& /*propertyId*/, int /*slot*/) {}
    virtual void IM_showInterstitial() {}
    virtual void IM_refreshInterstitial() {}
    virtual void IM_initBanner(const std::string& /*propertyId*/, int /*slot*/) {}
    virtual void LB_startAds(const std::string& /*sectionId*/) {}
    virtual void LB_hideBannerAds() {}
    virtual void LB_startNotificationAds(const std::string& /*sectionId*/) {}
    virtual void LB_pauseNotificationAds(const std::string& /*sectionId*/) {}
    virtual void LB_resumeNotificationAds(const std::string& /*sectionId*/) {}
    virtual void LB_startAppWallAds(const std::string& /*sectionId*/) {}
    virtual void MC_showStickeez() {}
    virtual void MC_presentInterstial() {}
    virtual void NX_fetchNativeXAd(const std::string& /*placement*/) {}
    virtual void NX_showNativeXAd(const std::string& /*placement*/) {}
    virtual void PH_initialize(const std::string& /*placement*/) {}
    virtual void PM_ShowInterstial(const std::string& /*placement*/) {}
    virtual void SA_initInterstial() {}
    virtual void SA_presentInterstial() {}
    virtual void VG_initialize(const std::string& /*appId*/) {}
    virtual void VG_stop() {}
    virtual void VG_playVideoAd() {}
    virtual void VG_playIncentivizedAd() {}
    virtual void TJ_requestConnect(const std::string& /*first*/, const std::string& /*second*/) {}

    // --- Chartboost ---------------------------------------------------------------------
    virtual void CB_setAppId(const std::string& /*appId*/) {}
    virtual void CB_setAppSignature(const std::string& /*appSignature*/) {}
    virtual void CB_startSession() {}
    virtual void CB_cacheInterstitial(const std::string& /*location*/) {}
    virtual void CB_showInterstitial(const std::string& /*location*/) {}
    virtual void CB_cacheMoreApps() {}
    virtual void CB_showMoreApps() {}
};
