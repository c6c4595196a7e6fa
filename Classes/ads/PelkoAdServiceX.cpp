// The ad service's network catalogue, its placement lists and its host reports and queries;
// the dispatch, the network adapters and the self-test of the same class are in
// PelkoAdServiceXDispatch.cpp, PelkoAdServiceXAdapters.cpp and PAS_Tester.cpp.
#include "ads/PelkoAdServiceX.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "ads/NetworkAdObj.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "host/Host.h"
#include "host/PelkoReachabilityX.h"
#include "promo/CrossPromoX.h"

namespace {

// Sign-in status codes the host reports.
constexpr int kSignInConnected = 0;
constexpr int kSignInFailed = 1;
constexpr int kSignInSuspended = 2;

constexpr const char* kRewardMessage = "Success !!";
constexpr const char* kRewardTitle = "Character Unlocked";
constexpr const char* kNoNetworkName = "No Ad Network found";

// One row of the display-name table. getNetworkName searches it by number, so the rows may stand
// in any order and the numbers may have gaps.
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

// Server names in the order that numbers them: the name at position p is network p + 1.
// Networks 12 to 17 have no server name and come only from lists built in code.
constexpr const char* kServerNames[] = {"iADS",   "LEADBOLT",   "PLAYHAVEN", "INMOBI",
                                        "HEYZAP", "CHARTBOOST", "ADCOLONY",  "ADMOB",
                                        "VUNGLE", "MOBIGIRL",   "AIRPUSH"};

// The built-in lists, used until a configuration answer arrives and whenever it has no
// usable placements.
struct DefaultPlacement {
    // Key of both placementPriorities and placementIndices; it has to match the placement text the
    // dispatch is asked for exactly.
    const char* placement;
    std::vector<int> networks;
    bool hasList;  // "game_mid" has an index but no list: it never shows anything
};
const DefaultPlacement kDefaultPlacements[] = {
    {"game_start", {PelkoAdServiceX::kHeyzap, PelkoAdServiceX::kChartboost}, true},
    {"game_mid", {}, false},
    {"game_end", {PelkoAdServiceX::kChartboost}, true},
    {"game_incentive", {PelkoAdServiceX::kHeyzap}, true},
};
// With a single network, one failure report moves bannerIndex from 0 to 1, which is past the end,
// and the house banner is served from then on.
const std::vector<int> kDefaultBannerNetworks = {PelkoAdServiceX::kAdMob};

// Server placement tags and the ad types the lists are made of.
constexpr const char* kTagLaunch = "at_launch";
constexpr const char* kTagMid = "at_mid";
constexpr const char* kTagEnd = "at_end";
constexpr const char* kTypeInterstitial = "Interstitial";
constexpr const char* kTypeBanner = "Banner";
constexpr const char* kTypeVideo = "Video";

// Stands in for null wherever a text goes to a %s format or into a std::string, as neither may be
// given a null pointer.
const char* printable(const char* text) {
    return text ? text : "";
}

// An empty vector gives an empty array, not null. The difference matters: the dispatch treats an
// empty list as exhausted (house ads) but a missing list as nothing to show.
engine::Array* integerList(const std::vector<int>& networks) {
    engine::Array* list = engine::Array::create();
    for (int network : networks) list->addObject(engine::Integer::create(network));
    return list;
}

// One server tag's entries, split by ad type; entries of any other type are dropped.
struct TaggedEntries {
    // Held by counted references, so the arrays last as long as the split. Even through a const
    // TaggedEntries, bubble_sort can reorder them in place.
    engine::RefPtr<engine::Array> interstitials = engine::Array::create();
    engine::RefPtr<engine::Array> banners = engine::Array::create();
    engine::RefPtr<engine::Array> videos = engine::Array::create();
};

// A tag that is absent yields three empty arrays, never null ones, so the callers can sort and
// convert the result without checks. `logFormat` must take exactly one string.
TaggedEntries splitByType(engine::Dictionary* placements, const char* tag, const char* logFormat) {
    TaggedEntries split;
    engine::Array* entries = placements->objectForKey<engine::Array>(tag);
    if (!entries) return split;
    for (engine::Ref* object : *entries) {
        auto* entry = dynamic_cast<NetworkAdObj*>(object);
        if (!entry) continue;
        // Logged before the type is looked at, so the log also names entries that are then
        // dropped.
        engine::log(logFormat, printable(entry->getAdName()));
        // Copied into a std::string so that == compares the characters and not the pointers. A
        // null type turns into empty text, matches none of the three types and drops the entry.
        const std::string type = printable(entry->getAdType());
        if (type == kTypeInterstitial) {
            split.interstitials->addObject(entry);
        } else if (type == kTypeBanner) {
            split.banners->addObject(entry);
        } else if (type == kTypeVideo) {
            split.videos->addObject(entry);
        }
    }
    return split;
}

// Network numbers of the entries, each name logged with `entryLogFormat` (null: silent).
engine::Array* networksOf(engine::Array* entries, const char* entryLogFormat) {
    engine::Array* list = engine::Array::create();
    for (engine::Ref* object : *entries) {
        // The unchecked cast relies on splitByType, which lets nothing but NetworkAdObj entries
        // into its arrays. An array from another source needs a checked cast here.
        const char* name = static_cast<NetworkAdObj*>(object)->getAdName();
        if (entryLogFormat) engine::log(entryLogFormat, printable(name));
        // An unknown server name is not skipped: it goes in as 0 (kNoNetwork), so the numbers stay
        // position for position in step with the entries.
        list->addObject(engine::Integer::create(PelkoAdServiceX::IntegerValueforString(name)));
    }
    return list;
}

// An object of another type counts as priority 0, so it sorts ahead of entries with a positive
// priority.
int priorityOf(engine::Ref* object) {
    auto* entry = dynamic_cast<NetworkAdObj*>(object);
    return entry ? entry->getAdPriority() : 0;
}

const char* nameOf(engine::Ref* object) {
    auto* entry = dynamic_cast<NetworkAdObj*>(object);
    return entry ? printable(entry->getAdName()) : "";
}

}  // namespace

// The first call creates the service with ads off and no lists. Interstitial and banner dispatch
// therefore does nothing until PAS_Initialize has run.
PelkoAdServiceX* PelkoAdServiceX::sharedPelkoAdServiceX() {
    static PelkoAdServiceX* instance = new PelkoAdServiceX();  // lives until the process ends
    return instance;
}

// --- Catalogue ---------------------------------------------------------------------------

const char* PelkoAdServiceX::getNetworkName(int network) {
    // The result is never null, so the dispatch can append it straight to its event labels. Number
    // 3, for example, matches no row and falls through to the fallback text.
    for (const NetworkName& entry : kNetworkNames) {
        if (entry.network == network) return entry.displayName;
    }
    return kNoNetworkName;
}

int PelkoAdServiceX::IntegerValueforString(const char* name) {
    // Must come before the std::string below, which cannot be built from null.
    if (!name) return kNoNetwork;
    const std::string text = name;
    for (std::size_t position = 0; position < std::size(kServerNames); ++position) {
        // "VUNGLE" is found at position 8 and returns 9. Moving or inserting a server name
        // renumbers those after it, and they would no longer agree with the constants in the
        // header.
        if (text == kServerNames[position]) return static_cast<int>(position) + 1;
    }
    return kNoNetwork;
}

engine::Array* PelkoAdServiceX::bubble_sort(engine::Array* array) {
    if (!array) return nullptr;
    // The counted references keep the entries alive while the array is emptied and refilled
    // further down; without them, removeAllObjects could drop the last reference to an entry.
    std::vector<engine::RefPtr<engine::Ref>> entries(array->begin(), array->end());
    const int count = static_cast<int>(entries.size());
    // Strictly greater swaps only, so equal priorities keep the server's order.
    for (int pass = 0; pass < count; ++pass) {
        // Stopping one short of the end keeps position + 1 inside the vector, so empty and
        // one-element arrays are never compared.
        for (int position = 0; position + 1 < count; ++position) {
            const int left = priorityOf(entries[position].get());
            const int right = priorityOf(entries[position + 1].get());
            engine::log("Sorted Array y==%d x==%d", pass, position);
            engine::log("Sorted Array obj==%d obj1==%d", left, right);
            // Priorities 3, 1, 2 become 1, 3, 2 and then 1, 2, 3 in the first pass. The other two
            // passes still run and log, as there is no early exit.
            if (left > right) {
                std::swap(entries[position], entries[position + 1]);
                engine::log("Sorted Array Count %d", count);
            }
        }
    }
    engine::log("Sorted Array Count End %d", count);
    array->removeAllObjects();
    for (const engine::RefPtr<engine::Ref>& entry : entries) {
        array->addObject(entry.get());
        engine::log("priority List %s", nameOf(entry.get()));
    }
    return array;
}

bool PelkoAdServiceX::isNetworkAvailable(int network, const engine::Array* list) {
    return indexOfNetworkInList(network, list) >= 0;
}

int PelkoAdServiceX::indexOfNetworkInList(int network, const engine::Array* list) {
    if (!list) return -1;
    for (std::size_t index = 0; index < list->count(); ++index) {
        const auto* number = list->at<engine::Integer>(index);
        // The first match wins: in a list 6, 8, 6 network 6 is at 0. Elements that do not read as
        // an integer are passed over.
        if (number && number->value() == network) return static_cast<int>(index);
    }
    return -1;
}

int PelkoAdServiceX::entryAt(const engine::Array* list, int index) {
    // This is how a list runs out: a failure report just adds 1 to the index. For a list 5, 6 the
    // indices 0, 1 and 2 give Heyzap, Chartboost and the house ads. A null list counts as
    // exhausted too.
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->count()) return kHouseAds;
    const auto* number = list->at<engine::Integer>(static_cast<std::size_t>(index));
    return number ? number->value() : kNoNetwork;
}

// --- Lists -------------------------------------------------------------------------------

void PelkoAdServiceX::PAS_Initialize() {
    placementPriorities = engine::Dictionary::create();
    placementIndices = engine::Dictionary::create();
    // The scratch list still points at a list of the replaced dictionaries; readPlacement sets it
    // again at the next step.
    currentList.reset();
    showAds = true;
    for (const DefaultPlacement& entry : kDefaultPlacements) {
        if (entry.hasList) {
            placementPriorities->setObject(integerList(entry.networks), entry.placement);
        }
        // Written for "game_mid" as well, though it has no list; readPlacement gives up on the
        // missing list before it reads the index.
        placementIndices->setObject(engine::Integer::create(0), entry.placement);
    }
    bannerPriorities = integerList(kDefaultBannerNetworks);
    bannerIndex = 0;
}

// Null falls back to the built-in lists and so also turns ads on. With a dictionary, showAds is
// left as it was, so an earlier setShowAds(false) stays in force. A missing tag gives its
// placement an empty list, which the dispatch treats as exhausted.
void PelkoAdServiceX::PAS_Initialize(engine::Dictionary* placements) {
    if (!placements) {
        PAS_Initialize();
        return;
    }
    const TaggedEntries launch = splitByType(placements, kTagLaunch, "At_Launch %s");
    const TaggedEntries end = splitByType(placements, kTagEnd, "AT_End %s");
    const TaggedEntries mid = splitByType(placements, kTagMid, "At_Mid %s");

    placementPriorities = engine::Dictionary::create();
    placementIndices = engine::Dictionary::create();
    currentList.reset();

    engine::log("priority List Array Interstitals Start");
    // The launch entries are sorted in place, then turned into network numbers. HEYZAP with
    // priority 2 and CHARTBOOST with priority 1 give the list 6, 5, so the lowest priority value
    // is asked first.
    placementPriorities->setObject(networksOf(bubble_sort(launch.interstitials.get()),
                                              "priority List Array Interstitals Start %s"),
                                   "game_start");
    // A new list starts at its first network again, whatever had failed under the previous one.
    placementIndices->setObject(engine::Integer::create(0), "game_start");

    // The mid placement keeps the server's order on purpose: it is not re-sorted.
    placementPriorities->setObject(networksOf(mid.interstitials.get(), nullptr), "game_mid");
    placementIndices->setObject(engine::Integer::create(0), "game_mid");

    engine::log("priority List Array Interstitals End");
    placementPriorities->setObject(
        networksOf(bubble_sort(end.interstitials.get()), "priority List Array Interstitals End %s"),
        "game_end");
    placementIndices->setObject(engine::Integer::create(0), "game_end");

    engine::log("priority List Array Banner");
    // Banners come from the launch tag alone; banner entries under the mid and end tags do not
    // reach this list.
    bannerPriorities = networksOf(bubble_sort(launch.banners.get()), "%s");
    bannerIndex = 0;
}

// The lists have to be in place first, since the three requests read them at once. While showAds
// is off the requests return without doing anything. In super cross-promo mode both interstitial
// requests go to "game_end".
void PelkoAdServiceX::configureDictionary(engine::Dictionary* placements) {
    PAS_Initialize(placements);
    PAS_InitBanner();
    PAS_InitInterstitial("game_start");
    PAS_InitInterstitial("game_end");
}

// --- Host queries and reports ------------------------------------------------------------

bool PelkoAdServiceX::PAS_checkNetworkAvailability() {
    // Asked of the host on each call, with nothing cached. The test is for equality, so another
    // non-zero status still counts as no network.
    return Host::current().networkStatus() == PelkoReachabilityX::kNetworkPresent;
}

bool PelkoAdServiceX::PAS_isApplicationInstalled(const std::string& packageName) {
    return Host::current().isApplicationInstalled(packageName);
}

// Connected and failed both lead to the same CrossPromoX call, which is not told the outcome.
// Suspended is only logged, and other codes are ignored.
void PelkoAdServiceX::PAS_signInStatus(int status) {
    switch (status) {
        case kSignInConnected:
            engine::log("GPS>> status connected");
            CrossPromoX::sharedCrossPromoX()->CPX_onSignedInResponse();
            break;
        case kSignInFailed:
            engine::log("GPS>> status failed");
            CrossPromoX::sharedCrossPromoX()->CPX_onSignedInResponse();
            break;
        case kSignInSuspended:
            engine::log("GPS>> status suspended");
            break;
        default:
            break;
    }
}

// Any non-zero flag counts as installed. The answer is only logged; no state of the service
// changes.
void PelkoAdServiceX::PAS_checkApplicationInstalled(int installedFlag) {
    engine::log(installedFlag != 0 ? "isAppInstalled TRUE!" : "isAppInstalled FALSE!");
    engine::log("isAppInstalled called!");
}

void PelkoAdServiceX::PAS_showNativeMessageBox(const char* title, const char* message) {
    if (!title || !message) return;
    // The engine takes the message first and the title second, the reverse of this method's own
    // parameters.
    engine::showMessageBox(message, title);
}

void PelkoAdServiceX::PAS_RewardUser() {
    engine::log("Reward Called!");
    engine::showMessageBox(kRewardMessage, kRewardTitle);
}
