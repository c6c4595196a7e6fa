// Recording stand-in of the Chartboost bridge's Java half; the natives are the bridge's
// notifications back into the library.
package com.pelkoapps.AdNetworks;

import org.plumcrest.testhost.CallLog;

public final class ChartboostBridge {
    private ChartboostBridge() {}

    public static native void didCacheInterstitial(String location);

    public static native void didFailToLoadInterstitial(String location);

    public static native void didDismissInterstitial(String location);

    public static native void didCloseInterstitial(String location);

    public static native void didClickInterstitial(String location);

    public static native void didCacheMoreApps();

    public static native void didFailToLoadMoreApps();

    public static native void didDismissMoreApps();

    public static native void didCloseMoreApps();

    public static native void didClickMoreApps();

    public static void setAppId(String a) {
        CallLog.call(a);
    }

    public static void setAppSignature(String a) {
        CallLog.call(a);
    }

    public static void startSession() {
        CallLog.call();
    }

    public static void cacheInterstitial(String a) {
        CallLog.call(a);
    }

    public static void showInterstitial(String a) {
        CallLog.call(a);
    }

    public static void cacheMoreApps() {
        CallLog.call();
    }

    public static void showMoreApps() {
        CallLog.call();
    }

}
