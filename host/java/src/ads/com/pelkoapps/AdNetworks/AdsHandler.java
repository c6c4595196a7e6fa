// AdsHandler of the desktop host with the ad SDK methods: the services (inherited), every
// ad method (logged, and answered per ads mode), and the natives the library exports.
package com.pelkoapps.AdNetworks;

import org.plumcrest.host.AdSimulation;
import org.plumcrest.host.DesktopHost;

public final class AdsHandler extends AdsHandlerServices {
    private AdsHandler() {}

    public static native void signInStatus(int status);

    public static native void checkApplicationInstalled(int installedFlag);

    public static native void showNativeMessageBox(String title, String message);

    public static native void rewardUser();

    public static native void bannerLoaded(int network);

    public static native void bannerFailedToLoad(int network);

    public static native void interstitialFailedToLoad(int network, String placement);

    public static void adcolonyInitialize(String text) {
        DesktopHost.get().call(CLASS_NAME, "adcolonyInitialize", text);
        AdSimulation.interstitialRequested(AdSimulation.ADCOLONY);
    }

    public static void adcolonyPlayVideo(String text) {
        DesktopHost.get().call(CLASS_NAME, "adcolonyPlayVideo", text);
    }

    public static void adMobInitializeInterstaial(String text) {
        DesktopHost.get().call(CLASS_NAME, "adMobInitializeInterstaial", text);
        AdSimulation.interstitialRequested(AdSimulation.ADMOB);
    }

    public static void adMobPresentInterstaial() {
        DesktopHost.get().call(CLASS_NAME, "adMobPresentInterstaial");
    }

    public static void adMobInitializeBanner(String text) {
        DesktopHost.get().call(CLASS_NAME, "adMobInitializeBanner", text);
        AdSimulation.bannerRequested(AdSimulation.ADMOB);
    }

    public static void adMobHideBanner() {
        DesktopHost.get().call(CLASS_NAME, "adMobHideBanner");
    }

    public static void startAirPushSmartAds() {
        DesktopHost.get().call(CLASS_NAME, "startAirPushSmartAds");
        AdSimulation.interstitialRequested(AdSimulation.AIRPUSH);
    }

    public static void startAirPushAllAds() {
        DesktopHost.get().call(CLASS_NAME, "startAirPushAllAds");
    }

    public static void initAppNextInterstitial() {
        DesktopHost.get().call(CLASS_NAME, "initAppNextInterstitial");
        AdSimulation.interstitialRequested(AdSimulation.APPNEXT);
    }

    public static void showAppNextInterstitial() {
        DesktopHost.get().call(CLASS_NAME, "showAppNextInterstitial");
    }

    public static void flurryStartSession(String text) {
        DesktopHost.get().call(CLASS_NAME, "flurryStartSession", text);
    }

    public static void flurryLogEvent(String text) {
        DesktopHost.get().call(CLASS_NAME, "flurryLogEvent", text);
    }

    public static void flurryAdsInitializeAds() {
        DesktopHost.get().call(CLASS_NAME, "flurryAdsInitializeAds");
    }

    public static void flurryAdsFetchAdsForSpace(String text) {
        DesktopHost.get().call(CLASS_NAME, "flurryAdsFetchAdsForSpace", text);
        AdSimulation.interstitialRequested(AdSimulation.FLURRY);
    }

    public static void flurryAdsDisplayAdsForSpace(String text) {
        DesktopHost.get().call(CLASS_NAME, "flurryAdsDisplayAdsForSpace", text);
    }

    public static void flurryAdsForSpaceJNI(String text) {
        DesktopHost.get().call(CLASS_NAME, "flurryAdsForSpaceJNI", text);
    }

    public static void initHZInterstitial(String text, int number) {
        DesktopHost.get().call(CLASS_NAME, "initHZInterstitial", text, number);
        AdSimulation.interstitialRequested(AdSimulation.HEYZAP);
    }

    public static void showHZInterstitial(String text) {
        DesktopHost.get().call(CLASS_NAME, "showHZInterstitial", text);
    }

    public static void initHZIncentivizedAd() {
        DesktopHost.get().call(CLASS_NAME, "initHZIncentivizedAd");
        AdSimulation.interstitialRequested(AdSimulation.HEYZAP, AdSimulation.GAME_INCENTIVE);
    }

    public static void showHZIncentivizedAd() {
        DesktopHost.get().call(CLASS_NAME, "showHZIncentivizedAd");
    }

    public static void IM_InitInterstitial(String text, long slot) {
        DesktopHost.get().call(CLASS_NAME, "IM_InitInterstitial", text, slot);
        AdSimulation.interstitialRequested(AdSimulation.INMOBI);
    }

    public static void IM_ShowInterstitial() {
        DesktopHost.get().call(CLASS_NAME, "IM_ShowInterstitial");
    }

    public static void IM_RefreshInterstitial() {
        DesktopHost.get().call(CLASS_NAME, "IM_RefreshInterstitial");
    }

    public static void IM_InitBanner(String text, long slot) {
        DesktopHost.get().call(CLASS_NAME, "IM_InitBanner", text, slot);
        AdSimulation.bannerRequested(AdSimulation.INMOBI);
    }

    public static void startLeadBoltServices(String text) {
        DesktopHost.get().call(CLASS_NAME, "startLeadBoltServices", text);
        AdSimulation.bannerRequested(AdSimulation.LEADBOLT);
    }

    public static void hideLeadBoltBannerAd() {
        DesktopHost.get().call(CLASS_NAME, "hideLeadBoltBannerAd");
    }

    public static void startLeadBoltPushServices(String text) {
        DesktopHost.get().call(CLASS_NAME, "startLeadBoltPushServices", text);
    }

    public static void pauseLeadBoltPushServices(String text) {
        DesktopHost.get().call(CLASS_NAME, "pauseLeadBoltPushServices", text);
    }

    public static void resumeLeadBoltPushServices(String text) {
        DesktopHost.get().call(CLASS_NAME, "resumeLeadBoltPushServices", text);
    }

    public static void startLeadBoltAppWallServices(String text) {
        DesktopHost.get().call(CLASS_NAME, "startLeadBoltAppWallServices", text);
    }

    public static void showMobileCoreStickeez() {
        DesktopHost.get().call(CLASS_NAME, "showMobileCoreStickeez");
    }

    public static void showMobileCoreInterstitial() {
        DesktopHost.get().call(CLASS_NAME, "showMobileCoreInterstitial");
    }

    public static void fetchNativeXAd(String text) {
        DesktopHost.get().call(CLASS_NAME, "fetchNativeXAd", text);
        AdSimulation.interstitialRequested(AdSimulation.NATIVEX);
    }

    public static void showNativeXAd(String text) {
        DesktopHost.get().call(CLASS_NAME, "showNativeXAd", text);
    }

    public static void initializePHInterstial(String text) {
        DesktopHost.get().call(CLASS_NAME, "initializePHInterstial", text);
        AdSimulation.interstitialRequested(AdSimulation.PLAYHAVEN);
    }

    public static void showPMInterstial(String text) {
        DesktopHost.get().call(CLASS_NAME, "showPMInterstial", text);
    }

    public static void initStartAppInterstitial() {
        DesktopHost.get().call(CLASS_NAME, "initStartAppInterstitial");
        AdSimulation.interstitialRequested(AdSimulation.STARTAPP);
    }

    public static void showStartAppInterstitial() {
        DesktopHost.get().call(CLASS_NAME, "showStartAppInterstitial");
    }

    public static void initializeVungle(String text) {
        DesktopHost.get().call(CLASS_NAME, "initializeVungle", text);
        AdSimulation.interstitialRequested(AdSimulation.VUNGLE);
    }

    public static void stopVungleAd() {
        DesktopHost.get().call(CLASS_NAME, "stopVungleAd");
    }

    public static void playVungleAd() {
        DesktopHost.get().call(CLASS_NAME, "playVungleAd");
    }

    public static void playIncentivizedVungleAd() {
        DesktopHost.get().call(CLASS_NAME, "playIncentivizedVungleAd");
    }
}
