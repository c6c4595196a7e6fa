// The title screen's buttons (the album's among them) and their call-backs, the menu music, the
// spoken title and the first-run privacy overlay.
#include "screens/MainMenuScene.h"

#include "ads/PelkoAdServiceX.h"
#include "app/GameManager.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "host/Host.h"
#include "kitchen/DecorationScene.h"
#include "safety/ExitGuard.h"
#include "safety/PelkoPrivacyPolicyX.h"
#include "screens/ActionsManager.h"
#include "screens/AlbumScene.h"
#include "sound/SoundManager.h"

namespace {

// --- Pictures, sounds and names ------------------------------------------------------------
constexpr const char* kBackgroundPicture = "0_MainMenu/main_background.png";
constexpr const char* kTitlePicture = "0_MainMenu/title.png";
constexpr const char* kPlayPicture = "0_MainMenu/menu_icon_play.png";
constexpr const char* kMoreGamesPicture = "0_MainMenu/menu_icon_morefun.png";
constexpr const char* kFeedbackPicture = "0_MainMenu/button_feedback.png";
constexpr const char* kAlbumPicture = "0_MainMenu/button_album.png";
constexpr const char* kPrivacyPicture = "PelkoParentalControls/ppx_showBtn.png";
constexpr const char* kMenuMusic = "Sounds/bgm_main_menu.wav";
constexpr const char* kScreenName = "Home Screen";
// Read when the screen opens and again when the touch target is chosen. Under another key, players
// who have already accepted would meet the notice again.
constexpr const char* kPrivacyAcceptedKey = "PelkoPrivacyPolicy";

// --- Layout (fractions of the background) and z-orders -------------------------------------
constexpr double kTitleX = 0.67;
// A title 200 high on a background 1000 high is placed at 1000 - 200 * 0.95 = 810, so its distance
// from the top edge follows its own height.
constexpr double kTitleDropFactor = 0.95;  // of the title's height, below the top edge
constexpr double kPlayX = 0.67;
constexpr double kPlayY = 0.3;
constexpr double kMoreGamesX = 0.48;
constexpr double kMoreGamesY = 0.16;
constexpr double kFeedbackX = 0.38;
constexpr double kFeedbackY = 0.74;
constexpr double kAlbumX = 0.87;
constexpr double kAlbumY = 0.16;
constexpr double kPrivacyWidthFactor = 1.1;  // x is this many of its own widths
constexpr double kPrivacyY = 0.06;
constexpr float kPrivacyScale = 0.7f;
// The two z-orders count among different siblings: the menu's among the background's children, the
// overlay's among this screen's own.
constexpr int kButtonMenuZ = 1;
constexpr int kPrivacyOverlayZ = 80;

// --- Pulses: seconds per half, smaller scale (the larger is 1.0) ---------------------------
struct Pulse {
    // A full pulse takes twice this: 1.4 s for the title and play, 1 s for more games, 2 s for
    // feedback, 1.8 s for the album.
    float halfSeconds;
    float smallScale;
};
constexpr Pulse kTitlePulse{0.7f, 0.995f};
constexpr Pulse kPlayPulse{0.7f, 0.9f};
constexpr Pulse kMoreGamesPulse{0.5f, 0.98f};
constexpr Pulse kFeedbackPulse{1.0f, 0.92f};
constexpr Pulse kAlbumPulse{0.9f, 0.95f};

// --- Timings (seconds) ---------------------------------------------------------------------
constexpr double kTitleVoiceDelaySeconds = 1.0;
constexpr double kMoveInSeconds = 0.5;

// The larger scale is fixed at 1.0, so this suits items shown at their own size. The privacy
// button, set to 0.7, is left without a pulse.
void pulse(engine::Node* item, Pulse pulse) {
    item->runAction(
        ActionsManager::getRepeatingScaleAction(pulse.halfSeconds, pulse.smallScale, 1.0f));
}

}  // namespace

MainMenuScene* MainMenuScene::create() {
    return engine::createAutoreleased<MainMenuScene>();
}

// Wraps a new layer in a scene of its own, the form replaceScene works with. Each call builds the
// whole screen afresh, so the music and the spoken title start again as well.
engine::Scene* MainMenuScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// The order matters: the background gives the size that the buttons are placed by. If the base
// fails, nothing here has been started or counted yet.
bool MainMenuScene::init() {
    if (!BaseScene::init()) return false;
    GameManager::sharedGameManager()->showIconsBanner = false;
    Host::current().GA_sendScreenMeasurement(kScreenName);
    SoundManager::sharedSoundManager()->playBackgroundMusic(kMenuMusic);
    setBackgroundTittle();
    setButtons();
    scheduleOnce(&MainMenuScene::startup, kTitleVoiceDelaySeconds);
    showPrivacyPolicy();
    return true;
}

// Must run before setButtons, which reads backgroundSize; the size comes from the picture just
// set.
void MainMenuScene::setBackgroundTittle() {
    setBackground(kBackgroundPicture);
    backgroundSize = background->contentSize();
}

// Places the items by fractions of the background, not of the window, and hangs their menu on the
// background, so they keep their places on the picture wherever it lies.
void MainMenuScene::setButtons() {
    const double w = backgroundSize.width;
    const double h = backgroundSize.height;

    engine::Sprite* titleSprite = engine::Sprite::create(kTitlePicture);
    // The title is a second play button, with the same call-back. One sprite serves as both the
    // normal and the pressed picture, so a press does not change the picture.
    engine::MenuItem* title = engine::MenuItemSprite::create(titleSprite, titleSprite, this,
                                                             &MainMenuScene::playButtonCallBack);
    const double titleHeight = titleSprite->contentSize().height;
    title->setPosition(static_cast<float>(w * kTitleX),
                       static_cast<float>(h - titleHeight * kTitleDropFactor));
    pulse(title, kTitlePulse);

    engine::Sprite* playSprite = engine::Sprite::create(kPlayPicture);
    engine::MenuItem* play = engine::MenuItemSprite::create(playSprite, playSprite, this,
                                                            &MainMenuScene::playButtonCallBack);
    play->setPosition(static_cast<float>(w * kPlayX), static_cast<float>(h * kPlayY));
    pulse(play, kPlayPulse);
    // Kept because waitingFor aims at it whenever the privacy notice does not come first.
    playButton = play;

    engine::MenuItem* moreGames = engine::MenuItemImage::create(
        kMoreGamesPicture, kMoreGamesPicture, this, &MainMenuScene::moreFunButtonCallBack);
    moreGames->setPosition(static_cast<float>(w * kMoreGamesX),
                           static_cast<float>(h * kMoreGamesY));
    pulse(moreGames, kMoreGamesPulse);

    engine::MenuItem* feedback = engine::MenuItemImage::create(
        kFeedbackPicture, kFeedbackPicture, this, &MainMenuScene::feedbackButtonCallBack);
    feedback->setPosition(static_cast<float>(w * kFeedbackX), static_cast<float>(h * kFeedbackY));
    pulse(feedback, kFeedbackPulse);

    engine::MenuItem* album = engine::MenuItemImage::create(kAlbumPicture, kAlbumPicture, this,
                                                            &MainMenuScene::albumButtonCallBack);
    album->setPosition(static_cast<float>(w * kAlbumX), static_cast<float>(h * kAlbumY));
    pulse(album, kAlbumPulse);
    albumButton = album;

    engine::MenuItem* privacy = engine::MenuItemImage::create(kPrivacyPicture, kPrivacyPicture,
                                                              this, &MainMenuScene::ppxBtnCalled);
    // Read before the scale is set, so the factor applies to the unscaled width: a picture 100
    // wide stands at x = 110 although it is drawn 70 wide.
    const double privacyWidth = privacy->contentSize().width;
    privacy->setPosition(static_cast<float>(privacyWidth * kPrivacyWidthFactor),
                         static_cast<float>(h * kPrivacyY));
    privacy->setScale(kPrivacyScale);

    engine::Menu* menu = engine::Menu::create({title, feedback, moreGames, play, privacy, album});
    GameManager::sharedGameManager()->currentMenu = menu;
    // The menu's origin has to lie on the background's corner, or the positions worked out above
    // would all be shifted.
    menu->setPosition(0, 0);
    background->addChild(menu, kButtonMenuZ);
}

void MainMenuScene::startup() {
    SoundManager::sharedSoundManager()->play_mainTitle();
}

// Goes through the button's own call-back, which ignores its sender, so passing null is fine.
void MainMenuScene::showPrivacyPolicy() {
    if (!engine::SettingsStore::shared().boolForKey(kPrivacyAcceptedKey)) ppxBtnCalled(nullptr);
}

// Serves both the title and the play button. The kitchen scene is built in full here, before the
// half-second move begins.
void MainMenuScene::playButtonCallBack(engine::Ref*) {
    Host::current().GA_sendEvent("Game_Play", "Button", "Play");
    engine::Director::shared().replaceScene(
        engine::TransitionMoveInR::create(kMoveInSeconds, DecorationScene::scene()));
    SoundManager::sharedSoundManager()->playButtonClick();
    // Asked for after the scene change has started, so it shows over the kitchen's entry.
    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_ShowInterstitial("game_start");
}

void MainMenuScene::moreFunButtonCallBack(engine::Ref*) {
    Host::current().GA_sendEvent("Game_Play", "Button", "More Fun");
    SoundManager::sharedSoundManager()->playButtonClick();
    ExitGuard::showMoreApps();
}

// Leaves for the album with the same half-second move as play, but asks for no interstitial.
void MainMenuScene::albumButtonCallBack(engine::Ref*) {
    Host::current().GA_sendEvent("Engagement", "Button", "Album");
    SoundManager::sharedSoundManager()->playButtonClick();
    engine::Director::shared().replaceScene(
        engine::TransitionMoveInR::create(kMoveInSeconds, AlbumScene::scene()));
}

// Takes the privacy notice down before the rating request, accepted or not. Acceptance is not
// recorded here, so an unaccepted notice opens again the next time this screen is built.
void MainMenuScene::feedbackButtonCallBack(engine::Ref*) {
    SoundManager::sharedSoundManager()->playButtonClick();
    Host::current().GA_sendEvent("Networking", "Share", "Rate");
    removePrivacyOverlay();
    ExitGuard::rateApp();
}

// Removes any earlier overlay first, so repeated presses replace the notice instead of stacking
// copies, and privacyOverlay points at the one on show.
void MainMenuScene::ppxBtnCalled(engine::Ref*) {
    removePrivacyOverlay();
    privacyOverlay = PelkoPrivacyPolicyX::create(this, nullptr);
    addChild(privacyOverlay, kPrivacyOverlayZ);
}

TouchTarget MainMenuScene::waitingFor() const {
    // Both tests are needed: the pointer can stay set after the player accepts, and the stored
    // answer then moves the target on to play. A notice reopened after acceptance does not hold
    // the target either.
    if (privacyOverlay && !engine::SettingsStore::shared().boolForKey(kPrivacyAcceptedKey)) {
        // Nothing to aim at while the notice drops in.
        if (privacyOverlay->numberOfRunningActions() > 0 || !privacyOverlay->acceptButton)
            return {};
        return TouchTarget::on(*privacyOverlay->acceptButton);
    }
    // Null until setButtons has run; the empty target means that nothing takes a touch yet.
    if (!playButton) return {};
    return TouchTarget::on(*playButton);
}

// Does nothing when no overlay is open, so callers need not check first.
void MainMenuScene::removePrivacyOverlay() {
    if (!privacyOverlay) return;
    // removeChild, not the overlay's own removeFromParent, which deliberately stays put.
    removeChild(privacyOverlay, true);
    // The pointer does not own the overlay, which may be gone once removed; left set, it would
    // dangle in waitingFor and in the next removal.
    privacyOverlay = nullptr;
}
