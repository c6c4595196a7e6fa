// The application-wide state of the game: the item catalogue, the player's current
// choices, the switches scenes use to talk to each other, design-to-window distance
// conversion, the session keys of a rate-us prompt, and the one configuration request
// per run, whose answers it receives as the service's delegate and passes on.
#pragma once

#include "app/Player.h"
#include "config/PelkoServiceDelegate.h"
#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"

class PelkoGRPServer;
namespace engine {
class Menu;
}  // namespace engine

class GameManager : public engine::Ref, public PelkoServiceDelegate {
public:
    // The one instance, created and initialised on the first call.
    static GameManager* sharedGameManager();
    // Sets the defaults, builds the catalogue and creates the player record.
    virtual bool init();

    // Configuration answers: the promotion list goes to the cross-promotion controller,
    // the placement dictionary to the ad service.
    void onCrossPromoResponse(engine::Array* items, bool superCrossPromo) override;
    void onAdMediationResponse(engine::Dictionary* placements) override;

    // Clears the session flags and builds the eleven catalogue arrays.
    void getData();

    // Design distances to window distances: widths scale by window width / 768 and
    // heights by window height / 1024 (the layouts are tuned to exactly these divisors).
    static float getWidthAdjustedPoint(float x);
    static float getHeightAdjustedPoint(float x);

    // False on the first run of an installation (and marks it), true on every later run.
    bool checkAfterFisrtSession();
    // True exactly once per installation: on the first run after the first session.
    bool launchRateUsAutoPopUp();
    // Sends the configuration request, once per run; without sign-in the e-mail address
    // and token go out as empty texts.
    void initiatePelkoGRPSDK();

    int publisherBrand = 0;                // 1 = Pelko, 2 = Kokomalu splash and screens
    int orientation = 0;                   // 2 = landscape, else portrait
    int iconsBannerPosition = 0;           // 1 = icon banner at the top, else at the bottom
    bool showIconsBanner = false;          // whether setBackground adds the icon banner
    bool isServiceRequestPending = false;  // the configuration request is still to be made
    bool isAfterFirstSession = false;      // result of checkAfterFisrtSession
    bool isRateUsDecided = false;          // launchRateUsAutoPopUp has decided in this run
    engine::Menu* currentMenu = nullptr;   // the current screen's button menu; weak
    // The values of `selectedGame`; the numbers are the ones the dish cards have always
    // written, which the launcher's autoplayers and the tests read as plain ints.
    enum Dish : int { kNoDish = 0, kJuiceGame = 1, kNoodleGame = 2, kCakeGame = 3 };
    int selectedGame = kNoDish;                    // a Dish: the dish chosen last
    static constexpr int kEndGameSceneMarker = 4;  // currentScene on the end-of-game scene
    static constexpr int kOtherSceneMarker = -1;   // currentScene on every other screen
    int currentScene = 0;                          // one of the two markers; 0 before any
    bool isSoundMuted = false;                     // music paused by the sound button
    engine::RefPtr<engine::Array> soundsData;      // Sound records
    engine::RefPtr<engine::Array> cupboardData;    // Cupboard records
    engine::RefPtr<engine::Array> frameData;       // Frame records
    engine::RefPtr<engine::Array> ovenData;        // Oven records
    engine::RefPtr<engine::Array> utencilsData;    // Utencil records
    engine::RefPtr<engine::Array> wallpapersData;  // Wallpaper records
    engine::RefPtr<engine::Array> windowsData;     // Window records
    engine::RefPtr<engine::Array> glassesData;     // Glass records
    engine::RefPtr<engine::Array> bowlsData;       // Bowl records
    engine::RefPtr<engine::Array> fruitsData;      // Fruit records
    engine::RefPtr<engine::Array> candiesData;     // Candy records
    engine::RefPtr<Player> player;                 // the current choices
    PelkoGRPServer* grpServer = nullptr;           // the facade, once the request is made

protected:
    ~GameManager() override = default;
};
