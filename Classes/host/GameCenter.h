// Google Play Games in the Java host: sign-in, the player's e-mail address and auth
// token, achievements and leaderboards.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <jni.h>

#include <string>

void loginJni();
void signInJni();
void signOutJni();
bool isSignedInJni();
const std::string& getUserEmailAddressJni();
const std::string& getUserGPTokenJni();
bool showAchievementsJni();
void postAchievementJni(const std::string& achievementId, int value);
void clearAllAchievementsJni();
bool showScoresJni();
void postScoreJni(const std::string& leaderboardId, int score);
void clearAllScoresJni();
bool isGameApplicationInstalledJNI(const std::string& packageName);

class GameCenter {
public:
    static void login() { return loginJni(); }
    static void signIn() { return signInJni(); }
    static void signOut() { return signOutJni(); }
    static bool isSignedIn() { return isSignedInJni(); }
    static const std::string& getUserEmailAddress() { return getUserEmailAddressJni(); }
    static const std::string& getUserGPAuthToken() { return getUserGPTokenJni(); }
    static bool showAchievements() { return showAchievementsJni(); }
    static void postAchievement(const std::string& achievementId, int value) {
        return postAchievementJni(achievementId, value);
    }
    static void clearAllAchievements() { return clearAllAchievementsJni(); }
    static bool showScores() { return showScoresJni(); }
    static void postScore(const std::string& leaderboardId, int score) {
        return postScoreJni(leaderboardId, score);
    }
    static void clearAllScores() { return clearAllScoresJni(); }
    static bool isGameInstalled(const std::string& packageName) {
        return isGameApplicationInstalledJNI(packageName);
    }
};

// The host's cloud-save delivery; the first argument is the host's and is ignored.
extern "C" JNIEXPORT void JNICALL Java_com_android_googleplayservices_GameCenter_cloudDataReceived(
    JNIEnv* env, jclass type, jint ignored, jstring data);
