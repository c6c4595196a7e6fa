// The ad mediation table: placement and banner lists built from answers and defaults, and
// every request, show and failure report with its analytics event, its log line and the
// Java call each adapter makes, checked as they cross into the recording host.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/NetworkAdObj.h"
#include "ads_AdServiceFixture.h"
#include "app/GameManager.h"
#include "config/PelkoGRPServer.h"

namespace {

using adstest::ads;
using adstest::bannerLine;
using adstest::chartboost;
using adstest::chartboostRequest;
using adstest::event;
using adstest::interstitialLine;
using adstest::kNone;
using adstest::kText;
using adstest::kTextAndLong;
using jvmhost::RecordedCall;
using Service = PelkoAdServiceX;

// --- Building inputs and reading the state ----------------------------------------------

struct Entry {
    // May be null, as may the type below. A null name still yields an entry, for network 0, while
    // a null type drops the entry.
    const char* name;
    // Lower numbers come first where the list is sorted; game_mid's list is not.
    int priority;
    const char* type;
};
struct Tag {
    const char* tag;
    std::vector<Entry> entries;
};

// A placement dictionary as the configuration service delivers it.
engine::Dictionary* answer(const std::vector<Tag>& tags) {
    // Ids count up from 0 within each tag, in the order written. A tag without entries still puts
    // an empty array into the dictionary, so a case can tell an empty tag from one that is absent.
    engine::Dictionary* placements = engine::Dictionary::create();
    for (const Tag& tag : tags) {
        engine::Array* list = engine::Array::create();
        int id = 0;
        for (const Entry& entry : tag.entries) {
            list->addObject(networkAdObj(entry.name, id++, entry.priority, entry.type));
        }
        placements->setObject(list, tag.tag);
    }
    return placements;
}

engine::Array* numbers(const std::vector<int>& networks) {
    engine::Array* list = engine::Array::create();
    for (int network : networks) list->addObject(engine::Integer::create(network));
    return list;
}

// Writes straight into the service's state, so nothing is requested, logged or sent. List and
// index are set together, because an index left from an earlier list could already be past the end
// of the new one. Networks 0, 3 and 12 to 17 get into a list this way too, without going through a
// server name.
void setPlacement(const char* placement, const std::vector<int>& networks) {
    Service& service = *Service::sharedPelkoAdServiceX();
    service.placementPriorities->setObject(numbers(networks), placement);
    service.placementIndices->setObject(engine::Integer::create(0), placement);
}

// The banner has one list and a plain integer as its index, where the placements keep theirs in
// dictionaries keyed by name.
void setBanner(const std::vector<int>& networks) {
    Service& service = *Service::sharedPelkoAdServiceX();
    service.bannerPriorities = numbers(networks);
    service.bannerIndex = 0;
}

// Keeps a missing list apart from an empty one, since the service treats them differently: null
// gives "-", no entries give "[]", and 8 then 2 give "[8 2]". The objects are cast unchecked, so
// the array must hold Integers only.
std::string listText(const engine::Array* list) {
    if (!list) return "-";
    std::string text = "[";
    for (engine::Ref* object : *list) {
        // The text starts as the opening bracket alone, so a length above 1 means that a number
        // has already been written.
        if (text.size() > 1) text += " ";
        text += std::to_string(static_cast<engine::Integer*>(object)->value());
    }
    return text + "]";
}

// "game_start [5 6] @0 | … | banner [8] @0 | ads on": every list with its index.
std::string snapshot() {
    const Service& service = *Service::sharedPelkoAdServiceX();
    std::string text;
    for (const char* placement : {"game_start", "game_mid", "game_end", "game_incentive"}) {
        // A placement may lack its list, its index or both. After an answer game_incentive reads
        // "- @-", whereas the defaults give game_mid an index without a list, "- @0".
        const auto* index = service.placementIndices->objectForKey<engine::Integer>(placement);
        text += std::string(placement) + " " +
                listText(service.placementPriorities->objectForKey<engine::Array>(placement)) +
                " @" + (index ? std::to_string(index->value()) : "-") + " | ";
    }
    text += "banner " + listText(service.bannerPriorities.get()) + " @" +
            std::to_string(service.bannerIndex);
    return text + (service.showAds ? " | ads on" : " | ads off");
}

// The state that the runner sets up before each case: Heyzap (5) then Chartboost (6) for
// game_start, Chartboost for game_end, Heyzap for game_incentive and AdMob (8) as the banner.
// Cases that expect no change compare with it.
const std::string kDefaults =
    "game_start [5 6] @0 | game_mid - @0 | game_end [6] @0 | game_incentive [5] @0 | "
    "banner [8] @0 | ads on";

// Super cross-promo mode as a configuration answer sets it; `held`: the game manager has
// started the configuration request and holds the facade.
void setSuperCrossPromo(bool on, bool held) {
    // The mode takes effect only when both halves are in place: the flag on the configuration
    // service, and the facade in the game manager. Setting them apart lets a case turn the flag on
    // while the manager holds nothing. Both objects are shared, so a setting lasts until it is set
    // again.
    PelkoGRPServer::instance()->service()->setSuperCrossPromoMode(on);
    GameManager::sharedGameManager()->grpServer = held ? PelkoGRPServer::instance() : nullptr;
}

bool houseBannerShown() {
    return PelkoHouseAdsX::sharedPelkoHouseAdsX()->bannerMenu.get() != nullptr;
}
bool houseInterstitialShown() {
    return PelkoHouseAdsX::sharedPelkoHouseAdsX()->interstitialMenu.get() != nullptr;
}

// --- The table ----------------------------------------------------------------------------

struct MediationCase {
    std::string name;
    // May be left null when the built-in lists are all the case needs; the runner tests for that.
    std::function<void(Service&)> arrange;  // after the built-in lists; not recorded
    // Must be set: the runner calls it without a test, and calling an empty std::function throws.
    std::function<void(Service&)> act;
    std::vector<RecordedCall> calls;  // what reaches the host, in order
    std::vector<std::string> log;     // the service's own lines, in order
    // Left empty where the case is about the calls or where snapshot() would add nothing.
    std::string state;                // snapshot() afterwards; empty: not checked
    // An extra condition on what calls and log can't show, such as a house ad on screen. The
    // default lets a case leave it out. It is asked after act, before the next case hides the
    // house ads.
    std::function<bool()> holds = [] { return true; };
};

// Needed because chartboostRequest gives a list of calls, which can't be written inline among
// single ones. The parts are strung together in the order given, and that order is part of what is
// checked.
std::vector<RecordedCall> join(std::vector<std::vector<RecordedCall>> parts) {
    std::vector<RecordedCall> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const char* kRequested = "Ad_Requested";
const char* kServed = "Ad_Served";
const char* kFailed = "Ad_Failed";
// The category follows the placement: game_start, game_incentive and the banner count as this one,
// game_end as the other.
const char* kMoney = "Monetization";
const char* kCross = "CrossPromotion";

void listCases(std::vector<MediationCase>& cases) {
    // Throughout this group PAS_Initialize with an answer only rebuilds the lists: no event, call
    // or log line is expected. Requests come in only with configureDictionary, in the last two
    // cases.
    cases.push_back(
        {"launch interstitials are sorted by priority",
         nullptr,
         [](Service& s) {
             // AdMob (8) has priority 2 and Heyzap (5) priority 1, so the answer's order is turned
             // round to [5 8]. The answer also replaces the other lists: placements without a tag
             // become empty, and game_incentive loses both list and index.
             s.PAS_Initialize(answer(
                 {{"at_launch", {{"ADMOB", 2, "Interstitial"}, {"HEYZAP", 1, "Interstitial"}}}}));
         },
         {},
         {},
         "game_start [5 8] @0 | game_mid [] @0 | game_end [] @0 | game_incentive - @- | "
         "banner [] @0 | ads on"});
    cases.push_back({"equal priorities keep the answer's order; a lower one goes first",
                     nullptr,
                     [](Service& s) {
                         // Vungle (9) has priority 0 and goes first; Chartboost (6) and AdColony
                         // (7) tie at 1 and stay as they came, giving [9 6 7]. A sort that is not
                         // stable could swap the two.
                         s.PAS_Initialize(answer({{"at_end",
                                                   {{"CHARTBOOST", 1, "Interstitial"},
                                                    {"ADCOLONY", 1, "Interstitial"},
                                                    {"VUNGLE", 0, "Interstitial"}}}}));
                     },
                     {},
                     {},
                     "game_start [] @0 | game_mid [] @0 | game_end [9 6 7] @0 | "
                     "game_incentive - @- | banner [] @0 | ads on"});
    cases.push_back(
        {"mid interstitials keep the answer's order unsorted",
         nullptr,
         [](Service& s) {
             // Priorities 3 and 1 would turn into [5 8] if game_mid were sorted as the other two
             // are; the expected list stays [8 5].
             s.PAS_Initialize(answer(
                 {{"at_mid", {{"ADMOB", 3, "Interstitial"}, {"HEYZAP", 1, "Interstitial"}}}}));
         },
         {},
         {},
         "game_start [] @0 | game_mid [8 5] @0 | game_end [] @0 | game_incentive - @- | "
         "banner [] @0 | ads on"});
    cases.push_back({"lower-case, unknown and missing names give network 0",
                     nullptr,
                     [](Service& s) {
                         // Names are matched exactly, case included, and one that fails to match
                         // keeps its place in the list as 0. So "admob", "FACEBOOK" and null give
                         // three zeros, then "iADS" gives 1 and "AIRPUSH" 11.
                         s.PAS_Initialize(answer({{"at_launch",
                                                   {{"admob", 1, "Interstitial"},
                                                    {"FACEBOOK", 2, "Interstitial"},
                                                    {nullptr, 3, "Interstitial"},
                                                    {"iADS", 4, "Interstitial"},
                                                    {"AIRPUSH", 5, "Interstitial"}}}}));
                     },
                     {},
                     {},
                     "game_start [0 0 0 1 11] @0 | game_mid [] @0 | game_end [] @0 | "
                     "game_incentive - @- | banner [] @0 | ads on"});
    cases.push_back({"other ad types are dropped, videos and late banners unused",
                     nullptr,
                     [](Service& s) {
                         // The type is matched exactly as well: "interstitial" in lower case loses
                         // InMobi its place in spite of priority 0, and the entry with a null type
                         // goes too. Of the two launch banners AdMob has priority 1 and Leadbolt
                         // 2, hence [8 2]. The banner under at_end does not join that list.
                         s.PAS_Initialize(answer({{"at_launch",
                                                   {{"INMOBI", 0, "interstitial"},
                                                    {"LEADBOLT", 2, "Banner"},
                                                    {"VUNGLE", 1, "Video"},
                                                    {"ADMOB", 1, "Banner"},
                                                    {"HEYZAP", 2, "Interstitial"},
                                                    {"CHARTBOOST", 1, nullptr}}},
                                                  {"at_end", {{"ADMOB", 1, "Banner"}}}}));
                     },
                     {},
                     {},
                     "game_start [5] @0 | game_mid [] @0 | game_end [] @0 | "
                     "game_incentive - @- | banner [8 2] @0 | ads on"});
    // The switch is turned off first, since it is on by default and an answer that turned it on
    // would otherwise go unseen.
    cases.push_back({"an answer leaves the master switch as it was",
                     [](Service& s) { s.setShowAds(false); },
                     [](Service& s) {
                         s.PAS_Initialize(answer({{"at_mid", {}}}));
                     },
                     {},
                     {},
                     "game_start [] @0 | game_mid [] @0 | game_end [] @0 | "
                     "game_incentive - @- | banner [] @0 | ads off"});
    cases.push_back(
        {"configuring with null restores the defaults and requests banner and interstitials",
         [](Service& s) {
             s.PAS_Initialize(answer({{"at_launch", {{"ADMOB", 1, "Interstitial"}}}}));
             // Far past the end of the one-entry default list; unless it is reset, the request
             // would go to the house banner instead of AdMob.
             s.bannerIndex = 3;
         },
         [](Service& s) { s.configureDictionary(nullptr); },
         join({{event(kMoney, kRequested, "Banner_Requested_AdMob"),
                ads("adMobInitializeBanner", kText, {BuildSettings::kAdMobBannerAdUnit}),
                event(kMoney, kRequested, "Interstitial_Requested_Heyzap"),
                ads("initHZInterstitial", "(Ljava/lang/String;I)V", {"main_menu", "100000005"}),
                event(kCross, kRequested, "Interstitial_Requested_Chartboost")},
               chartboostRequest("cb_end_loop")}),
         {bannerLine("Init", "AdMob"), interstitialLine("Init", "Heyzap", "game_start"),
          interstitialLine("Init", "Chartboost", "game_end")},
         kDefaults});
    cases.push_back(
        {"configuring with an answer resets every index and requests from the new lists",
         [](Service& s) { s.PAS_InterstitialFailedToLoad(5, "game_start"); },
         [](Service& s) {
             s.configureDictionary(answer(
                 {{"at_launch", {{"CHARTBOOST", 1, "Interstitial"}, {"LEADBOLT", 1, "Banner"}}},
                  {"at_end", {{"VUNGLE", 1, "Interstitial"}}}}));
         },
         join({{event(kMoney, kRequested, "Banner_Requested_Leadbolt"),
                ads("startLeadBoltServices", kText, {BuildSettings::kLeadboltBannerSectionId}),
                event(kMoney, kRequested, "Interstitial_Requested_Chartboost")},
               chartboostRequest("cb_rev_loop"),
               {event(kCross, kRequested, "Interstitial_Requested_Vungle"),
                ads("initializeVungle", kText, {BuildSettings::kVungleAppId})}}),
         {bannerLine("Init", "Leadbolt"), interstitialLine("Init", "Chartboost", "game_start"),
          interstitialLine("Init", "Vungle", "game_end")},
         "game_start [6] @0 | game_mid [] @0 | game_end [9] @0 | game_incentive - @- | "
         "banner [2] @0 | ads on"});
}

void interstitialCases(std::vector<MediationCase>& cases) {
    // Showing does not wait for a request or a load report: the served event goes out first, then
    // the call to the network.
    cases.push_back({"show game_start: served event and the Heyzap interstitial",
                     nullptr,
                     [](Service& s) { s.PAS_ShowInterstitial("game_start"); },
                     {event(kMoney, kServed, "Interstitial_Served_Heyzap"),
                      ads("showHZInterstitial", kText, {"main_menu"})},
                     {interstitialLine("Show", "Heyzap", "game_start")},
                     kDefaults});
    // Heyzap is the network at index 0, so the report counts: the failed event is sent, the index
    // moves to 1 and Chartboost, now current, is requested at once.
    cases.push_back({"a failure of the current network requests the next one",
                     nullptr,
                     [](Service& s) { s.PAS_InterstitialFailedToLoad(5, "game_start"); },
                     join({{event(kMoney, kFailed, "Interstitial_Failed_Heyzap"),
                            event(kMoney, kRequested, "Interstitial_Requested_Chartboost")},
                           chartboostRequest("cb_rev_loop")}),
                     {interstitialLine("Failed to Load", "Heyzap", "game_start"),
                      interstitialLine("Init", "Chartboost", "game_start")},
                     "game_start [5 6] @1 | game_mid - @0 | game_end [6] @0 | "
                     "game_incentive [5] @0 | banner [8] @0 | ads on"});
    // After the first report the current network is Chartboost (6), so a second one naming 5 no
    // longer matches and leaves just its log line. If it counted, one network reporting twice
    // would cost Chartboost its turn.
    cases.push_back({"the same failure reported again is stale and ignored",
                     [](Service& s) { s.PAS_InterstitialFailedToLoad(5, "game_start"); },
                     [](Service& s) { s.PAS_InterstitialFailedToLoad(5, "game_start"); },
                     {},
                     {interstitialLine("Failed to Load", "Heyzap", "game_start")},
                     "game_start [5 6] @1 | game_mid - @0 | game_end [6] @0 | "
                     "game_incentive [5] @0 | banner [8] @0 | ads on"});
    // Chartboost is in the list but its turn has not come; the report must match the network at
    // the index, not merely one of the list.
    cases.push_back({"a failure of a network that is not current is ignored",
                     nullptr,
                     [](Service& s) { s.PAS_InterstitialFailedToLoad(6, "game_start"); },
                     {},
                     {interstitialLine("Failed to Load", "Chartboost", "game_start")},
                     kDefaults});
    cases.push_back({"an exhausted game_end requests House Ads and shows the house interstitial",
                     nullptr,
                     [](Service& s) {
                         // The list [6] has one entry, so the index moves to 1, the list's length,
                         // which stands for House Ads. Events then carry the name "House Ads"
                         // while the log lines say "PelkoHouseAd".
                         s.PAS_InterstitialFailedToLoad(6, "game_end");
                         s.PAS_ShowInterstitial("game_end");
                     },
                     {event(kCross, kFailed, "Interstitial_Failed_Chartboost"),
                      event(kCross, kRequested, "Interstitial_Requested_House Ads"),
                      event(kCross, kServed, "Interstitial_Served_House Ads")},
                     {interstitialLine("Failed to Load", "Chartboost", "game_end"),
                      interstitialLine("Init", "PelkoHouseAd", "game_end"),
                      interstitialLine("Show", "PelkoHouseAd", "game_end")},
                     "game_start [5 6] @0 | game_mid - @0 | game_end [6] @1 | "
                     "game_incentive [5] @0 | banner [8] @0 | ads on",
                     houseInterstitialShown});
    // Right after a child pressed play, a full-screen ad of our own would interrupt the game.
    cases.push_back({"an exhausted game_start requests House Ads but shows no interstitial",
                     [](Service& s) { s.PAS_InterstitialFailedToLoad(5, "game_start"); },
                     [](Service& s) {
                         // The index goes from 1 to 2, the length of [5 6]. The House Ads request
                         // is still made and logged, but the show leaves neither a served event
                         // nor a line.
                         s.PAS_InterstitialFailedToLoad(6, "game_start");
                         s.PAS_ShowInterstitial("game_start");
                     },
                     {event(kMoney, kFailed, "Interstitial_Failed_Chartboost"),
                      event(kMoney, kRequested, "Interstitial_Requested_House Ads")},
                     {interstitialLine("Failed to Load", "Chartboost", "game_start"),
                      interstitialLine("Init", "PelkoHouseAd", "game_start")},
                     "game_start [5 6] @2 | game_mid - @0 | game_end [6] @0 | "
                     "game_incentive [5] @0 | banner [8] @0 | ads on",
                     [] { return !houseInterstitialShown(); }});
    cases.push_back({"an exhausted placement ignores any further failure report",
                     [](Service&) { setPlacement("game_end", {}); },
                     [](Service& s) { s.PAS_InterstitialFailedToLoad(-1, "game_end"); },
                     {},
                     {interstitialLine("Failed to Load", "House Ads", "game_end")},
                     ""});
    cases.push_back({"show game_end: cross-promotion category and location cb_end_loop",
                     nullptr,
                     [](Service& s) { s.PAS_ShowInterstitial("game_end"); },
                     {event(kCross, kServed, "Interstitial_Served_Chartboost"),
                      chartboost("showInterstitial", kText, {"cb_end_loop"})},
                     {interstitialLine("Show", "Chartboost", "game_end")},
                     kDefaults});
    cases.push_back({"game_mid has no built-in list: nothing at all",
                     nullptr,
                     [](Service& s) {
                         // A missing list is not an exhausted one: an empty list would turn to
                         // House Ads, while here neither the request nor the show does anything.
                         // The failure report is logged before the list is looked at, so its line
                         // appears all the same.
                         s.PAS_InitInterstitial("game_mid");
                         s.PAS_ShowInterstitial("game_mid");
                         s.PAS_InterstitialFailedToLoad(5, "game_mid");
                     },
                     {},
                     {interstitialLine("Failed to Load", "Heyzap", "game_mid")},
                     kDefaults});
    cases.push_back({"an unknown placement changes nothing",
                     nullptr,
                     [](Service& s) {
                         s.PAS_ShowInterstitial("bonus_level");
                         s.PAS_InterstitialFailedToLoad(5, "bonus_level");
                     },
                     {},
                     {interstitialLine("Failed to Load", "Heyzap", "bonus_level")},
                     kDefaults});
    cases.push_back(
        {"game_incentive uses the Heyzap incentive ad",
         nullptr,
         [](Service& s) {
             // The same network is reached through other Java methods for this placement, and they
             // take no arguments, so no location is passed along.
             s.PAS_InitInterstitial("game_incentive");
             s.PAS_ShowInterstitial("game_incentive");
         },
         {event(kMoney, kRequested, "Interstitial_Requested_Heyzap"),
          ads("initHZIncentivizedAd", kNone), event(kMoney, kServed, "Interstitial_Served_Heyzap"),
          ads("showHZIncentivizedAd", kNone)},
         {interstitialLine("Init", "Heyzap", "game_incentive"),
          interstitialLine("Show", "Heyzap", "game_incentive")},
         kDefaults});
    cases.push_back({"Vungle plays its incentivised video for game_incentive",
                     [](Service&) { setPlacement("game_incentive", {9}); },
                     [](Service& s) { s.PAS_ShowInterstitial("game_incentive"); },
                     {event(kMoney, kServed, "Interstitial_Served_Vungle"),
                      ads("playIncentivizedVungleAd", kNone)},
                     {interstitialLine("Show", "Vungle", "game_incentive")},
                     ""});
    cases.push_back({"Chartboost caches cb_end_loop for game_incentive",
                     [](Service&) { setPlacement("game_incentive", {6}); },
                     [](Service& s) { s.PAS_InitInterstitial("game_incentive"); },
                     join({{event(kMoney, kRequested, "Interstitial_Requested_Chartboost")},
                           chartboostRequest("cb_end_loop")}),
                     {interstitialLine("Init", "Chartboost", "game_incentive")},
                     ""});
    // The switch stops even the log line that an ignored failure report leaves otherwise. Both
    // failure reports name the current network, so with ads on they would move the indices; @0 in
    // both places shows that they did not.
    cases.push_back({"with ads off nothing is requested, shown or advanced",
                     [](Service& s) { s.setShowAds(false); },
                     [](Service& s) {
                         s.PAS_InitInterstitial("game_start");
                         s.PAS_ShowInterstitial("game_start");
                         s.PAS_InterstitialFailedToLoad(5, "game_start");
                         s.PAS_InitBanner();
                         s.PAS_ShowBanner();
                         s.PAS_BannerFailedToLoad(8);
                         s.PAS_BannerLoaded(8);
                     },
                     {},
                     {},
                     "game_start [5 6] @0 | game_mid - @0 | game_end [6] @0 | "
                     "game_incentive [5] @0 | banner [8] @0 | ads off"});
}

void superCrossPromoCases(std::vector<MediationCase>& cases) {
    // The swap happens before anything else is worked out, so category, location and log line are
    // all those of game_end, although the caller asked for game_start.
    cases.push_back({"super cross-promo mode shows game_start from game_end's list",
                     [](Service&) { setSuperCrossPromo(true, true); },
                     [](Service& s) { s.PAS_ShowInterstitial("game_start"); },
                     {event(kCross, kServed, "Interstitial_Served_Chartboost"),
                      chartboost("showInterstitial", kText, {"cb_end_loop"})},
                     {interstitialLine("Show", "Chartboost", "game_end")},
                     kDefaults});
    cases.push_back(
        {"super cross-promo mode takes a failure for the placement reported",
         [](Service&) { setSuperCrossPromo(true, true); },
         [](Service& s) { s.PAS_InterstitialFailedToLoad(5, "game_start"); },
         join({{event(kMoney, kFailed, "Interstitial_Failed_Heyzap"),
                event(kCross, kRequested, "Interstitial_Requested_Chartboost")},
               chartboostRequest("cb_end_loop")}),
         {interstitialLine("Failed to Load", "Heyzap", "game_start"),
          interstitialLine("Init", "Chartboost", "game_end")},
         "game_start [5 6] @1 | game_mid - @0 | game_end [6] @0 | game_incentive [5] @0 | "
         "banner [8] @0 | ads on"});
    cases.push_back({"super cross-promo mode fills no game_start with the house interstitial",
                     [](Service& s) {
                         setSuperCrossPromo(true, true);
                         // Exhausts game_end's list, the one that the swapped show will use. An
                         // ordinary show of game_end would then put up the house interstitial;
                         // asked for as game_start it must not, and no served event is sent.
                         s.PAS_InterstitialFailedToLoad(6, "game_end");
                     },
                     [](Service& s) { s.PAS_ShowInterstitial("game_start"); },
                     {},
                     {},
                     "",
                     [] { return !houseInterstitialShown(); }});
    cases.push_back({"the mode is not read before the game manager holds the facade",
                     [](Service&) { setSuperCrossPromo(true, false); },
                     [](Service& s) { s.PAS_ShowInterstitial("game_start"); },
                     {event(kMoney, kServed, "Interstitial_Served_Heyzap"),
                      ads("showHZInterstitial", kText, {"main_menu"})},
                     {interstitialLine("Show", "Heyzap", "game_start")},
                     kDefaults});
}

// Every network's request and show as the dispatch routes them, with lists built in code.
struct NetworkRoute {
    int network;
    // The name used in analytics events. It can differ from the log word: PlayHaven (3) and Flurry
    // (13) are logged by name but have no name in the catalogue.
    const char* displayName;
    const char* word;  // null: the network writes no log line
    std::vector<RecordedCall> requestCalls;
    // Needed because MobileCore (16) logs its show but not its request.
    bool logsRequest;
    std::vector<RecordedCall> showCalls;
};

void perNetworkCases(std::vector<MediationCase>& cases) {
    // Heyzap (5) and Chartboost (6) are left out, as the cases above cover them. An empty call
    // list means that the network gets its events, and possibly log lines, but no Java call.
    const std::vector<NetworkRoute> routes = {
        {0, "No Ad Network found", nullptr, {}, false, {}},
        {1, "iAds", nullptr, {}, false, {}},
        {2, "Leadbolt", nullptr, {}, false, {}},
        {3,
         "No Ad Network found",
         "PlayHaven",
         {ads("initializePHInterstial", kText, {"main_menu"})},
         true,
         {}},
        {4,
         "InMobi",
         "InMobi",
         {ads("IM_InitInterstitial", kTextAndLong,
              {BuildSettings::kInMobiPropertyId, "100000001"})},
         true,
         {}},
        {7,
         "AdColony",
         "AdColony",
         {ads("adcolonyInitialize", kText, {BuildSettings::kAdColonyAppId})},
         true,
         {}},
        {8, "AdMob", "AdMob", {}, true, {ads("adMobPresentInterstaial", kNone)}},
        {9,
         "Vungle",
         "Vungle",
         {ads("initializeVungle", kText, {BuildSettings::kVungleAppId})},
         true,
         {ads("playVungleAd", kNone)}},
        {10, "MobiGirl", "MobiGirl", {}, true, {}},
        {11, "Airpush", "Airpush", {ads("startAirPushSmartAds", kNone)}, true, {}},
        {12, "AppLovin", "AppLovin", {}, true, {}},
        {13,
         "No Ad Network found",
         "Flurry",
         {ads("flurryAdsInitializeAds", kNone),
          ads("flurryAdsFetchAdsForSpace", kText, {"VIDEO_AD_SPACE"})},
         true,
         {ads("flurryAdsDisplayAdsForSpace", kText, {"VIDEO_AD_SPACE"})}},
        {14,
         "StartApp",
         "StartApp",
         {ads("initStartAppInterstitial", kNone)},
         true,
         {ads("showStartAppInterstitial", kNone)}},
        {15,
         "AppNext",
         "AppNext",
         {ads("initAppNextInterstitial", kNone)},
         true,
         {ads("showAppNextInterstitial", kNone)}},
        {16, "MobileCore", "MobileCore", {}, false, {ads("showMobileCoreInterstitial", kNone)}},
        {17,
         "NativeX",
         "NativeX",
         {ads("fetchNativeXAd", kText, {"main_menu"})},
         true,
         {ads("showNativeXAd", kText, {"main_menu"})}},
    };
    for (const NetworkRoute& route : routes) {
        MediationCase c;
        c.name = "network " + std::to_string(route.network) + " requested and shown";
        // Copied for the lambda to capture by value: the cases run after this function has
        // returned, when the table and the loop's reference into it are gone.
        const int network = route.network;
        c.arrange = [network](Service&) { setPlacement("game_start", {network}); };
        c.act = [](Service& s) {
            s.PAS_InitInterstitial("game_start");
            s.PAS_ShowInterstitial("game_start");
        };
        // Both events are expected for each network, even for number 0 and for those that make no
        // call, and each stands before the network's own calls.
        c.calls.push_back(
            event(kMoney, kRequested, std::string("Interstitial_Requested_") + route.displayName));
        c.calls.insert(c.calls.end(), route.requestCalls.begin(), route.requestCalls.end());
        c.calls.push_back(
            event(kMoney, kServed, std::string("Interstitial_Served_") + route.displayName));
        c.calls.insert(c.calls.end(), route.showCalls.begin(), route.showCalls.end());
        // Two conditions, because a network may have no log word at all or may log only its show.
        if (route.word && route.logsRequest) {
            c.log.push_back(interstitialLine("Init", route.word, "game_start"));
        }
        if (route.word) c.log.push_back(interstitialLine("Show", route.word, "game_start"));
        cases.push_back(c);
    }
}

void bannerCases(std::vector<MediationCase>& cases) {
    const RecordedCall leadboltStart =
        ads("startLeadBoltServices", kText, {BuildSettings::kLeadboltBannerSectionId});
    const RecordedCall admobBanner =
        ads("adMobInitializeBanner", kText, {BuildSettings::kAdMobBannerAdUnit});
    // The banner cases leave the placement lists alone, so just the banner's part of the defaults
    // varies: "[8 2]" and 1 give "banner [8 2] @1".
    const auto bannerState = [](const char* list, int index) {
        return std::string(
                   "game_start [5 6] @0 | game_mid - @0 | game_end [6] @0 | "
                   "game_incentive [5] @0 | banner ") +
               list + " @" + std::to_string(index) + " | ads on";
    };
    cases.push_back({"a failure naming any network moves the banner on and starts Leadbolt",
                     [](Service&) {
                         setBanner({8, 2});
                     },
                     [](Service& s) { s.PAS_BannerFailedToLoad(5); },
                     {leadboltStart},
                     {bannerLine("Failed to Load", "Heyzap"), bannerLine("Show", "Leadbolt")},
                     bannerState("[8 2]", 1)});
    cases.push_back({"the last banner network failing puts up the house banner",
                     [](Service& s) {
                         setBanner({8, 2});
                         s.PAS_BannerFailedToLoad(8);
                     },
                     [](Service& s) { s.PAS_BannerFailedToLoad(2); },
                     {},
                     {bannerLine("Failed to Load", "Leadbolt"), bannerLine("Show", "House Ads")},
                     bannerState("[8 2]", 2),
                     houseBannerShown});
    cases.push_back({"a failure report on the house banner changes nothing",
                     [](Service& s) {
                         setBanner({8, 2});
                         s.PAS_BannerFailedToLoad(8);
                         s.PAS_BannerFailedToLoad(2);
                     },
                     [](Service& s) { s.PAS_BannerFailedToLoad(2); },
                     {},
                     {bannerLine("Failed to Load", "Leadbolt")},
                     bannerState("[8 2]", 2)});
    cases.push_back({"an earlier network loading takes the slot back",
                     [](Service& s) {
                         setBanner({8, 2});
                         s.PAS_BannerFailedToLoad(8);
                     },
                     [](Service& s) { s.PAS_BannerLoaded(8); },
                     {ads("hideLeadBoltBannerAd", kNone), admobBanner},
                     {bannerLine("Loaded", "AdMob"), bannerLine("Hide", "Leadbolt"),
                      bannerLine("Show", "AdMob")},
                     bannerState("[8 2]", 0)});
    cases.push_back({"the current network loading changes nothing",
                     [](Service& s) {
                         setBanner({8, 2});
                         s.PAS_BannerFailedToLoad(8);
                     },
                     [](Service& s) { s.PAS_BannerLoaded(2); },
                     {},
                     {bannerLine("Loaded", "Leadbolt")},
                     bannerState("[8 2]", 1)});
    cases.push_back({"a network outside the list loading changes nothing",
                     nullptr,
                     [](Service& s) { s.PAS_BannerLoaded(4); },
                     {},
                     {bannerLine("Loaded", "InMobi")},
                     kDefaults});
    cases.push_back({"a network loading after the house banner took over replaces it",
                     [](Service& s) { s.PAS_BannerFailedToLoad(8); },
                     [](Service& s) { s.PAS_BannerLoaded(8); },
                     {admobBanner},
                     {bannerLine("Loaded", "AdMob"), bannerLine("Hide", "House Ads"),
                      bannerLine("Show", "AdMob")},
                     kDefaults,
                     [] { return !houseBannerShown(); }});
    cases.push_back({"an empty banner list requests the house banner",
                     [](Service&) { setBanner({}); },
                     [](Service& s) { s.PAS_InitBanner(); },
                     {event(kMoney, kRequested, "Banner_Requested_House Ads")},
                     {bannerLine("Init", "House Ads")},
                     "",
                     houseBannerShown});
    cases.push_back({"[4, 8] failing once initialises the AdMob banner",
                     [](Service&) {
                         setBanner({4, 8});
                     },
                     [](Service& s) { s.PAS_BannerFailedToLoad(4); },
                     {admobBanner},
                     {bannerLine("Failed to Load", "InMobi"), bannerLine("Show", "AdMob")},
                     bannerState("[4 8]", 1)});
    cases.push_back({"[8, 4] failing once only logs InMobi",
                     [](Service&) {
                         setBanner({8, 4});
                     },
                     [](Service& s) { s.PAS_BannerFailedToLoad(8); },
                     {},
                     {bannerLine("Failed to Load", "AdMob"), bannerLine("Show", "InMobi")},
                     bannerState("[8 4]", 1)});
    cases.push_back({"with ads off the banner is still hidden",
                     [](Service& s) {
                         setBanner({8, 2});
                         s.PAS_BannerFailedToLoad(8);
                         // Comes after the failure report on purpose. With ads already off that
                         // report would be ignored, AdMob would stay current, and the hide would
                         // not be Leadbolt's.
                         s.setShowAds(false);
                     },
                     [](Service& s) { s.PAS_HideBanner(); },
                     {ads("hideLeadBoltBannerAd", kNone)},
                     {bannerLine("Hide", "Leadbolt")},
                     ""});
    cases.push_back(
        {"iAd and MobiGirl banners only log, MobiGirl not even when hidden",
         [](Service&) {
             setBanner({1, 10});
         },
         [](Service& s) {
             s.PAS_InitBanner();
             s.PAS_ShowBanner();
             s.PAS_HideBanner();
             // Set by hand to reach the second network; a failure report would do it too, but
             // would add log lines of its own.
             s.bannerIndex = 1;
             s.PAS_InitBanner();
             s.PAS_ShowBanner();
             s.PAS_HideBanner();
         },
         {event(kMoney, kRequested, "Banner_Requested_iAds"),
          event(kMoney, kRequested, "Banner_Requested_MobiGirl")},
         {bannerLine("Init", "iAds"), bannerLine("Show", "iAds"), bannerLine("Hide", "iAds"),
          bannerLine("Init", "MobiGirl"), bannerLine("Show", "MobiGirl")},
         ""});
    // Chartboost is in the catalogue, so the event can name it, but it has no part in the banner
    // dispatch: init, show and hide all pass without a call or a log line.
    cases.push_back({"a listed network without a banner sends only the request event",
                     [](Service&) { setBanner({6}); },
                     [](Service& s) {
                         s.PAS_InitBanner();
                         s.PAS_ShowBanner();
                         s.PAS_HideBanner();
                     },
                     {event(kMoney, kRequested, "Banner_Requested_Chartboost")},
                     {},
                     ""});
    // The InMobi slot follows the frame height in pixels.
    const struct {
        // A float, so that a height just under a limit can be tried. The limits lie at 720, 468
        // and 320, each tested from both sides: 720 and above take the first slot, 719.9 down to
        // 468 the second, 467 down to 320 the third, and 319 gets none.
        float heightPixels;
        const char* slot;  // null: no banner fits
    } slots[] = {{768, "100000002"}, {720, "100000002"}, {719.9f, "100000003"}, {640, "100000003"},
                 {480, "100000003"}, {468, "100000003"}, {467, "100000004"},    {320, "100000004"},
                 {319, nullptr},     {240, nullptr}};
    for (const auto& slot : slots) {
        MediationCase c;
        c.name = "InMobi banner on a frame " + std::to_string(slot.heightPixels) + " px high";
        // Copied by value, as the table is local to this function and the case runs later.
        const float height = slot.heightPixels;
        c.arrange = [height](Service&) {
            setBanner({4});
            // The slot is chosen when the banner is requested, so the size has to be in place
            // before act. The runner puts back 1024 by 768 ahead of the next case.
            engine::Director::shared().setFrameSize(engine::Size(1024, height));
        };
        c.act = [](Service& s) { s.PAS_InitBanner(); };
        c.calls = {event(kMoney, kRequested, "Banner_Requested_InMobi")};
        // When no slot fits, just the call to Java falls away; the request event and the log line
        // are still expected.
        if (slot.slot) {
            c.calls.push_back(
                ads("IM_InitBanner", kTextAndLong, {BuildSettings::kInMobiPropertyId, slot.slot}));
        }
        c.log = {bannerLine("Init", "InMobi")};
        cases.push_back(c);
    }
}

std::vector<MediationCase> mediationCases() {
    std::vector<MediationCase> cases;
    listCases(cases);
    interstitialCases(cases);
    superCrossPromoCases(cases);
    perNetworkCases(cases);
    bannerCases(cases);
    return cases;
}

class MediationTest : public adstest::AdServiceTest {};

// All cases share one test and one service, so SetUp runs once and the steps at the top of the
// loop stand in for it. They must undo whatever a case can change: house ads on screen, the
// cross-promo mode, the frame size, the lists with their indices, and ads switched off. A case
// that touches further shared state needs its reset added there.
TEST_F(MediationTest, EachCaseMakesItsCallsLogsAndState) {
    for (const MediationCase& c : mediationCases()) {
        // Adds the case's name to each failure reported inside the loop; the line numbers are the
        // same for all of them.
        SCOPED_TRACE(c.name);
        hideHouseAds();
        setSuperCrossPromo(false, false);
        engine::Director::shared().setFrameSize(engine::Size(1024, 768));
        service().PAS_Initialize();
        // Runs after the defaults are back, since it builds on them, and before forget(), so that
        // its own calls and lines are not counted as the case's.
        if (c.arrange) c.arrange(service());
        forget();
        c.act(service());
        // A copy taken right after act, so that the comparison and the printed description speak
        // of the same calls.
        const std::vector<RecordedCall> calls = host().calls();
        EXPECT_EQ(calls, c.calls) << "expected:" << adstest::describeCalls(c.calls)
                                  << "\nactual:" << adstest::describeCalls(calls);
        EXPECT_EQ(serviceLog(), c.log);
        if (!c.state.empty()) {
            EXPECT_EQ(snapshot(), c.state);
        }
        EXPECT_TRUE(c.holds());
    }
    // The game manager and the configuration service outlive this test; leaving the mode on would
    // send later game_start shows to game_end's list.
    setSuperCrossPromo(false, false);
}

TEST_F(MediationTest, NetworkCatalogueNamesAndNumbers) {
    // Covers both ends of the range: -1 is House Ads, while 18 and -2 lie outside the catalogue
    // and must give the fallback text. Numbers 3 and 13 give it too, although requests for them
    // are dispatched.
    const struct {
        int network;
        const char* displayName;
    } names[] = {{-1, "House Ads"},           {0, "No Ad Network found"},  {1, "iAds"},
                 {3, "No Ad Network found"},  {13, "No Ad Network found"}, {17, "NativeX"},
                 {18, "No Ad Network found"}, {-2, "No Ad Network found"}};
    for (const auto& n : names) {
        EXPECT_STREQ(Service::getNetworkName(n.network), n.displayName) << n.network;
    }
    // The order matters: each name's number is its position plus one, so "iADS" is 1 and "AIRPUSH"
    // 11. Inserting a name in the middle would shift the numbers of all that follow. The loop
    // below runs to a literal 11, which has to match the length of this array.
    const char* serverNames[] = {"iADS",   "LEADBOLT",   "PLAYHAVEN", "INMOBI",
                                 "HEYZAP", "CHARTBOOST", "ADCOLONY",  "ADMOB",
                                 "VUNGLE", "MOBIGIRL",   "AIRPUSH"};
    for (int position = 0; position < 11; ++position) {
        EXPECT_EQ(Service::IntegerValueforString(serverNames[position]), position + 1)
            << serverNames[position];
    }
    // No near match is accepted: another case, a trailing space and an empty name all give 0. So
    // does "APPLOVIN", although network 12 carries the display name AppLovin, so an answer can't
    // put it into a list by that name.
    for (const char* other : {"APPLOVIN", "Admob", "ADMOB ", ""}) {
        EXPECT_EQ(Service::IntegerValueforString(other), 0) << '"' << other << '"';
    }
}

}  // namespace
