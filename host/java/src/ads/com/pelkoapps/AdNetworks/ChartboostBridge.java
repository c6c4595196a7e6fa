// The Java half of the Chartboost bridge on the desktop: calls are logged, and cached
// interstitials are answered per ads mode with the AdsHandler failure report.
package com.pelkoapps.AdNetworks;

import org.plumcrest.host.AdSimulation;
import org.plumcrest.host.DesktopHost;

public final class ChartboostBridge {
    private static final String CLASS_NAME = "ChartboostBridge";

    private ChartboostBridge() {}

    public static void setAppId(String appId) {
        DesktopHost.get().call(CLASS_NAME, "setAppId", appId);
    }

    public static void setAppSignature(String appSignature) {
        DesktopHost.get().call(CLASS_NAME, "setAppSignature", appSignature);
    }

    public static void startSession() {
        DesktopHost.get().call(CLASS_NAME, "startSession");
    }

    public static void cacheInterstitial(String location) {
        DesktopHost.get().call(CLASS_NAME, "cacheInterstitial", location);
        AdSimulation.interstitialRequested(AdSimulation.CHARTBOOST,
                AdSimulation.placementOfChartboostLocation(location));
    }

    public static void showInterstitial(String location) {
        DesktopHost.get().call(CLASS_NAME, "showInterstitial", location);
    }

    public static void cacheMoreApps() {
        DesktopHost.get().call(CLASS_NAME, "cacheMoreApps");
    }

    public static void showMoreApps() {
        DesktopHost.get().call(CLASS_NAME, "showMoreApps");
    }
}
