// The ad service's host-facing operations: sign-in and installed-app reports, the
// message box and reward, the ad load reports, and the two queries to the host.
#include "PelkoAdServiceX.h"

#include "ChartboostBridge.h"
#include "CrossPromoX.h"
#include "JavaStaticCall.h"
#include "PelkoReachabilityX.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"

namespace {

// Sign-in status codes the host reports.
constexpr int kSignInConnected = 0;
// Handled like a connection by PAS_signInStatus, apart from the log line.
constexpr int kSignInFailed = 1;
constexpr int kSignInSuspended = 2;

// The same fixed text for every reward; PAS_RewardUser has no parameter to vary it.
constexpr const char* kRewardMessage = "Success !!";
constexpr const char* kRewardTitle = "Character Unlocked";
constexpr const char* kNoNetworkName = "No Ad Network found";

// One row of the lookup table that getNetworkName searches; the numbers have gaps, so a row is
// found by its value and not by its position.
struct NetworkName {
    int network;
    const char* displayName;
};
// PlayHaven (3) and Flurry (13) have no display name of their own.
constexpr NetworkName kNetworkNames[] = {
    {-1, "House Ads"}, {1, "iAds"},       {2, "Leadbolt"},    {4, "InMobi"},
    {5, "Heyzap"},     {6, "Chartboost"}, {7, "AdColony"},    {8, "AdMob"},
    {9, "Vungle"},     {10, "MobiGirl"},  {11, "Airpush"},    {12, "AppLovin"},
    {14, "StartApp"},  {15, "AppNext"},   {16, "MobileCore"}, {17, "NativeX"},
};

}  // namespace

PelkoAdServiceX* PelkoAdServiceX::sharedPelkoAdServiceX() {
    // Built on the first call and never deleted, so the returned pointer can be kept without
    // owning it.
    static PelkoAdServiceX* instance = new PelkoAdServiceX();  // lives until the process ends
    return instance;
}

const char* PelkoAdServiceX::getNetworkName(int network) {
    // Searches from the top and stops at the first match: 8 gives "AdMob", while 3 has no row and
    // falls through to the fallback.
    for (const NetworkName& entry : kNetworkNames) {
        if (entry.network == network) return entry.displayName;
    }
    // The result is never null, which lets the load reports below pass it straight to a %s.
    return kNoNetworkName;
}

void PelkoAdServiceX::PAS_CB_InitMoreApps() {
    ChartboostBridge::sharedChartboostBridge()->cacheMoreApps();
}

void PelkoAdServiceX::PAS_CB_ShowMoreApps() {
    ChartboostBridge::sharedChartboostBridge()->showMoreApps();
}

bool PelkoAdServiceX::PAS_checkNetworkAvailability() {
    // Compared for equality, so any other status the host returns, known or not, counts as no
    // network.
    return PelkoReachabilityX::ReturnNetworkStatus() == PelkoReachabilityX::kNetworkPresent;
}

bool PelkoAdServiceX::PAS_isApplicationInstalled(const std::string& packageName) {
    return isApplicationInstalledJNI(packageName);
}

bool isApplicationInstalledJNI(const std::string& packageName) {
    // Asks the host through a static Java method. The signature must match it exactly: one String
    // argument, boolean result (Z).
    return JavaStaticCall::callBoolean(JavaStaticCall::kAdsHandlerClass, "isApplicationInstalled",
                                       "(Ljava/lang/String;)Z", packageName);
}

void PelkoAdServiceX::PAS_signInStatus(int status) {
    switch (status) {
        case kSignInConnected:
            engine::log("GPS>> status connected");
            CrossPromoX::sharedCrossPromoX()->CPX_onSignedInResponse();
            break;
        // A failed sign-in still triggers the cross-promotion response, so that step runs whether
        // or not the player got signed in.
        case kSignInFailed:
            engine::log("GPS>> status failed");
            CrossPromoX::sharedCrossPromoX()->CPX_onSignedInResponse();
            break;
        // Only logged: the cross-promotion is not told. Status codes outside the three do nothing
        // at all.
        case kSignInSuspended:
            engine::log("GPS>> status suspended");
            break;
        default:
            break;
    }
}

void PelkoAdServiceX::PAS_checkApplicationInstalled(int installedFlag) {
    // Any non-zero flag counts as installed. The answer ends in the log; nothing is stored or
    // returned from here.
    engine::log(installedFlag != 0 ? "isAppInstalled TRUE!" : "isAppInstalled FALSE!");
    engine::log("isAppInstalled called!");
}

void PelkoAdServiceX::PAS_showNativeMessageBox(const char* title, const char* message) {
    if (!title || !message) return;
    // The engine's call takes the message first and the title second, the reverse of this method's
    // parameters.
    engine::showMessageBox(message, title);
}

void PelkoAdServiceX::PAS_RewardUser() {
    engine::log("Reward Called!");
    engine::showMessageBox(kRewardMessage, kRewardTitle);
}

void PelkoAdServiceX::PAS_BannerLoaded(int network) {
    engine::log("Pelko Ad Services | Ad Type: Banner | Method: Loaded | Network: %s",
                getNetworkName(network));
}

void PelkoAdServiceX::PAS_BannerFailedToLoad(int network) {
    engine::log("Pelko Ad Services | Ad Type: Banner | Method: Failed to Load | Network: %s",
                getNetworkName(network));
}

void PelkoAdServiceX::PAS_InterstitialFailedToLoad(int network, const std::string& placement) {
    // The placement goes through c_str() because a variadic %s needs a plain C string, not a
    // std::string object.
    engine::log(
        "Pelko Ad Services | Ad Type: Interstistial | Method: Failed to Load | Network: %s | "
        "Placement: %s",
        getNetworkName(network), placement.c_str());
}
