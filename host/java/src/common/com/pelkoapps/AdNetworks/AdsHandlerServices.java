// The services half of AdsHandler, the same in every host build: analytics, rating, the
// gallery picture, sharing, notifications, reachability and the installed-app query.
// AdsHandler inherits these static methods, so the library finds them on AdsHandler.
package com.pelkoapps.AdNetworks;

import org.plumcrest.host.DesktopHost;
import org.plumcrest.host.Gallery;

public class AdsHandlerServices {
    static final String CLASS_NAME = "AdsHandler";

    protected AdsHandlerServices() {}

    public static void GAStartServices(String trackingId) {
        DesktopHost.get().call(CLASS_NAME, "GAStartServices", trackingId);
    }

    public static void GASendScreenMeasure(String screenName) {
        DesktopHost.get().call(CLASS_NAME, "GASendScreenMeasure", screenName);
    }

    public static void GASendEvent(String category, String action, String label) {
        DesktopHost.get().call(CLASS_NAME, "GASendEvent", category, action, label);
    }

    public static void rateApp(String text) {
        DesktopHost.get().call(CLASS_NAME, "rateApp", text);
    }

    public static void autoRateApp(String text) {
        DesktopHost.get().call(CLASS_NAME, "autoRateApp", text);
    }

    public static void saveScreenshotToGallery(String name) {
        DesktopHost.get().call(CLASS_NAME, "saveScreenshotToGallery", name);
        Gallery.requestSave(name);
    }

    // The photos saved under this name, newest first, one full path a line ("" for none).
    public static String getSavedScreenshots(String name) {
        String paths = String.join("\n", Gallery.savedPictures(name));
        DesktopHost.get().query(CLASS_NAME, "getSavedScreenshots", paths, name);
        return paths;
    }

    public static void viralShare(String first, String second, String third) {
        DesktopHost.get().call(CLASS_NAME, "viralShare", first, second, third);
    }

    public static void viralNewsletter() {
        DesktopHost.get().call(CLASS_NAME, "viralNewsletter");
    }

    public static void postFBStory(String text) {
        DesktopHost.get().call(CLASS_NAME, "postFBStory", text);
    }

    public static void PN_setupLocalNotifications(String first, String second, int number) {
        DesktopHost.get().call(CLASS_NAME, "PN_setupLocalNotifications", first, second, number);
    }

    public static int NetworkIsPresent() {
        int status = DesktopHost.get().isOffline() ? DesktopHost.NETWORK_ABSENT
                                                   : DesktopHost.NETWORK_PRESENT;
        DesktopHost.get().query(CLASS_NAME, "NetworkIsPresent", status);
        return status;
    }

    public static boolean isApplicationInstalled(String packageName) {
        DesktopHost.get().query(CLASS_NAME, "isApplicationInstalled", false, packageName);
        return false;
    }
}
