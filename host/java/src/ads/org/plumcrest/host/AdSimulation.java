// What the ad SDKs of a desktop do per ads mode. "fail" (no SDK on a desktop): every load
// request is answered by the failure callback one frame later. "fill": loads succeed
// (banners report loaded one frame later) and shows are only logged.
package org.plumcrest.host;

import com.pelkoapps.AdNetworks.AdsHandler;

public final class AdSimulation {
    // Network numbers the library uses in its callbacks.
    public static final int PLAYHAVEN = 3;
    public static final int INMOBI = 4;
    public static final int HEYZAP = 5;
    public static final int CHARTBOOST = 6;
    public static final int ADCOLONY = 7;
    public static final int ADMOB = 8;
    public static final int VUNGLE = 9;
    public static final int AIRPUSH = 11;
    public static final int FLURRY = 13;
    public static final int STARTAPP = 14;
    public static final int APPNEXT = 15;
    public static final int NATIVEX = 17;
    public static final int LEADBOLT = 2;

    public static final String GAME_START = "game_start";
    public static final String GAME_END = "game_end";
    public static final String GAME_INCENTIVE = "game_incentive";
    // The SDK calls carry no placement, so a failure is reported for every placement; the
    // library ignores it wherever the network is not the current one.
    private static final String[] ALL_PLACEMENTS = {GAME_START, "game_mid", GAME_END, GAME_INCENTIVE};

    private AdSimulation() {}

    public static void interstitialRequested(int network) {
        interstitialRequested(network, ALL_PLACEMENTS);
    }

    public static void interstitialRequested(int network, String... placements) {
        if (DesktopHost.get().adsMode() != DesktopHost.AdsMode.FAIL) return;
        DesktopHost.get().postNextFrame(() -> {
            for (String placement : placements) AdsHandler.interstitialFailedToLoad(network, placement);
        });
    }

    public static void bannerRequested(int network) {
        switch (DesktopHost.get().adsMode()) {
            case FAIL:
                DesktopHost.get().postNextFrame(() -> AdsHandler.bannerFailedToLoad(network));
                break;
            case FILL:
                DesktopHost.get().postNextFrame(() -> AdsHandler.bannerLoaded(network));
                break;
            default:
                break;
        }
    }

    // Chartboost's locations name the placement: "cb_rev_loop" serves the game start.
    public static String placementOfChartboostLocation(String location) {
        return "cb_rev_loop".equals(location) ? GAME_START : GAME_END;
    }
}
