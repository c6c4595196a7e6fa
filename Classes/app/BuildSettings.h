// Every setting compiled into the game, in one place. All values are placeholders of
// ours in the form the services expect; the real ones belong to the publisher. None of
// them (the implementation key and support address least of all) may be logged.
#pragma once

#include <array>

namespace BuildSettings {

// --- Analytics -----------------------------------------------------------------------------
inline constexpr const char* kAnalyticsTrackingId = "UA-00000000-01";  // property id, 14 chars

// --- Remote configuration ------------------------------------------------------------------
// Every HTTP request names the game and its version in its User-Agent line
// ("Plumcrest/1.0"), so the server's logs can tell builds apart.
inline constexpr const char* kGameName = "Plumcrest";
inline constexpr const char* kGameVersion = "1.0";
// Identifies this game to the configuration service: a UUID in canonical 8-4-4-4-12 form.
inline constexpr const char* kGameImplementationKey = "00000000-0000-4000-8000-00000000c0de";
// The production server, on the reserved ".invalid" domain so that a run without --server
// falls back to the cache or the built-in answer at once instead of waiting on a network.
inline constexpr const char* kProductionBaseUrl = "http://config.plumcrest.invalid:81";
inline constexpr const char* kDevelopmentBaseUrl = "http://127.0.0.1:8080";

// --- Ad networks ---------------------------------------------------------------------------
inline constexpr const char* kChartboostAppId = "000000000000000000000001";  // 24 hex
inline constexpr const char* kChartboostAppSignature =
    "0000000000000000000000000000000000000001";                                       // 40 hex
inline constexpr const char* kPlayHavenToken = "00000000000000000000000000000001";    // 32 hex
inline constexpr const char* kPlayHavenSecret = "00000000000000000000000000000002";   // 32 hex
inline constexpr const char* kInMobiPropertyId = "00000000000000000000000000000003";  // 32 hex
inline constexpr long long kInMobiInterstitialSlot = 100000001;                       // 9 digits
inline constexpr long long kInMobiBannerSlotLarge = 100000002;        // 9 digits, frames >= 720 px
inline constexpr long long kInMobiBannerSlotMedium = 100000003;       // 9 digits, 468-719 px
inline constexpr long long kInMobiBannerSlotSmall = 100000004;        // 9 digits, 320-467 px
inline constexpr long long kHeyzapPublisherNumber = 100000005;        // 9 digits
inline constexpr const char* kLeadboltBannerSectionId = "100000006";  // 9 digits
inline constexpr const char* kLeadboltPushNotificationSectionId = "100000007";  // 9 digits
inline constexpr const char* kLeadboltAppWallSectionId = "100000008";           // 9 digits
inline constexpr const char* kAdColonyAppId = "app000000000001";                // 15 chars
inline constexpr const char* kAdMobBannerAdUnit = "000000000000001";            // 15 hex
inline constexpr const char* kVungleAppId = "plumcrest0000001";                 // 16 chars

// --- Privacy overlay -----------------------------------------------------------------------
inline constexpr const char* kPrivacyPolicyUrl = "https://www.plumcrest.invalid/privacy";
// The same address as the notice shows it, without its scheme.
inline constexpr const char* kPrivacyPolicyDisplayAddress = "www.plumcrest.invalid/privacy";
inline constexpr const char* kSupportEmailAddress = "support@plumcrest.invalid";

// --- Built-in promoted games ----------------------------------------------------------------
// Shown until every icon of the server's list is on the device. The icon is a picture of
// the game's own, given as both image address and local image path; the configuration key
// of a built-in entry is empty.
struct PromotedGame {
    int priority;             // display order, lower first
    const char* name;         // display name
    const char* iconPath;     // under the resource directory
    const char* marketUrl;    // opened when the player taps the game
    const char* packageName;  // asked for whether the game is installed
};

inline constexpr std::array<PromotedGame, 10> kPromotedGames = {{
    {1, "Pipkin Pets", "CrossPromoX/cpx_icon_pipkinpets.png",
     "market://details?id=com.pelkoapps.pipkinpets", "com.pelkoapps.pipkinpets"},
    {2, "Mossy Farm", "CrossPromoX/cpx_icon_mossyfarm.png",
     "market://details?id=com.pelkoapps.mossyfarm", "com.pelkoapps.mossyfarm"},
    {3, "Bloop Sea", "CrossPromoX/cpx_icon_bloopsea.png",
     "market://details?id=com.pelkoapps.bloopsea", "com.pelkoapps.bloopsea"},
    {4, "Trundle Train", "CrossPromoX/cpx_icon_trundletrain.png",
     "market://details?id=com.pelkoapps.trundletrain", "com.pelkoapps.trundletrain"},
    {5, "Dino Dabble", "CrossPromoX/cpx_icon_dinodabble.png",
     "market://details?id=com.pelkoapps.dinodabble", "com.pelkoapps.dinodabble"},
    {6, "Ducky Suds", "CrossPromoX/cpx_icon_duckysuds.png",
     "market://details?id=com.pelkoapps.duckysuds", "com.pelkoapps.duckysuds"},
    {7, "Pizzaloo", "CrossPromoX/cpx_icon_pizzaloo.png",
     "market://details?id=com.pelkoapps.pizzaloo", "com.pelkoapps.pizzaloo"},
    {8, "Scrawly Zoo", "CrossPromoX/cpx_icon_scrawlyzoo.png",
     "market://details?id=com.pelkoapps.scrawlyzoo", "com.pelkoapps.scrawlyzoo"},
    {9, "Sundae Sprinkle", "CrossPromoX/cpx_icon_sundaesprinkle.png",
     "market://details?id=com.pelkoapps.sundaesprinkle", "com.pelkoapps.sundaesprinkle"},
    {10, "Starry Nap", "CrossPromoX/cpx_icon_starrynap.png",
     "market://details?id=com.pelkoapps.starrynap", "com.pelkoapps.starrynap"},
}};

}  // namespace BuildSettings
