// Recording stand-in of the host's Google Play Games class.
package com.android.googleplayservices;

import org.plumcrest.testhost.CallLog;

public final class GameCenter {
    private GameCenter() {}

    public static native void cloudDataReceived(int ignored, String data);

    public static void login() {
        CallLog.call();
    }

    public static void signIn() {
        CallLog.call();
    }

    public static void signOut() {
        CallLog.call();
    }

    public static boolean isSignedIn() {
        return CallLog.booleanCall();
    }

    public static String getUserEmailAddress() {
        return CallLog.stringCall();
    }

    public static String getUserGPAuthToken() {
        return CallLog.stringCall();
    }

    public static boolean showAchievements() {
        return CallLog.booleanCall();
    }

    public static void postAchievement(String a, int b) {
        CallLog.call(a, b);
    }

    public static void clearAllAchievements() {
        CallLog.call();
    }

    public static boolean showScores() {
        return CallLog.booleanCall();
    }

    public static void postScore(String a, int b) {
        CallLog.call(a, b);
    }

    public static void clearAllScores() {
        CallLog.call();
    }

    public static boolean isApplicationInstalled(String a) {
        return CallLog.booleanCall(a);
    }

}
