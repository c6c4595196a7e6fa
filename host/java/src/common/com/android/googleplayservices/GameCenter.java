// Google Play Games on the desktop: signed in only when the launcher says so, then with a
// placeholder e-mail address and token that the log never shows.
package com.android.googleplayservices;

import org.plumcrest.host.DesktopHost;
import org.plumcrest.host.HostLog;

public final class GameCenter {
    private static final String CLASS_NAME = "GameCenter";

    private GameCenter() {}

    public static native void cloudDataReceived(int ignored, String data);

    public static void login() {
        DesktopHost.get().call(CLASS_NAME, "login");
    }

    public static void signIn() {
        DesktopHost.get().call(CLASS_NAME, "signIn");
    }

    public static void signOut() {
        DesktopHost.get().call(CLASS_NAME, "signOut");
    }

    public static boolean isSignedIn() {
        boolean signedIn = DesktopHost.get().isSignedIn();
        DesktopHost.get().query(CLASS_NAME, "isSignedIn", signedIn);
        return signedIn;
    }

    public static String getUserEmailAddress() {
        boolean signedIn = DesktopHost.get().isSignedIn();
        DesktopHost.get().query(CLASS_NAME, "getUserEmailAddress",
                signedIn ? HostLog.MASKED_EMAIL : null);
        return signedIn ? DesktopHost.PLACEHOLDER_EMAIL : null;
    }

    public static String getUserGPAuthToken() {
        boolean signedIn = DesktopHost.get().isSignedIn();
        DesktopHost.get().query(CLASS_NAME, "getUserGPAuthToken",
                signedIn ? HostLog.MASKED_TOKEN : null);
        return signedIn ? DesktopHost.PLACEHOLDER_TOKEN : null;
    }

    public static boolean showAchievements() {
        DesktopHost.get().query(CLASS_NAME, "showAchievements", false);
        return false;
    }

    public static void postAchievement(String achievementId, int value) {
        DesktopHost.get().call(CLASS_NAME, "postAchievement", achievementId, value);
    }

    public static void clearAllAchievements() {
        DesktopHost.get().call(CLASS_NAME, "clearAllAchievements");
    }

    public static boolean showScores() {
        DesktopHost.get().query(CLASS_NAME, "showScores", false);
        return false;
    }

    public static void postScore(String leaderboardId, int score) {
        DesktopHost.get().call(CLASS_NAME, "postScore", leaderboardId, score);
    }

    public static void clearAllScores() {
        DesktopHost.get().call(CLASS_NAME, "clearAllScores");
    }

    public static boolean isApplicationInstalled(String packageName) {
        DesktopHost.get().query(CLASS_NAME, "isApplicationInstalled", false, packageName);
        return false;
    }
}
