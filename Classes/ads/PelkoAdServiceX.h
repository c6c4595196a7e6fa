// The ad mediation service: per placement an ordered list of ad networks (built in or from
// the configuration answer), interstitial and banner dispatch that moves to the next
// network on each failure report, one adapter per network action, and a self-test script.
// It also serves the Java host's sign-in, installed-app, message-box and reward reports.
#pragma once

#include <string>

#include "ads/FullScreenAdCap.h"
#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"

class PelkoAdServiceX {
public:
    // Network numbers; the host's callbacks use the same numbers.
    static constexpr int kHouseAds = -1;
    static constexpr int kNoNetwork = 0;
    static constexpr int kIAd = 1;
    static constexpr int kLeadbolt = 2;
    static constexpr int kPlayHaven = 3;
    static constexpr int kInMobi = 4;
    static constexpr int kHeyzap = 5;
    static constexpr int kChartboost = 6;
    static constexpr int kAdColony = 7;
    static constexpr int kAdMob = 8;
    static constexpr int kVungle = 9;
    static constexpr int kMobiGirl = 10;
    static constexpr int kAirpush = 11;
    static constexpr int kAppLovin = 12;
    static constexpr int kFlurry = 13;
    static constexpr int kStartApp = 14;
    static constexpr int kAppNext = 15;
    static constexpr int kMobileCore = 16;
    static constexpr int kNativeX = 17;

    static PelkoAdServiceX* sharedPelkoAdServiceX();

    // --- Catalogue and lists -----------------------------------------------------------
    // Display name of a network number, "No Ad Network found" for any number without one.
    static const char* getNetworkName(int network);
    // Network number of a server name ("ADMOB" → 8), exact and case-sensitive; 0 for any
    // other name, null included.
    static int IntegerValueforString(const char* name);
    // Sorts NetworkAdObj entries in place, ascending by priority; equal priorities keep
    // their order. Returns `array`.
    static engine::Array* bubble_sort(engine::Array* array);
    // Whether some engine integer of `list` equals `network`; false for a null list.
    static bool isNetworkAvailable(int network, const engine::Array* list);
    // The first index of `network` in `list`, or -1.
    static int indexOfNetworkInList(int network, const engine::Array* list);

    // The built-in lists; ads on.
    void PAS_Initialize();
    // Lists from a configuration answer: placement tags to arrays of NetworkAdObj.
    void PAS_Initialize(engine::Dictionary* placements);
    // A configuration answer (null: none usable, the built-in lists come back), then the
    // banner and both interstitials are requested.
    void configureDictionary(engine::Dictionary* placements);
    void setShowAds(bool show) { showAds = show; }

    // --- Interstitials -------------------------------------------------------------------
    void PAS_InitInterstitial(const std::string& placement);
    void PAS_ShowInterstitial(const std::string& placement);
    void PAS_InterstitialFailedToLoad(int network, const std::string& placement);

    // --- Banner --------------------------------------------------------------------------
    void PAS_InitBanner();
    void PAS_ShowBanner();
    void PAS_HideBanner();
    void PAS_BannerLoaded(int network);
    void PAS_BannerFailedToLoad(int network);

    // --- Network adapters ----------------------------------------------------------------
    void PAS_HA_ShowHouseAdInterstitial();
    void PAS_HA_HideHouseAdInterstitial();
    void PAS_HA_ShowHouseAdBanner();
    void PAS_HA_HideHouseAdBanner();
    void PAS_FR_InitInterstitial();
    void PAS_FR_ShowInterstitial();
    void PAS_iAd_Init() {}
    void PAS_LB_InitBanner();
    void PAS_LB_HideBanner();
    void PAS_LB_InitInterstitial() {}
    void PAS_LB_ShowInterstitial() {}
    void PAS_LB_StartNotificationAds();
    void PAS_LB_StartAppWallAds();
    // The slot follows the frame height in pixels; below 320 no banner is requested.
    void PAS_IM_InitBanner();
    void PAS_IM_InitInterstitial();
    void PAS_IM_ShowInterstitial() {}
    void PAS_PH_InitInterstitial();
    void PAS_PH_ShowInterstitial() {}
    void PAS_HZ_InitInterstitial();
    void PAS_HZ_ShowInterstitial();
    void PAS_HZ_InitIncentiveAd();
    void PAS_HZ_ShowIncentiveAd();
    // App id, signature and a new session; run again before every Chartboost request.
    void PAS_CB_Init();
    void PAS_CB_InitInterstitial(const std::string& placement);
    void PAS_CB_ShowInterstitial(const std::string& placement);
    // The more-apps wall of Chartboost is cached ahead of the "More Fun" button.
    void PAS_CB_InitMoreApps();
    void PAS_CB_ShowMoreApps();
    void PAS_AC_Init();
    void PAS_AC_PlayVideoAd() {}
    void PAS_AL_showInterstitial() {}
    void PAS_AN_InitInterstitial();
    void PAS_AN_ShowInterstitial();
    void PAS_NX_FetchNativeXAd(const std::string& placement);
    void PAS_NX_ShowNativeXAd(const std::string& placement);
    void PAS_MC_showStickeez();
    void PAS_MC_ShowInterstitial();
    void PAS_SA_InitInterstitial();
    void PAS_SA_ShowInterstitial();
    void PAS_AM_InitInterstitial() {}
    void PAS_AM_ShowInterstitial();
    void PAS_AM_InitBanner();
    void PAS_AM_HideBanner();
    void PAS_VG_Init();
    void PAS_VG_PlayVideoAd();
    void PAS_VG_PlayIncentiveVideoAd();
    void PAS_VG_Stop() {}
    void PAS_MG_StartInterstitial() {}
    void PAS_MG_StartBannerAds() {}
    void PAS_AP_StartAllAds();
    void PAS_AP_StartInterstitial();

    // --- Diagnostics ---------------------------------------------------------------------
    // Drives the dispatch through a fixed script of shows and failure reports, with a
    // framed header per scenario in the log. Leaves the indices where the script ends.
    void PAS_Tester();

    // --- Host queries and reports --------------------------------------------------------
    // True exactly when the host reports the network status 2.
    bool PAS_checkNetworkAvailability();
    bool PAS_isApplicationInstalled(const std::string& packageName);
    // Delivered on the main thread.
    void PAS_signInStatus(int status);
    void PAS_checkApplicationInstalled(int installedFlag);
    // Null title or message shows nothing.
    void PAS_showNativeMessageBox(const char* title, const char* message);
    void PAS_RewardUser();

    // --- State -----------------------------------------------------------------------------
    bool showAds = false;                                    // master switch; off until initialised
    engine::RefPtr<engine::Array> bannerPriorities;          // banner networks, engine integers
    engine::RefPtr<engine::Array> currentList;               // the list an interstitial step read
    engine::RefPtr<engine::Dictionary> placementPriorities;  // placement → list of networks
    engine::RefPtr<engine::Dictionary> placementIndices;     // placement → current index
    int bannerIndex = 0;                                     // current entry of the banner list
    int currentIndex = 0;                                    // the index an interstitial step read
    FullScreenAdCap fullScreenAdCap;                         // started at launch

private:
    PelkoAdServiceX() = default;

    // The network at `index` of `list`, or the house network at or past its end.
    static int entryAt(const engine::Array* list, int index);
    int currentBannerEntry() const;
    // Whether the banner entry may be dispatched: a network of the list, or the house
    // banner once the list is exhausted or empty.
    bool isBannerEntryServed(int entry) const;
    // The placement an interstitial step uses: "game_end" in super cross-promo mode.
    static std::string placementInUse(const std::string& placement);
    // Reads the placement's list and index into the scratch fields; false without a list.
    bool readPlacement(const std::string& placement);
};
