// Google Play Games in the Java host: sign-in, the player's e-mail address and auth
// token, achievements and leaderboards.
// Each operation forwards to the installed host (host/Host.h); a host without the method
// leaves it without effect (false, for queries).
#pragma once

#include <jni.h>

#include <string>

#include "host/Host.h"

class GameCenter {
public:
    static void login() { return Host::current().GC_login(); }
    static void signIn() { return Host::current().GC_signIn(); }
    static void signOut() { return Host::current().GC_signOut(); }
    static bool isSignedIn() { return Host::current().GC_isSignedIn(); }
    // The host's text, or one space when it has none; valid until the next call of the
    // same query.
    static const std::string& getUserEmailAddress();
    static const std::string& getUserGPAuthToken();
    static bool showAchievements() { return Host::current().GC_showAchievements(); }
    static void postAchievement(const std::string& achievementId, int value) {
        return Host::current().GC_postAchievement(achievementId, value);
    }
    static void clearAllAchievements() { return Host::current().GC_clearAllAchievements(); }
    static bool showScores() { return Host::current().GC_showScores(); }
    static void postScore(const std::string& leaderboardId, int score) {
        return Host::current().GC_postScore(leaderboardId, score);
    }
    static void clearAllScores() { return Host::current().GC_clearAllScores(); }
    static bool isGameInstalled(const std::string& packageName) {
        return Host::current().GC_isGameInstalled(packageName);
    }
};

// The host's cloud-save delivery; the first argument is the host's and is ignored.
extern "C" JNIEXPORT void JNICALL Java_com_android_googleplayservices_GameCenter_cloudDataReceived(
    JNIEnv* env, jclass type, jint ignored, jstring data);
