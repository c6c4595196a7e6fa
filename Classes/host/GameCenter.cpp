// The bridge functions of GameCenter: one static call into the Java host each.
#include "host/GameCenter.h"

#include "engine/platform/JniLookup.h"
#include "host/JavaStaticCall.h"

namespace {

// The text a query gives when the host has none: one space, never an empty text.
constexpr char kNoValue = ' ';

// The host's text, or a single space when the host has no method or gave null, so the
// caller always has text. The buffer is reset on every call: a call that finds nothing
// never hands back the previous call's value.
const std::string& queryText(std::string& buffer, const char* classPath, const char* method,
                             const char* signature) {
    buffer.assign(1, kNoValue);
    if (auto text = JavaStaticCall::callString(classPath, method, signature)) buffer = *text;
    return buffer;
}

}  // namespace

void loginJni() {
    JavaStaticCall::callVoid(JavaStaticCall::kGameCenterClass, "login", "()V");
}

void signInJni() {
    JavaStaticCall::callVoid(JavaStaticCall::kGameCenterClass, "signIn", "()V");
}

void signOutJni() {
    JavaStaticCall::callVoid(JavaStaticCall::kGameCenterClass, "signOut", "()V");
}

bool isSignedInJni() {
    return JavaStaticCall::callBoolean(JavaStaticCall::kGameCenterClass, "isSignedIn", "()Z");
}

const std::string& getUserEmailAddressJni() {
    static std::string buffer;  // kept for the life of the process
    return queryText(buffer, JavaStaticCall::kGameCenterClass, "getUserEmailAddress",
                     "()Ljava/lang/String;");
}

const std::string& getUserGPTokenJni() {
    static std::string buffer;  // kept for the life of the process
    return queryText(buffer, JavaStaticCall::kGameCenterClass, "getUserGPAuthToken",
                     "()Ljava/lang/String;");
}

bool showAchievementsJni() {
    return JavaStaticCall::callBoolean(JavaStaticCall::kGameCenterClass, "showAchievements", "()Z");
}

void postAchievementJni(const std::string& achievementId, int value) {
    JavaStaticCall::callVoid(JavaStaticCall::kGameCenterClass, "postAchievement",
                             "(Ljava/lang/String;I)V", achievementId, value);
}

void clearAllAchievementsJni() {
    JavaStaticCall::callVoid(JavaStaticCall::kGameCenterClass, "clearAllAchievements", "()V");
}

bool showScoresJni() {
    return JavaStaticCall::callBoolean(JavaStaticCall::kGameCenterClass, "showScores", "()Z");
}

void postScoreJni(const std::string& leaderboardId, int score) {
    JavaStaticCall::callVoid(JavaStaticCall::kGameCenterClass, "postScore",
                             "(Ljava/lang/String;I)V", leaderboardId, score);
}

void clearAllScoresJni() {
    JavaStaticCall::callVoid(JavaStaticCall::kGameCenterClass, "clearAllScores", "()V");
}

bool isGameApplicationInstalledJNI(const std::string& packageName) {
    return JavaStaticCall::callBoolean(JavaStaticCall::kGameCenterClass, "isApplicationInstalled",
                                       "(Ljava/lang/String;)Z", packageName);
}

extern "C" JNIEXPORT void JNICALL Java_com_android_googleplayservices_GameCenter_cloudDataReceived(
    JNIEnv* env, jclass, jint, jstring data) {
    // The game keeps no cloud data: the text is read, as the host expects, and dropped.
    static_cast<void>(engine::jni::toStdString(env, data));
}
