// The calls that wait for the privacy notice's acceptance: every call into the ad SDKs'
// classes except the few that only set a service up or do something a grown-up asked for.
#include "safety/ConsentHold.h"

#include <cstring>
#include <utility>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "host/JavaStaticCall.h"
#include "safety/PelkoPrivacyPolicyX.h"

namespace {

struct HostMethod {
    const char* classPath;
    const char* method;
};

// The classes whose every void method sends something to an analytics or ad service.
constexpr const char* kHeldClasses[] = {
    JavaStaticCall::kAdsHandlerClass,
    JavaStaticCall::kChartboostBridgeClass,
};

// Methods of those classes that go through before acceptance: set-up without play data,
// and what the game or a grown-up does on the device itself (notifications, the photo,
// rating and sharing behind the parental gate).
constexpr HostMethod kPassingMethods[] = {
    {JavaStaticCall::kAdsHandlerClass, "GAStartServices"},
    {JavaStaticCall::kAdsHandlerClass, "flurryStartSession"},
    {JavaStaticCall::kAdsHandlerClass, "PN_setupLocalNotifications"},
    {JavaStaticCall::kAdsHandlerClass, "saveScreenshotToGallery"},
    {JavaStaticCall::kAdsHandlerClass, "rateApp"},
    {JavaStaticCall::kAdsHandlerClass, "autoRateApp"},
    {JavaStaticCall::kAdsHandlerClass, "viralShare"},
    {JavaStaticCall::kAdsHandlerClass, "viralNewsletter"},
    {JavaStaticCall::kAdsHandlerClass, "postFBStory"},
    {JavaStaticCall::kChartboostBridgeClass, "setAppId"},
    {JavaStaticCall::kChartboostBridgeClass, "setAppSignature"},
    {JavaStaticCall::kChartboostBridgeClass, "startSession"},
};

// Ad requests of other classes.
constexpr HostMethod kHeldMethods[] = {
    {JavaStaticCall::kEngineActivityClass, "requestTapjoy"},
};

bool same(const char* left, const char* right) {
    return std::strcmp(left, right) == 0;
}

bool listed(const HostMethod* begin, const HostMethod* end, const char* classPath,
            const char* method) {
    for (const HostMethod* entry = begin; entry != end; ++entry) {
        if (same(entry->classPath, classPath) && same(entry->method, method)) return true;
    }
    return false;
}

bool isHeldClass(const char* classPath) {
    for (const char* held : kHeldClasses) {
        if (same(held, classPath)) return true;
    }
    return false;
}

struct HoldState {
    bool holding = false;
    std::vector<std::function<void()>> held;
};

HoldState& state() {
    static HoldState instance;
    return instance;
}

}  // namespace

void ConsentHold::holdUnlessAccepted() {
    if (!engine::SettingsStore::shared().boolForKey(PelkoPrivacyPolicyX::kAcceptedKey)) {
        holdUntilAccepted();
    }
}

void ConsentHold::holdUntilAccepted() {
    state().holding = true;
}

bool ConsentHold::waitsForConsent(const char* classPath, const char* method) {
    if (!state().holding || !classPath || !method) return false;
    if (listed(std::begin(kHeldMethods), std::end(kHeldMethods), classPath, method)) return true;
    return isHeldClass(classPath) &&
           !listed(std::begin(kPassingMethods), std::end(kPassingMethods), classPath, method);
}

void ConsentHold::hold(std::function<void()> call) {
    state().held.push_back(std::move(call));
}

void ConsentHold::release() {
    HoldState& hold = state();
    hold.holding = false;
    // Moved out first: a held call may lead to new calls, which now go straight through.
    std::vector<std::function<void()>> calls = std::move(hold.held);
    hold.held.clear();
    for (const std::function<void()>& call : calls) call();
}

std::size_t ConsentHold::heldCount() {
    return state().held.size();
}
