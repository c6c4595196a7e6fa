// Answer documents of the configuration exchange tests: the live answer the local server
// serves, the cached one and the shipped default, each recognisable in the deliveries.
// "{{SERVER}}" stands for the local server's base URL, so icon addresses reach it.
#pragma once

namespace config_test {

// Three promoted games with priorities 2, 1, 2 (sorted: Pipkin, Mossy, Bloop); at_mid's
// second network entry is the one the server's "bad-network" fault replaces.
constexpr const char* kLiveAnswer = R"({
  "crossPromoMode": true,
  "adPlacementPriorities": [
    {"adPlacementTag": "at_launch", "adPriorities": [
      {"adNetworkName": "CHARTBOOST", "adTypeTag": "Interstitial", "priority": 1},
      {"adNetworkName": "ADMOB", "adTypeTag": "Banner", "priority": 1}]},
    {"adPlacementTag": "at_mid", "adPriorities": [
      {"adNetworkName": "ADMOB", "adTypeTag": "Interstitial", "priority": 2},
      {"adNetworkName": "HEYZAP", "adTypeTag": "Interstitial", "priority": 1}]}
  ],
  "crossPromo": {"crossPromoDetails": [
    {"priority": 2, "gameImpl": {"gameImplementationName": "Mossy Farm",
      "icon": "{{SERVER}}/icons/cpx_icon_mossyfarm.png",
      "link": "market://details?id=com.pelkoapps.mossyfarm",
      "gameImplementationKey": "mossy-key", "packageName": "com.pelkoapps.mossyfarm"}},
    {"priority": 1, "gameImpl": {"gameImplementationName": "Pipkin Pets",
      "icon": "{{SERVER}}/icons/cpx_icon_pipkinpets.png",
      "link": "market://details?id=com.pelkoapps.pipkinpets",
      "gameImplementationKey": "pipkin-key", "packageName": "com.pelkoapps.pipkinpets"}},
    {"priority": 2, "gameImpl": {"gameImplementationName": "Bloop Sea",
      "icon": "{{SERVER}}/icons/cpx_icon_bloopsea.png",
      "link": "market://details?id=com.pelkoapps.bloopsea",
      "gameImplementationKey": "bloop-key", "packageName": "com.pelkoapps.bloopsea"}}
  ]}
})";
constexpr const char* kLivePlacements =
    "ads:at_launch=CHARTBOOST/Interstitial/1,ADMOB/Banner/1;"
    "at_mid=ADMOB/Interstitial/2,HEYZAP/Interstitial/1";
constexpr const char* kLivePromotions = "promo:super:Pipkin Pets/1,Mossy Farm/2,Bloop Sea/2";
constexpr const char* kLiveIcons[] = {"Bloop Sea.png", "Mossy Farm.png", "Pipkin Pets.png"};

// No "crossPromoMode", so reading it never changes the flag a live answer set; no
// at_launch, so placements the live answer stored before a fault stay visible.
constexpr const char* kCachedAnswer = R"({
  "adPlacementPriorities": [
    {"adPlacementTag": "at_mid", "adPriorities": [
      {"adNetworkName": "VUNGLE", "adTypeTag": "Video", "priority": 1}]},
    {"adPlacementTag": "at_end", "adPriorities": [
      {"adNetworkName": "ADCOLONY", "adTypeTag": "Interstitial", "priority": 1}]}
  ],
  "crossPromo": {"crossPromoDetails": [
    {"priority": 1, "gameImpl": {"gameImplementationName": "Cached Game",
      "icon": "{{SERVER}}/icons/cached.png", "link": "market://details?id=cached",
      "gameImplementationKey": "", "packageName": "com.pelkoapps.cached"}}
  ]}
})";
constexpr const char* kCachedPlacements =
    "ads:at_end=ADCOLONY/Interstitial/1;at_mid=VUNGLE/Video/1";
constexpr const char* kCachedPromotions = "promo:plain:Cached Game/1";

constexpr const char* kDefaultAnswer = R"({
  "adPlacementPriorities": [
    {"adPlacementTag": "at_launch", "adPriorities": [
      {"adNetworkName": "HEYZAP", "adTypeTag": "Interstitial", "priority": 1}]}
  ],
  "crossPromo": {"crossPromoDetails": [
    {"priority": 1, "gameImpl": {"gameImplementationName": "Default Game",
      "icon": "{{SERVER}}/icons/default.png", "link": "market://details?id=default",
      "gameImplementationKey": "", "packageName": "com.pelkoapps.default"}}
  ]}
})";
constexpr const char* kDefaultPlacements = "ads:at_launch=HEYZAP/Interstitial/1";
constexpr const char* kDefaultPromotions = "promo:plain:Default Game/1";

// A string "true" is no boolean: the flag stays as it was.
constexpr const char* kStringModeAnswer = R"({
  "crossPromoMode": "true",
  "adPlacementPriorities": [],
  "crossPromo": {"crossPromoDetails": [
    {"priority": 1, "gameImpl": {"gameImplementationName": "Only Game",
      "icon": "{{SERVER}}/icons/only.png"}}
  ]}
})";

// Names that must not become file names, around one that may.
constexpr const char* kUnsafeNamesAnswer = R"({
  "adPlacementPriorities": [],
  "crossPromo": {"crossPromoDetails": [
    {"priority": 1, "gameImpl": {"gameImplementationName": "../Escaped",
      "icon": "{{SERVER}}/icons/a.png"}},
    {"priority": 2, "gameImpl": {"gameImplementationName": "sub/Dir",
      "icon": "{{SERVER}}/icons/b.png"}},
    {"priority": 3, "gameImpl": {"gameImplementationName": "",
      "icon": "{{SERVER}}/icons/c.png"}},
    {"priority": 4, "gameImpl": {"gameImplementationName": "Tab\tName",
      "icon": "{{SERVER}}/icons/d.png"}},
    {"priority": 5, "gameImpl": {"gameImplementationName": "Safe Game",
      "icon": "{{SERVER}}/icons/e.png"}}
  ]}
})";

}  // namespace config_test
