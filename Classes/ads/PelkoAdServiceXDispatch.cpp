// Interstitial and banner dispatch of the ad service: each request, show and failure of the
// current network of a placement (or of the banner list), its analytics event, its log line
// and its adapter call, and the move to the next network when the host reports a failure.
#include <string>

#include "ads/PelkoAdServiceX.h"
#include "app/GameManager.h"
#include "config/PelkoGRPServer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "host/Host.h"

namespace {

using Service = PelkoAdServiceX;

constexpr const char* kPlacementStart = "game_start";
constexpr const char* kPlacementEnd = "game_end";
constexpr const char* kPlacementIncentive = "game_incentive";

// Analytics: the end-of-game placement counts as cross-promotion, the others as revenue.
constexpr const char* kCategoryCrossPromotion = "CrossPromotion";
constexpr const char* kCategoryMonetization = "Monetization";
constexpr const char* kActionRequested = "Ad_Requested";
constexpr const char* kActionServed = "Ad_Served";
constexpr const char* kActionFailed = "Ad_Failed";

// A network's interstitial route: whether each step writes its log line, and the adapter it
// then calls (null: the step only logs). Networks without a route do nothing at all.
using InterstitialCall = void (*)(Service&, const std::string& placement, bool incentive);
struct InterstitialRoute {
    int network;
    const char* word;  // the network as the log lines name it
    bool logsRequest;
    InterstitialCall request;
    bool logsShow;
    InterstitialCall show;
};

const InterstitialRoute kInterstitialRoutes[] = {
    {Service::kPlayHaven, "PlayHaven", true,
     [](Service& s, const std::string&, bool) { s.PAS_PH_InitInterstitial(); }, true,
     [](Service& s, const std::string&, bool) { s.PAS_PH_ShowInterstitial(); }},
    {Service::kInMobi, "InMobi", true,
     [](Service& s, const std::string&, bool) { s.PAS_IM_InitInterstitial(); }, true,
     [](Service& s, const std::string&, bool) { s.PAS_IM_ShowInterstitial(); }},
    {Service::kHeyzap, "Heyzap", true,
     [](Service& s, const std::string&, bool incentive) {
         incentive ? s.PAS_HZ_InitIncentiveAd() : s.PAS_HZ_InitInterstitial();
     },
     true,
     [](Service& s, const std::string&, bool incentive) {
         incentive ? s.PAS_HZ_ShowIncentiveAd() : s.PAS_HZ_ShowInterstitial();
     }},
    {Service::kChartboost, "Chartboost", true,
     [](Service& s, const std::string& placement, bool) {
         s.PAS_CB_Init();
         s.PAS_CB_InitInterstitial(placement);
     },
     true,
     [](Service& s, const std::string& placement, bool) { s.PAS_CB_ShowInterstitial(placement); }},
    {Service::kAdColony, "AdColony", true,
     [](Service& s, const std::string&, bool) { s.PAS_AC_Init(); }, true,
     [](Service& s, const std::string&, bool) { s.PAS_AC_PlayVideoAd(); }},
    {Service::kAdMob, "AdMob", true,
     [](Service& s, const std::string&, bool) { s.PAS_AM_InitInterstitial(); }, true,
     [](Service& s, const std::string&, bool) { s.PAS_AM_ShowInterstitial(); }},
    {Service::kVungle, "Vungle", true,
     [](Service& s, const std::string&, bool) { s.PAS_VG_Init(); }, true,
     [](Service& s, const std::string&, bool incentive) {
         incentive ? s.PAS_VG_PlayIncentiveVideoAd() : s.PAS_VG_PlayVideoAd();
     }},
    {Service::kMobiGirl, "MobiGirl", true, nullptr, true,
     [](Service& s, const std::string&, bool) { s.PAS_MG_StartInterstitial(); }},
    {Service::kAirpush, "Airpush", true,
     [](Service& s, const std::string&, bool) { s.PAS_AP_StartInterstitial(); }, true, nullptr},
    {Service::kAppLovin, "AppLovin", true, nullptr, true,
     [](Service& s, const std::string&, bool) { s.PAS_AL_showInterstitial(); }},
    {Service::kFlurry, "Flurry", true,
     [](Service& s, const std::string&, bool) { s.PAS_FR_InitInterstitial(); }, true,
     [](Service& s, const std::string&, bool) { s.PAS_FR_ShowInterstitial(); }},
    {Service::kStartApp, "StartApp", true,
     [](Service& s, const std::string&, bool) { s.PAS_SA_InitInterstitial(); }, true,
     [](Service& s, const std::string&, bool) { s.PAS_SA_ShowInterstitial(); }},
    {Service::kAppNext, "AppNext", true,
     [](Service& s, const std::string&, bool) { s.PAS_AN_InitInterstitial(); }, true,
     [](Service& s, const std::string&, bool) { s.PAS_AN_ShowInterstitial(); }},
    {Service::kMobileCore, "MobileCore", false, nullptr, true,
     [](Service& s, const std::string&, bool) { s.PAS_MC_ShowInterstitial(); }},
    {Service::kNativeX, "NativeX", true,
     [](Service& s, const std::string&, bool) { s.PAS_NX_FetchNativeXAd("main_menu"); }, true,
     [](Service& s, const std::string&, bool) { s.PAS_NX_ShowNativeXAd("main_menu"); }},
    // An exhausted placement has nothing to preload; shown, it is the house interstitial.
    {Service::kHouseAds, "PelkoHouseAd", true, nullptr, true,
     [](Service& s, const std::string&, bool) { s.PAS_HA_ShowHouseAdInterstitial(); }},
};

const InterstitialRoute* interstitialRouteOf(int network) {
    for (const InterstitialRoute& route : kInterstitialRoutes) {
        if (route.network == network) return &route;
    }
    return nullptr;  // iAd, Leadbolt and unknown numbers have no interstitial at all
}

// A network's banner route, with the same conventions as the interstitial routes.
using BannerCall = void (*)(Service&);
struct BannerRoute {
    int network;
    bool logsInit;
    BannerCall init;
    bool logsShow;
    BannerCall show;
    bool logsHide;
    BannerCall hide;
};

const BannerRoute kBannerRoutes[] = {
    {Service::kIAd, true, [](Service& s) { s.PAS_iAd_Init(); }, true, nullptr, true, nullptr},
    {Service::kLeadbolt, true, [](Service& s) { s.PAS_LB_InitBanner(); }, true,
     [](Service& s) { s.PAS_LB_InitBanner(); }, true, [](Service& s) { s.PAS_LB_HideBanner(); }},
    {Service::kInMobi, true, [](Service& s) { s.PAS_IM_InitBanner(); }, true, nullptr, true,
     nullptr},
    {Service::kAdMob, true, [](Service& s) { s.PAS_AM_InitBanner(); }, true,
     [](Service& s) { s.PAS_AM_InitBanner(); }, true, [](Service& s) { s.PAS_AM_HideBanner(); }},
    {Service::kMobiGirl, true, [](Service& s) { s.PAS_MG_StartBannerAds(); }, true, nullptr, false,
     nullptr},
    // Once every banner network has failed (or none is listed) the house banner takes the
    // slot, and gives it back when a listed network loads after all.
    {Service::kHouseAds, true, [](Service& s) { s.PAS_HA_ShowHouseAdBanner(); }, true,
     [](Service& s) { s.PAS_HA_ShowHouseAdBanner(); }, true,
     [](Service& s) { s.PAS_HA_HideHouseAdBanner(); }},
};

const BannerRoute* bannerRouteOf(int network) {
    for (const BannerRoute& route : kBannerRoutes) {
        if (route.network == network) return &route;
    }
    return nullptr;
}

const char* categoryFor(const std::string& placement) {
    return placement == kPlacementEnd ? kCategoryCrossPromotion : kCategoryMonetization;
}

void sendInterstitialEvent(const std::string& placement, const char* action,
                           const char* labelPrefix, int network) {
    Host::current().GA_sendEvent(categoryFor(placement), action,
                                 std::string(labelPrefix) + Service::getNetworkName(network));
}

void logInterstitial(const char* method, const char* word, const std::string& placement) {
    engine::log(
        "Pelko Ad Services | Ad Type: Interstistial | Method: %s | Network: %s | "
        "Placement: %s",
        method, word, placement.c_str());
}

void logBanner(const char* method, int network) {
    engine::log("Pelko Ad Services | Ad Type: Banner | Method: %s | Network: %s", method,
                Service::getNetworkName(network));
}

}  // namespace

// --- Interstitials -----------------------------------------------------------------------

std::string PelkoAdServiceX::placementInUse(const std::string& placement) {
    // Only a facade the game manager already holds is asked, so that no interstitial call
    // creates the configuration service before the game has started it.
    const PelkoGRPServer* facade = GameManager::sharedGameManager()->grpServer;
    if (facade && facade->isSuperCrossPromoMode()) return kPlacementEnd;
    return placement;
}

bool PelkoAdServiceX::readPlacement(const std::string& placement) {
    if (!placementPriorities || !placementIndices) return false;
    currentList = placementPriorities->objectForKey<engine::Array>(placement);
    if (!currentList) return false;
    const auto* index = placementIndices->objectForKey<engine::Integer>(placement);
    currentIndex = index ? index->value() : 0;
    return true;
}

void PelkoAdServiceX::PAS_InitInterstitial(const std::string& askedPlacement) {
    if (!showAds) return;
    const std::string placement = placementInUse(askedPlacement);
    if (!readPlacement(placement)) return;
    const int entry = entryAt(currentList.get(), currentIndex);

    sendInterstitialEvent(placement, kActionRequested, "Interstitial_Requested_", entry);
    const InterstitialRoute* route = interstitialRouteOf(entry);
    if (!route || !route->logsRequest) return;
    logInterstitial("Init", route->word, placement);
    if (route->request) route->request(*this, placement, placement == kPlacementIncentive);
}

void PelkoAdServiceX::PAS_ShowInterstitial(const std::string& askedPlacement) {
    if (!showAds) return;
    const std::string placement = placementInUse(askedPlacement);
    if (!readPlacement(placement)) return;
    const int entry = entryAt(currentList.get(), currentIndex);
    // The house network is never in a list; it stands for the exhausted list.
    if (entry != kHouseAds && !isNetworkAvailable(entry, currentList.get())) return;
    // The start placement is asked for right after a child pressed play: a full-screen ad of
    // our own there would interrupt the game just begun, so the house one never fills it.
    // The moment counts, not the list in use (super cross-promo mode borrows the end list).
    if (entry == kHouseAds && askedPlacement == kPlacementStart) return;
    // Too soon after the last full-screen ad, or in the session's first minute: this
    // placement shows nothing this time and stays where its list is.
    const double nowSeconds = engine::Director::shared().totalSeconds();
    if (!fullScreenAdCap.allows(nowSeconds)) {
        logInterstitial("Skipped by the cap", getNetworkName(entry), placement);
        return;
    }

    sendInterstitialEvent(placement, kActionServed, "Interstitial_Served_", entry);
    const InterstitialRoute* route = interstitialRouteOf(entry);
    if (!route || !route->logsShow) return;
    logInterstitial("Show", route->word, placement);
    if (!route->show) return;
    fullScreenAdCap.recordShown(nowSeconds);
    route->show(*this, placement, placement == kPlacementIncentive);
}

void PelkoAdServiceX::PAS_InterstitialFailedToLoad(int network, const std::string& placement) {
    if (!showAds) return;
    // The placement is the one the host names, super cross-promo mode or not.
    logInterstitial("Failed to Load", getNetworkName(network), placement);
    if (!placementPriorities || !placementIndices) return;
    engine::Array* list = placementPriorities->objectForKey<engine::Array>(placement);
    const auto* index = placementIndices->objectForKey<engine::Integer>(placement);
    if (!list || !index) return;
    currentList = list;
    currentIndex = index->value();
    const int entry = entryAt(list, currentIndex);
    // A report about a network that is no longer current comes too late: ignore it.
    if (!isNetworkAvailable(entry, list) || entry != network) return;

    sendInterstitialEvent(placement, kActionFailed, "Interstitial_Failed_", network);
    placementIndices->setObject(engine::Integer::create(currentIndex + 1), placement);
    PAS_InitInterstitial(placement);
}

// --- Banner ------------------------------------------------------------------------------

int PelkoAdServiceX::currentBannerEntry() const {
    return entryAt(bannerPriorities.get(), bannerIndex);
}

bool PelkoAdServiceX::isBannerEntryServed(int entry) const {
    if (!bannerPriorities) return false;
    return entry == kHouseAds || isNetworkAvailable(entry, bannerPriorities.get());
}

void PelkoAdServiceX::PAS_InitBanner() {
    if (!showAds) return;
    const int entry = currentBannerEntry();
    if (!isBannerEntryServed(entry)) return;
    Host::current().GA_sendEvent(kCategoryMonetization, kActionRequested,
                                 std::string("Banner_Requested_") + getNetworkName(entry));
    const BannerRoute* route = bannerRouteOf(entry);
    if (!route || !route->logsInit) return;
    logBanner("Init", entry);
    if (route->init) route->init(*this);
}

void PelkoAdServiceX::PAS_ShowBanner() {
    if (!showAds) return;
    const int entry = currentBannerEntry();
    if (!isBannerEntryServed(entry)) return;
    const BannerRoute* route = bannerRouteOf(entry);
    if (!route || !route->logsShow) return;
    logBanner("Show", entry);
    if (route->show) route->show(*this);
}

void PelkoAdServiceX::PAS_HideBanner() {
    const int entry = currentBannerEntry();
    if (!isBannerEntryServed(entry)) return;
    const BannerRoute* route = bannerRouteOf(entry);
    if (!route || !route->logsHide) return;
    logBanner("Hide", entry);
    if (route->hide) route->hide(*this);
}

void PelkoAdServiceX::PAS_BannerFailedToLoad(int network) {
    if (!showAds) return;
    logBanner("Failed to Load", network);
    if (!bannerPriorities) return;
    // Any report counts against the current network, whichever network it names; the
    // house banner cannot fail, so nothing counts against it.
    if (!isNetworkAvailable(currentBannerEntry(), bannerPriorities.get())) return;
    if (bannerIndex < static_cast<int>(bannerPriorities->count())) ++bannerIndex;
    PAS_ShowBanner();
}

void PelkoAdServiceX::PAS_BannerLoaded(int network) {
    if (!showAds) return;
    logBanner("Loaded", network);
    if (!isBannerEntryServed(currentBannerEntry())) return;
    const int position = indexOfNetworkInList(network, bannerPriorities.get());
    if (position < 0 || position >= bannerIndex) return;
    // A network earlier in the list has a banner after all: it takes the slot back.
    PAS_HideBanner();
    bannerIndex = position;
    PAS_ShowBanner();
}
