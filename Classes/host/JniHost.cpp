// The Java host's backend for the services, the link out and Google Play Games, and the
// default backend; the ad networks are in JniHostAds.cpp.
#include "host/JniHost.h"

#include <sstream>

#include "host/JavaStaticCall.h"

namespace {

constexpr const char* kAds = JavaStaticCall::kAdsHandlerClass;
constexpr const char* kGames = JavaStaticCall::kGameCenterClass;

}  // namespace

Host& Host::defaultHost() {
    static JniHost host;  // the Java host, or no host when no JVM runs
    return host;
}

void JniHost::GA_initServices(const std::string& trackingId) {
    JavaStaticCall::callVoid(kAds, "GAStartServices", "(Ljava/lang/String;)V", trackingId);
}

void JniHost::GA_sendScreenMeasurement(const std::string& screenName) {
    JavaStaticCall::callVoid(kAds, "GASendScreenMeasure", "(Ljava/lang/String;)V", screenName);
}

void JniHost::GA_sendEvent(const std::string& category, const std::string& action,
                           const std::string& label) {
    JavaStaticCall::callVoid(kAds, "GASendEvent",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", category,
                             action, label);
}

void JniHost::rateApp(const std::string& text) {
    JavaStaticCall::callVoid(kAds, "rateApp", "(Ljava/lang/String;)V", text);
}

void JniHost::autoRateApp(const std::string& text) {
    JavaStaticCall::callVoid(kAds, "autoRateApp", "(Ljava/lang/String;)V", text);
}

void JniHost::saveScreenshotToGallery(const std::string& name) {
    JavaStaticCall::callVoid(kAds, "saveScreenshotToGallery", "(Ljava/lang/String;)V", name);
}

// One path a line: a text crosses JNI as one string, and a path the host gives holds no
// line break (it names files only as it saves them).
std::vector<std::string> JniHost::savedScreenshots(const std::string& name) {
    const std::optional<std::string> lines = JavaStaticCall::callString(
        kAds, "getSavedScreenshots", "(Ljava/lang/String;)Ljava/lang/String;", name);
    std::vector<std::string> paths;
    if (!lines) return paths;
    std::istringstream text(*lines);
    for (std::string path; std::getline(text, path);) {
        if (!path.empty()) paths.push_back(path);
    }
    return paths;
}

void JniHost::viralShare(const std::string& first, const std::string& second,
                         const std::string& third) {
    JavaStaticCall::callVoid(kAds, "viralShare",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", first,
                             second, third);
}

void JniHost::viralNewsletter() {
    JavaStaticCall::callVoid(kAds, "viralNewsletter", "()V");
}

void JniHost::FB_postStory(const std::string& text) {
    JavaStaticCall::callVoid(kAds, "postFBStory", "(Ljava/lang/String;)V", text);
}

void JniHost::PN_setupLocalNotifications(const std::string& first, const std::string& second,
                                         int number) {
    JavaStaticCall::callVoid(kAds, "PN_setupLocalNotifications",
                             "(Ljava/lang/String;Ljava/lang/String;I)V", first, second, number);
}

int JniHost::networkStatus() {
    return JavaStaticCall::callInt(kAds, "NetworkIsPresent", "()I");
}

bool JniHost::isApplicationInstalled(const std::string& packageName) {
    return JavaStaticCall::callBoolean(kAds, "isApplicationInstalled", "(Ljava/lang/String;)Z",
                                       packageName);
}

void JniHost::openURL(const std::string& url) {
    JavaStaticCall::callVoid(JavaStaticCall::kEngineActivityClass, "openURL",
                             "(Ljava/lang/String;)V", url);
}

void JniHost::GC_login() {
    JavaStaticCall::callVoid(kGames, "login", "()V");
}

void JniHost::GC_signIn() {
    JavaStaticCall::callVoid(kGames, "signIn", "()V");
}

void JniHost::GC_signOut() {
    JavaStaticCall::callVoid(kGames, "signOut", "()V");
}

bool JniHost::GC_isSignedIn() {
    return JavaStaticCall::callBoolean(kGames, "isSignedIn", "()Z");
}

std::optional<std::string> JniHost::GC_userEmailAddress() {
    return JavaStaticCall::callString(kGames, "getUserEmailAddress", "()Ljava/lang/String;");
}

std::optional<std::string> JniHost::GC_userAuthToken() {
    return JavaStaticCall::callString(kGames, "getUserGPAuthToken", "()Ljava/lang/String;");
}

bool JniHost::GC_showAchievements() {
    return JavaStaticCall::callBoolean(kGames, "showAchievements", "()Z");
}

void JniHost::GC_postAchievement(const std::string& achievementId, int value) {
    JavaStaticCall::callVoid(kGames, "postAchievement", "(Ljava/lang/String;I)V", achievementId,
                             value);
}

void JniHost::GC_clearAllAchievements() {
    JavaStaticCall::callVoid(kGames, "clearAllAchievements", "()V");
}

bool JniHost::GC_showScores() {
    return JavaStaticCall::callBoolean(kGames, "showScores", "()Z");
}

void JniHost::GC_postScore(const std::string& leaderboardId, int score) {
    JavaStaticCall::callVoid(kGames, "postScore", "(Ljava/lang/String;I)V", leaderboardId, score);
}

void JniHost::GC_clearAllScores() {
    JavaStaticCall::callVoid(kGames, "clearAllScores", "()V");
}

bool JniHost::GC_isGameInstalled(const std::string& packageName) {
    return JavaStaticCall::callBoolean(kGames, "isApplicationInstalled", "(Ljava/lang/String;)Z",
                                       packageName);
}
