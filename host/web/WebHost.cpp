// Each operation by the Java host's own class and method names (as in JniHost*.cpp), so
// the page's host log matches the desktop's line for line.
#include "WebHost.h"

#include <emscripten.h>
#include <jansson.h>

#include <cstdlib>
#include <memory>

namespace {

using JsonPointer = std::unique_ptr<json_t, decltype(&json_decref)>;

JsonPointer jsonOf(const std::string& text) {
    json_t* value = json_stringn(text.data(), text.size());
    // Text that is not UTF-8 crosses as the empty text rather than not at all.
    return JsonPointer(value ? value : json_string(""), &json_decref);
}

// Chosen by overload for int arguments, so they reach the page as JSON numbers: 3 goes over as 3,
// not as "3".
JsonPointer jsonOf(int number) {
    return JsonPointer(json_integer(number), &json_decref);
}

// Packs the values into a JSON array in the order given, with jsonOf chosen by each value's type:
// a text "a" and the number 5 become ["a",5], and arguments() becomes []. The values carry no
// names, so the page can tell them apart only by their place.
template <typename... Values>
JsonPointer arguments(const Values&... values) {
    // json_array_append takes a reference of its own, so the temporaries from jsonOf can drop
    // theirs at the end of the statement and the array alone keeps the values. With
    // json_array_append_new, which takes over the caller's reference, the array would be left
    // holding freed values.
    JsonPointer array(json_array(), &json_decref);
    (json_array_append(array.get(), jsonOf(values).get()), ...);
    return array;
}

// Runs the page host's operation; the answer is JSON ("null" when it has none).
EM_JS(char*, pageHostCall, (const char* className, const char* method, const char* argumentsJson), {
    const answer = Module.plumcrestHost.call(UTF8ToString(className), UTF8ToString(method),
                                             JSON.parse(UTF8ToString(argumentsJson)));
    // A call answers nothing (undefined), which crosses as JSON's null.
    const text = JSON.stringify(answer == undefined ? null : answer);
    const bytes = lengthBytesUTF8(text) + 1;
    const pointer = _malloc(bytes);
    stringToUTF8(text, pointer, bytes);
    return pointer;
});

// One round trip: the values are written as compact JSON, the JavaScript runs to its return, and
// its answer is parsed. Nothing waits beyond that return, so a promise would arrive as the empty
// object {} and be read as 0, false or nullopt by the result functions below.
JsonPointer query(const char* className, const char* method, const JsonPointer& values) {
    char* argumentsText = json_dumps(values.get(), JSON_COMPACT);
    char* answerText = pageHostCall(className, method, argumentsText);
    // The JavaScript has parsed the text into values of its own by now, so the buffer from
    // json_dumps can go.
    std::free(argumentsText);
    // JSON_DECODE_ANY lets the answer be a bare value such as true, 3 or "x"; without it Jansson
    // accepts only an array or an object at the top, and those answers would all turn into null.
    json_t* answer = json_loads(answerText, JSON_DECODE_ANY, nullptr);
    // pageHostCall allocates the answer with _malloc and leaves it to this side to free. The
    // parsed value holds its own copy, so the bytes can go before it is used.
    std::free(answerText);
    // Text that cannot be parsed counts as no answer, so the result functions get a JSON value
    // either way. json_null() is a shared value that json_decref leaves alone.
    return JsonPointer(answer ? answer : json_null(), &json_decref);
}

// Takes the same round trip as query and drops what comes back, so it too returns only after the
// JavaScript has run.
void call(const char* className, const char* method, const JsonPointer& values) {
    query(className, method, values);
}

// Only a whole JSON number counts: 2 gives 2, while 1.5, true, "2" and null give 0. A caller
// therefore cannot tell an answered 0 from no answer.
int resultNumber(const JsonPointer& answer) {
    return json_is_integer(answer.get()) ? static_cast<int>(json_integer_value(answer.get())) : 0;
}

// Only JSON's true counts: 1, "true" and null all give false, so the page has to answer with a
// real boolean.
bool resultTrue(const JsonPointer& answer) {
    return json_is_true(answer.get());
}

// Keeps a missing text apart from an empty one: null gives nullopt, while "" gives a string with
// no characters.
std::optional<std::string> resultText(const JsonPointer& answer) {
    if (!json_is_string(answer.get())) return std::nullopt;
    return std::string(json_string_value(answer.get()), json_string_length(answer.get()));
}

}  // namespace

// This build's backend, under every wrapper the game installs over it (the consent hold).
Host& Host::defaultHost() {
    // Made on the first call; later calls return the same object, so a reference to it stays good
    // while the program runs.
    static WebHost host;
    return host;
}

// The method string can differ from the C++ name, as GAStartServices does here, and the string is
// what the page receives. Renaming the C++ method leaves the page as it is; changing the string
// has to be matched there.
void WebHost::GA_initServices(const std::string& trackingId) {
    call("AdsHandler", "GAStartServices", arguments(trackingId));
}

void WebHost::GA_sendScreenMeasurement(const std::string& screenName) {
    call("AdsHandler", "GASendScreenMeasure", arguments(screenName));
}

void WebHost::GA_sendEvent(const std::string& category, const std::string& action,
                           const std::string& label) {
    call("AdsHandler", "GASendEvent", arguments(category, action, label));
}

void WebHost::rateApp(const std::string& text) {
    call("AdsHandler", "rateApp", arguments(text));
}

void WebHost::autoRateApp(const std::string& text) {
    call("AdsHandler", "autoRateApp", arguments(text));
}

void WebHost::saveScreenshotToGallery(const std::string& name) {
    call("AdsHandler", "saveScreenshotToGallery", arguments(name));
}

void WebHost::viralShare(const std::string& first, const std::string& second,
                         const std::string& third) {
    call("AdsHandler", "viralShare", arguments(first, second, third));
}

void WebHost::viralNewsletter() {
    call("AdsHandler", "viralNewsletter", arguments());
}

void WebHost::FB_postStory(const std::string& text) {
    call("AdsHandler", "postFBStory", arguments(text));
}

void WebHost::PN_setupLocalNotifications(const std::string& first, const std::string& second,
                                         int number) {
    call("AdsHandler", "PN_setupLocalNotifications", arguments(first, second, number));
}

// The page has to answer with a number here although the method string sounds like a yes or no:
// true would be read as 0.
int WebHost::networkStatus() {
    return resultNumber(query("AdsHandler", "NetworkIsPresent", arguments()));
}

bool WebHost::isApplicationInstalled(const std::string& packageName) {
    return resultTrue(query("AdsHandler", "isApplicationInstalled", arguments(packageName)));
}

void WebHost::openURL(const std::string& url) {
    call("EngineActivity", "openURL", arguments(url));
}

void WebHost::GC_login() {
    call("GameCenter", "login", arguments());
}

void WebHost::GC_signIn() {
    call("GameCenter", "signIn", arguments());
}

void WebHost::GC_signOut() {
    call("GameCenter", "signOut", arguments());
}

bool WebHost::GC_isSignedIn() {
    return resultTrue(query("GameCenter", "isSignedIn", arguments()));
}

std::optional<std::string> WebHost::GC_userEmailAddress() {
    return resultText(query("GameCenter", "getUserEmailAddress", arguments()));
}

std::optional<std::string> WebHost::GC_userAuthToken() {
    return resultText(query("GameCenter", "getUserGPAuthToken", arguments()));
}

bool WebHost::GC_showAchievements() {
    return resultTrue(query("GameCenter", "showAchievements", arguments()));
}

void WebHost::GC_postAchievement(const std::string& achievementId, int value) {
    call("GameCenter", "postAchievement", arguments(achievementId, value));
}

void WebHost::GC_clearAllAchievements() {
    call("GameCenter", "clearAllAchievements", arguments());
}

bool WebHost::GC_showScores() {
    return resultTrue(query("GameCenter", "showScores", arguments()));
}

void WebHost::GC_postScore(const std::string& leaderboardId, int score) {
    call("GameCenter", "postScore", arguments(leaderboardId, score));
}

void WebHost::GC_clearAllScores() {
    call("GameCenter", "clearAllScores", arguments());
}

// Sends the same method string as isApplicationInstalled, but to GameCenter instead of AdsHandler,
// so the class name is what tells the two apart on the page.
bool WebHost::GC_isGameInstalled(const std::string& packageName) {
    return resultTrue(query("GameCenter", "isApplicationInstalled", arguments(packageName)));
}

void WebHost::AC_initialize(const std::string& appId) {
    call("AdsHandler", "adcolonyInitialize", arguments(appId));
}

void WebHost::AC_playVideoAd(const std::string& zone) {
    call("AdsHandler", "adcolonyPlayVideo", arguments(zone));
}

// The string is spelled Interstaial, unlike the C++ name, and goes to the page letter for letter;
// AM_presentInterstial uses the same spelling.
void WebHost::AM_initInterstial(const std::string& adUnit) {
    call("AdsHandler", "adMobInitializeInterstaial", arguments(adUnit));
}

void WebHost::AM_presentInterstial() {
    call("AdsHandler", "adMobPresentInterstaial", arguments());
}

void WebHost::AM_initBanner(const std::string& adUnit) {
    call("AdsHandler", "adMobInitializeBanner", arguments(adUnit));
}

void WebHost::AM_hideBanner() {
    call("AdsHandler", "adMobHideBanner", arguments());
}

void WebHost::AP_startSmartAds() {
    call("AdsHandler", "startAirPushSmartAds", arguments());
}

void WebHost::AP_startAllAds() {
    call("AdsHandler", "startAirPushAllAds", arguments());
}

void WebHost::AN_initInterstial() {
    call("AdsHandler", "initAppNextInterstitial", arguments());
}

void WebHost::AN_presentInterstial() {
    call("AdsHandler", "showAppNextInterstitial", arguments());
}

void WebHost::FL_startSession(const std::string& key) {
    call("AdsHandler", "flurryStartSession", arguments(key));
}

void WebHost::FL_logEvent(const std::string& eventName) {
    call("AdsHandler", "flurryLogEvent", arguments(eventName));
}

void WebHost::FL_initializeAds() {
    call("AdsHandler", "flurryAdsInitializeAds", arguments());
}

void WebHost::FL_fetchAdsForSpace(const std::string& space) {
    call("AdsHandler", "flurryAdsFetchAdsForSpace", arguments(space));
}

void WebHost::FL_displayAdsForSpace(const std::string& space) {
    call("AdsHandler", "flurryAdsDisplayAdsForSpace", arguments(space));
}

// The string has no word for removing, unlike the fetch and display strings above, so a search of
// the page's log for this operation needs the string itself.
void WebHost::FL_removeAdsForSpace(const std::string& space) {
    call("AdsHandler", "flurryAdsForSpaceJNI", arguments(space));
}

void WebHost::HZ_InitInterstitial(const std::string& tag, int number) {
    call("AdsHandler", "initHZInterstitial", arguments(tag, number));
}

void WebHost::HZ_ShowInterstitial(const std::string& tag) {
    call("AdsHandler", "showHZInterstitial", arguments(tag));
}

void WebHost::HZ_InitIncentiveAd() {
    call("AdsHandler", "initHZIncentivizedAd", arguments());
}

void WebHost::HZ_ShowIncentiveAd() {
    call("AdsHandler", "showHZIncentivizedAd", arguments());
}

void WebHost::IM_initInterstitial(const std::string& propertyId, int slot) {
    call("AdsHandler", "IM_InitInterstitial", arguments(propertyId, slot));
}

void WebHost::IM_showInterstitial() {
    call("AdsHandler", "IM_ShowInterstitial", arguments());
}

void WebHost::IM_refreshInterstitial() {
    call("AdsHandler", "IM_RefreshInterstitial", arguments());
}

void WebHost::IM_initBanner(const std::string& propertyId, int slot) {
    call("AdsHandler", "IM_InitBanner", arguments(propertyId, slot));
}

void WebHost::LB_startAds(const std::string& sectionId) {
    call("AdsHandler", "startLeadBoltServices", arguments(sectionId));
}

void WebHost::LB_hideBannerAds() {
    call("AdsHandler", "hideLeadBoltBannerAd", arguments());
}

void WebHost::LB_startNotificationAds(const std::string& sectionId) {
    call("AdsHandler", "startLeadBoltPushServices", arguments(sectionId));
}

void WebHost::LB_pauseNotificationAds(const std::string& sectionId) {
    call("AdsHandler", "pauseLeadBoltPushServices", arguments(sectionId));
}

void WebHost::LB_resumeNotificationAds(const std::string& sectionId) {
    call("AdsHandler", "resumeLeadBoltPushServices", arguments(sectionId));
}

void WebHost::LB_startAppWallAds(const std::string& sectionId) {
    call("AdsHandler", "startLeadBoltAppWallServices", arguments(sectionId));
}

void WebHost::MC_showStickeez() {
    call("AdsHandler", "showMobileCoreStickeez", arguments());
}

void WebHost::MC_presentInterstial() {
    call("AdsHandler", "showMobileCoreInterstitial", arguments());
}

void WebHost::NX_fetchNativeXAd(const std::string& placement) {
    call("AdsHandler", "fetchNativeXAd", arguments(placement));
}

void WebHost::NX_showNativeXAd(const std::string& placement) {
    call("AdsHandler", "showNativeXAd", arguments(placement));
}

void WebHost::PH_initialize(const std::string& placement) {
    call("AdsHandler", "initializePHInterstial", arguments(placement));
}

void WebHost::PM_ShowInterstial(const std::string& placement) {
    call("AdsHandler", "showPMInterstial", arguments(placement));
}

void WebHost::SA_initInterstial() {
    call("AdsHandler", "initStartAppInterstitial", arguments());
}

void WebHost::SA_presentInterstial() {
    call("AdsHandler", "showStartAppInterstitial", arguments());
}

void WebHost::VG_initialize(const std::string& appId) {
    call("AdsHandler", "initializeVungle", arguments(appId));
}

void WebHost::VG_stop() {
    call("AdsHandler", "stopVungleAd", arguments());
}

void WebHost::VG_playVideoAd() {
    call("AdsHandler", "playVungleAd", arguments());
}

void WebHost::VG_playIncentivizedAd() {
    call("AdsHandler", "playIncentivizedVungleAd", arguments());
}

// Goes to EngineActivity, as openURL does, and not to AdsHandler like the other ad operations
// around it.
void WebHost::TJ_requestConnect(const std::string& first, const std::string& second) {
    call("EngineActivity", "requestTapjoy", arguments(first, second));
}

// The id is not kept on this side: it, the signature and the session start are three separate
// calls, reaching the page in the order the game makes them.
void WebHost::CB_setAppId(const std::string& appId) {
    call("ChartboostBridge", "setAppId", arguments(appId));
}

void WebHost::CB_setAppSignature(const std::string& appSignature) {
    call("ChartboostBridge", "setAppSignature", arguments(appSignature));
}

void WebHost::CB_startSession() {
    call("ChartboostBridge", "startSession", arguments());
}

void WebHost::CB_cacheInterstitial(const std::string& location) {
    call("ChartboostBridge", "cacheInterstitial", arguments(location));
}

void WebHost::CB_showInterstitial(const std::string& location) {
    call("ChartboostBridge", "showInterstitial", arguments(location));
}

void WebHost::CB_cacheMoreApps() {
    call("ChartboostBridge", "cacheMoreApps", arguments());
}

void WebHost::CB_showMoreApps() {
    call("ChartboostBridge", "showMoreApps", arguments());
}
