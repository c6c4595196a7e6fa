// Recording stand-in of the host's ad and services class: every static method the library
// calls is logged with its arguments; the natives are the library's callbacks.
package com.pelkoapps.AdNetworks;

import org.plumcrest.testhost.CallLog;

public final class AdsHandler {
    private AdsHandler() {}

    public static native void signInStatus(int status);

    public static native void checkApplicationInstalled(int installedFlag);

    public static native void showNativeMessageBox(String title, String message);

    public static native void rewardUser();

    public static native void bannerLoaded(int network);

    public static native void bannerFailedToLoad(int network);

    public static native void interstitialFailedToLoad(int network, String placement);

    public static void GAStartServices(String a) {
        CallLog.call(a);
    }

    public static void GASendScreenMeasure(String a) {
        CallLog.call(a);
    }

    public static void GASendEvent(String a, String b, String c) {
        CallLog.call(a, b, c);
    }

    public static void rateApp(String a) {
        CallLog.call(a);
    }

    public static void autoRateApp(String a) {
        CallLog.call(a);
    }

    public static void saveScreenshotToGallery(String a) {
        CallLog.call(a);
    }

    public static String getSavedScreenshots(String a) {
        return CallLog.stringCall(a);
    }

    public static void viralShare(String a, String b, String c) {
        CallLog.call(a, b, c);
    }

    public static void viralNewsletter() {
        CallLog.call();
    }

    public static void postFBStory(String a) {
        CallLog.call(a);
    }

    public static void PN_setupLocalNotifications(String a, String b, int c) {
        CallLog.call(a, b, c);
    }

    public static int NetworkIsPresent() {
        return CallLog.intCall();
    }

    public static boolean isApplicationInstalled(String a) {
        return CallLog.booleanCall(a);
    }

    public static void adcolonyInitialize(String a) {
        CallLog.call(a);
    }

    public static void adcolonyPlayVideo(String a) {
        CallLog.call(a);
    }

    public static void adMobInitializeInterstaial(String a) {
        CallLog.call(a);
    }

    public static void adMobPresentInterstaial() {
        CallLog.call();
    }

    public static void adMobInitializeBanner(String a) {
        CallLog.call(a);
    }

    public static void adMobHideBanner() {
        CallLog.call();
    }

    public static void startAirPushSmartAds() {
        CallLog.call();
    }

    public static void startAirPushAllAds() {
        CallLog.call();
    }

    public static void initAppNextInterstitial() {
        CallLog.call();
    }

    public static void showAppNextInterstitial() {
        CallLog.call();
    }

    public static void flurryStartSession(String a) {
        CallLog.call(a);
    }

    public static void flurryLogEvent(String a) {
        CallLog.call(a);
    }

    public static void flurryAdsInitializeAds() {
        CallLog.call();
    }

    public static void flurryAdsFetchAdsForSpace(String a) {
        CallLog.call(a);
    }

    public static void flurryAdsDisplayAdsForSpace(String a) {
        CallLog.call(a);
    }

    public static void flurryAdsForSpaceJNI(String a) {
        CallLog.call(a);
    }

    public static void initHZInterstitial(String a, int b) {
        CallLog.call(a, b);
    }

    public static void showHZInterstitial(String a) {
        CallLog.call(a);
    }

    public static void initHZIncentivizedAd() {
        CallLog.call();
    }

    public static void showHZIncentivizedAd() {
        CallLog.call();
    }

    public static void IM_InitInterstitial(String a, long b) {
        CallLog.call(a, b);
    }

    public static void IM_ShowInterstitial() {
        CallLog.call();
    }

    public static void IM_RefreshInterstitial() {
        CallLog.call();
    }

    public static void IM_InitBanner(String a, long b) {
        CallLog.call(a, b);
    }

    public static void startLeadBoltServices(String a) {
        CallLog.call(a);
    }

    public static void hideLeadBoltBannerAd() {
        CallLog.call();
    }

    public static void startLeadBoltPushServices(String a) {
        CallLog.call(a);
    }

    public static void pauseLeadBoltPushServices(String a) {
        CallLog.call(a);
    }

    public static void resumeLeadBoltPushServices(String a) {
        CallLog.call(a);
    }

    public static void startLeadBoltAppWallServices(String a) {
        CallLog.call(a);
    }

    public static void showMobileCoreStickeez() {
        CallLog.call();
    }

    public static void showMobileCoreInterstitial() {
        CallLog.call();
    }

    public static void fetchNativeXAd(String a) {
        CallLog.call(a);
    }

    public static void showNativeXAd(String a) {
        CallLog.call(a);
    }

    public static void initializePHInterstial(String a) {
        CallLog.call(a);
    }

    public static void showPMInterstial(String a) {
        CallLog.call(a);
    }

    public static void initStartAppInterstitial() {
        CallLog.call();
    }

    public static void showStartAppInterstitial() {
        CallLog.call();
    }

    public static void initializeVungle(String a) {
        CallLog.call(a);
    }

    public static void stopVungleAd() {
        CallLog.call();
    }

    public static void playVungleAd() {
        CallLog.call();
    }

    public static void playIncentivizedVungleAd() {
        CallLog.call();
    }

}
