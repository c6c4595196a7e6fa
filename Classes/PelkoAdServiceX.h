// The ad mediation service. So far it holds what the Java host's callbacks reach (the
// sign-in report, the installed-app answer, the host's message box, the reward and the
// ad load reports), the network-status and installed-app queries the game asks, and the
// start-up calls; the placement lists and their dispatch are not built yet.
#pragma once

#include <string>

class PelkoAdServiceX {
public:
    static PelkoAdServiceX* sharedPelkoAdServiceX();

    // Display name of a network number, "No Ad Network found" for any number without one.
    static const char* getNetworkName(int network);

    // Start-up. Without placement lists yet, the first two request nothing.
    void PAS_Initialize() {}
    void PAS_InitInterstitial(const std::string& /*placement*/) {}
    // The more-apps wall of Chartboost is cached ahead of the "More Fun" button.
    void PAS_CB_InitMoreApps();
    void PAS_CB_ShowMoreApps();

    // True exactly when the host reports the network status 2.
    bool PAS_checkNetworkAvailability();
    bool PAS_isApplicationInstalled(const std::string& packageName);

    // Host reports (delivered on the main thread).
    void PAS_signInStatus(int status);
    void PAS_checkApplicationInstalled(int installedFlag);
    // Null title or message shows nothing.
    void PAS_showNativeMessageBox(const char* title, const char* message);
    void PAS_RewardUser();
    void PAS_BannerLoaded(int network);
    void PAS_BannerFailedToLoad(int network);
    void PAS_InterstitialFailedToLoad(int network, const std::string& placement);

private:
    PelkoAdServiceX() = default;
};

bool isApplicationInstalledJNI(const std::string& packageName);
