// The shared frame of every screen: background, chrome, navigation buttons, the back key
// and the photo flow (white flash, the frame on the end scene, the gallery save).
#include "BaseScene.h"

#include <cassert>
#include <cstdio>

#include "CrossPromoX.h"
#include "GameManager.h"
#include "GamesSelection.h"
#include "GoogleAnalyticsX.h"
#include "HouseIconsBannerLayer.h"
#include "MainMenuScene.h"
#include "ScenePictures.h"
#include "ScreenshotX.h"
#include "SoundManager.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Transitions.h"

namespace {

// --- Pictures ------------------------------------------------------------------------------
constexpr const char* kSoundOnPicture = "Images/BaseScene/button_sound.png";
constexpr const char* kMenuPicture = "Images/BaseScene/button_menu.png";
constexpr const char* kHomePicture = "Images/BaseScene/button_home.png";
constexpr const char* kReplayPicture = "Images/BaseScene/button_replay.png";
constexpr const char* kCameraPicture = "Images/BaseScene/button_camera.png";
constexpr const char* kNextPicture = "Images/BaseScene/button_next.png";
constexpr const char* kBackPicture = "Images/BaseScene/button_back.png";
// The two pictures the sound button swaps between at run time. They are written relative to the
// Images directory set at launch, while the paths above name that directory themselves.
constexpr const char* kSoundOnTexture = "BaseScene/button_sound.png";
constexpr const char* kSoundOffTexture = "BaseScene/sound_off.png";
constexpr const char* kPhotoFramePicture = "10_EndGameScene/frame.png";

// --- Layout (fractions of the background) and z-orders -------------------------------------
constexpr double kCameraX = 0.8;
constexpr double kMenuButtonX = 0.867;
constexpr double kChromeHeightDivisor = 1.25;  // chrome row at bg.h / 1.25
constexpr double kHomeDropFactor = 1.15;       // of the home button's height
constexpr double kSoundDropFactor = 1.2;       // of the sound button's height
constexpr double kReplayDropFactor = 1.25;     // of the replay button's height
constexpr double kNextX = 0.865;
constexpr double kBackX = 0.14;
constexpr double kNavY = 0.1;
constexpr float kNavScale = 0.75f;
constexpr double kPhotoFrameX = 0.6;
constexpr int kBackgroundZ = 0;
constexpr int kIconsBannerZ = 100;
constexpr int kChromeMenuZ = 100;
constexpr int kNavMenuZ = 500;
// The flash and the icons banner are children of the layer, where the whole background sits at 0.
// So the flash covers the chrome and the navigation although their numbers are higher: those rank
// only inside the background. The banner at 100 stays above the flash.
constexpr int kFlashZ = 99;
constexpr int kPhotoFrameZ = 50;

// --- Timings (seconds) ---------------------------------------------------------------------
constexpr double kHomeSlideSeconds = 0.1;    // opening; closing takes the replay's time
constexpr double kSoundSlideSeconds = 0.2;   // both ways
constexpr double kReplaySlideSeconds = 0.3;  // opening; closing takes the home's time
constexpr double kWhiteFadeSeconds = 0.5;
constexpr double kFlashFadeSeconds = 2.2;  // the photo is saved when the flash is gone
constexpr double kFrameShrinkSeconds = 0.7;
constexpr double kFrameFadeInSeconds = 1.0;
constexpr float kFrameStartScale = 2.0f;

// --- Photo and marker ----------------------------------------------------------------------
constexpr int kEndGameSceneMarker = 4;
constexpr const char* kScreenshotName = "plumcrest";
constexpr const char* kAssertSourcePath = "jni/Classes/BaseScene";

engine::Size winSize() {
    return engine::Director::shared().winSize();
}

engine::MenuItemImage* imageItem(const char* picture, engine::MenuCallback callback) {
    return engine::MenuItemImage::create(picture, picture, std::move(callback));
}

}  // namespace

BaseScene* BaseScene::create() {
    return engine::createAutoreleased<BaseScene>();
}

engine::Scene* BaseScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// The list is worked out from this layer, so what gets decoded depends on the screen showing. A
// subclass that overrides this has to call it, or the preload does not start.
void BaseScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    engine::TextureCache::shared().preload(picturesOfNextScreens(*this));
}

// The banner flag lives in the shared GameManager and is read later by setBackground. A subclass
// that wants no banner has to clear it after this call and before setBackground; clearing it
// earlier is undone here.
bool BaseScene::init() {
    if (!Layer::init()) return false;
    GameManager::sharedGameManager()->showIconsBanner = true;
    setKeypadEnabled(true);
    return true;
}

engine::Scene* BaseScene::sceneWithKeypad(BaseScene* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (!layer) return scene;
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    return scene;
}

// Meaningful only after setBackground has filled backgroundSize. On a 960 by 640 background, (0.5,
// 0.1) gives (480, 64), counted from the background's own corner and not the window's.
engine::Point BaseScene::onBackground(double xFraction, double yFraction) const {
    return {static_cast<float>(backgroundSize.width * xFraction),
            static_cast<float>(backgroundSize.height * yFraction)};
}

void BaseScene::setBackground(engine::String* imagePath) {
    setBackground(imagePath ? imagePath->text() : std::string());
}

// Comes before the buttons, which are children of this sprite and are placed by its size. Call it
// once per layer: it adds a sprite without removing an earlier one.
void BaseScene::setBackground(const std::string& imagePath) {
    const engine::Size window = winSize();
    background = engine::Sprite::create(imagePath);
    background->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(background, kBackgroundZ);
    // With a 1136 point window and a 960 point background, the background starts at 88, so a
    // button at 0.8 stands at 768 in the background and at 856 in the window. It keeps its place
    // on the picture whatever the window's width.
    backgroundSize = background->contentSize();
    if (GameManager::sharedGameManager()->showIconsBanner) {
        if (engine::Node* banner =
                CrossPromoX::sharedCrossPromoX()->CPX_showHouseIconsBannerFromServer()) {
            addChild(banner, kIconsBannerZ);
        }
    }
}

void BaseScene::addBaseButtons() {
    assert(background && "call setBackground before addBaseButtons");
    soundSprite = engine::Sprite::create(kSoundOnPicture);
    menuButton =
        imageItem(kMenuPicture, engine::menuCallback(this, &BaseScene::onMenuButtonClicked));
    homeButton =
        imageItem(kHomePicture, engine::menuCallback(this, &BaseScene::onHomeButtonClicked));
    refreshButton =
        imageItem(kReplayPicture, engine::menuCallback(this, &BaseScene::onRefreshButtonClicked));
    cameraButton =
        imageItem(kCameraPicture, engine::menuCallback(this, &BaseScene::onCameraButtonClicked));
    // The same sprite is the normal and the pressed picture, so the one setTexture in
    // onSoundButtonClicked changes both looks.
    soundButton = engine::MenuItemSprite::create(soundSprite, soundSprite, this,
                                                 &BaseScene::onSoundButtonClicked);

    const double w = backgroundSize.width;
    const double h = backgroundSize.height;
    const float rowY = static_cast<float>(h / kChromeHeightDivisor);
    cameraButton->setPosition(static_cast<float>(w * kCameraX), rowY);
    menuButton->setPosition(static_cast<float>(w * kMenuButtonX), rowY);
    // The closed state, matching isMenuOpen being false: all three wait hidden on the menu button,
    // where the slide-out starts and ends.
    for (engine::MenuItem* item : {homeButton, soundButton, refreshButton}) {
        item->setPosition(menuButton->position());
        item->setVisible(false);
    }
    // The menu button comes after the three it hides, so it draws above them.
    engine::Menu* menu =
        engine::Menu::create({homeButton, refreshButton, soundButton, menuButton, cameraButton});
    // With the menu at the background's origin, item positions are background coordinates.
    menu->setPosition(0, 0);
    background->addChild(menu, kChromeMenuZ);
}

// Creating the back button also changes the device back key: keyBackClicked then calls
// prevBtnPressed in place of quitting. The next button is built even when showNext is false, so a
// screen can make it visible later, and waitingFor reports it from then on.
void BaseScene::setNavButtons(bool showNext) {
    assert(background && "call setBackground before setNavButtons");
    nextButton = imageItem(kNextPicture, engine::menuCallback(this, &BaseScene::nextBtnPressed));
    backButton = imageItem(kBackPicture, engine::menuCallback(this, &BaseScene::prevBtnPressed));
    const double w = backgroundSize.width;
    const double h = backgroundSize.height;
    nextButton->setPosition(static_cast<float>(w * kNextX), static_cast<float>(h * kNavY));
    backButton->setPosition(static_cast<float>(w * kBackX), static_cast<float>(h * kNavY));
    nextButton->setVisible(showNext);
    backButton->setVisible(true);
    engine::Menu* menu = engine::Menu::create({nextButton, backButton});
    menu->setPosition(0, 0);
    background->addChild(menu, kNavMenuZ);
    nextButton->setScale(kNavScale);
    backButton->setScale(kNavScale);
}

void BaseScene::hideHomeButton() {
    homeButton->setVisible(false);
}
void BaseScene::hideSoundButton() {
    soundButton->setVisible(false);
}
void BaseScene::hideRefreshButton() {
    refreshButton->setVisible(false);
}

// The flag flips as soon as the slides are started, not when they end, so the next tap runs the
// opposite branch even while buttons are still moving.
void BaseScene::onMenuButtonClicked() {
    SoundManager::sharedSoundManager()->playButtonClick();
    const engine::Point m = menuButton->position();
    if (!isMenuOpen) {
        homeButton->setVisible(true);
        soundButton->setVisible(true);
        refreshButton->setVisible(true);
        const double homeHeight = homeButton->contentSize().height;
        const double soundHeight = soundButton->contentSize().height;
        const double replayHeight = refreshButton->contentSize().height;
        // Each button drops by the full heights of those above it plus its own height times a
        // factor a little over 1, which leaves a gap. With the menu button at y 512 and buttons 80
        // high, home lands at 420, sound at 336 and replay at 252.
        const float homeY = static_cast<float>(m.y - homeHeight * kHomeDropFactor);
        const float soundY = static_cast<float>(m.y - homeHeight - soundHeight * kSoundDropFactor);
        const float replayY =
            static_cast<float>(m.y - homeHeight - soundHeight - replayHeight * kReplayDropFactor);
        homeButton->runAction(engine::MoveTo::create(kHomeSlideSeconds, {m.x, homeY}));
        soundButton->runAction(engine::MoveTo::create(kSoundSlideSeconds, {m.x, soundY}));
        refreshButton->runAction(engine::MoveTo::create(kReplaySlideSeconds, {m.x, replayY}));
        isMenuOpen = true;
        return;
    }
    // Hiding is the second step of each sequence, so a button disappears only after it has reached
    // the menu button. Replay has the longest way back and the shortest time, 0.1 s, while home
    // takes 0.3 s.
    homeButton->runAction(
        engine::Sequence::create({engine::MoveTo::create(kReplaySlideSeconds, m),
                                  engine::CallFunc::create(this, &BaseScene::hideHomeButton)}));
    soundButton->runAction(
        engine::Sequence::create({engine::MoveTo::create(kSoundSlideSeconds, m),
                                  engine::CallFunc::create(this, &BaseScene::hideSoundButton)}));
    refreshButton->runAction(
        engine::Sequence::create({engine::MoveTo::create(kHomeSlideSeconds, m),
                                  engine::CallFunc::create(this, &BaseScene::hideRefreshButton)}));
    isMenuOpen = false;
}

void BaseScene::onHomeButtonClicked() {
    GoogleAnalyticsX::GA_sendEvent("Engagement", "Button", "Home");
    engine::Director::shared().replaceScene(engine::TransitionFade::create(
        kWhiteFadeSeconds, MainMenuScene::scene(), engine::colors::white));
    SoundManager::sharedSoundManager()->playButtonClick();
}

// Leads to the dish choice and does not restart the current dish. Unlike home, it sends no
// analytics event.
void BaseScene::onRefreshButtonClicked() {
    engine::Director::shared().replaceScene(engine::TransitionFade::create(
        kWhiteFadeSeconds, GamesSelection::scene(), engine::colors::white));
    SoundManager::sharedSoundManager()->playButtonClick();
}

// The muted flag is kept in GameManager, so it outlives the screen. Muting here pauses the
// background music only; the click is requested in both cases, after the switch.
void BaseScene::onSoundButtonClicked() {
    GameManager* game = GameManager::sharedGameManager();
    SoundManager* sounds = SoundManager::sharedSoundManager();
    if (game->isSoundMuted) {
        game->isSoundMuted = false;
        sounds->resumeBackgroundMusic();
        soundSprite->setTexture(kSoundOnTexture);
    } else {
        game->isSoundMuted = true;
        sounds->pauseBackgroundMusic();
        soundSprite->setTexture(kSoundOffTexture);
    }
    sounds->playButtonClick();
}

void BaseScene::onCameraButtonClicked() {
    const engine::Size window = winSize();
    engine::LayerColor* flash =
        engine::LayerColor::create({255, 255, 255, 255}, window.width, window.height);
    flash->setPosition(0, 0);
    addChild(flash, kFlashZ);
    // The photo waits for the end of the fade, so the flash is not in it. The fade also has to
    // outlast the frame's animation below: 0.7 s plus 1.0 s is 1.7 s, within the 2.2 s. Lengthen
    // those steps beyond that and the picture is saved with a half-faded frame.
    flash->runAction(
        engine::Sequence::create({engine::FadeOut::create(kFlashFadeSeconds),
                                  engine::CallFunc::create(this, &BaseScene::onPhotoTaken)}));

    // The end scene is told by the marker in GameManager and not by the layer's type, so
    // currentScene has to hold it when the photo is taken.
    if (GameManager::sharedGameManager()->currentScene == kEndGameSceneMarker) {
        photoFrame = engine::Sprite::create(kPhotoFramePicture);
        const double frameHeight = photoFrame->contentSize().height;
        photoFrame->setPosition(static_cast<float>(backgroundSize.width * kPhotoFrameX),
                                static_cast<float>(frameHeight * 0.5));
        photoFrame->setScale(kFrameStartScale);
        background->addChild(photoFrame, kPhotoFrameZ);
        // The steps run one after another: the frame stays transparent for the 0.7 s it shrinks,
        // then fades in at its final size.
        photoFrame->setOpacity(0);
        photoFrame->runAction(
            engine::Sequence::create({engine::ScaleTo::create(kFrameShrinkSeconds, 1.0f),
                                      engine::FadeTo::create(kFrameFadeInSeconds, 255)}));
        SoundManager::sharedSoundManager()->play_celebration();
    }
    SoundManager::sharedSoundManager()->playCameraShutterSound();
}

void BaseScene::onPhotoTaken() {
    GoogleAnalyticsX::GA_sendEvent("Engagement", "Share", "Picture");
    const engine::Size window = winSize();
    ScreenshotX::saveScreenshotToGallery(kScreenshotName, static_cast<int>(window.width),
                                         static_cast<int>(window.height));
}

// The test is whether the button exists, not whether it shows. A screen that hides its back
// button, as the end scene does, still gets prevBtnPressed and decides there what the key does.
void BaseScene::keyBackClicked() {
    if (backButton) {
        prevBtnPressed();
    } else {
        engine::Director::shared().end();
    }
}

void BaseScene::keyMenuClicked() {}

// A button that is missing, hidden or disabled gives the empty target. boundingBox is in the
// parent's coordinates, so the parent converts it. Both corners are converted and subtracted,
// which carries any scaling on the way: world corners (700, 40) and (760, 100) give a size of 60
// by 60.
TouchTarget BaseScene::waitingFor() const {
    if (!nextButton || !nextButton->isVisible() || !nextButton->isEnabled()) return {};
    const engine::Rect local = nextButton->boundingBox();
    const engine::Point corner = nextButton->parent()->convertToWorldSpace(local.origin);
    const engine::Point far =
        nextButton->parent()->convertToWorldSpace({local.maxX(), local.maxY()});
    return {TouchTarget::Kind::NextButton, {corner, {far.x - corner.x, far.y - corner.y}}, {}};
}

// Reached when a screen shows navigation buttons without overriding the handler. __LINE__ is taken
// here so that the message points at this handler and not at the helper.
void BaseScene::nextBtnPressed() {
    reportMissingOverride("nextBtnPressed", __LINE__);
}

void BaseScene::prevBtnPressed() {
    reportMissingOverride("prevBtnPressed", __LINE__);
}

void BaseScene::reportMissingOverride(const char* operation, int line) {
    char text[256];
    std::snprintf(text, sizeof text, "%s function:%s line:%d", kAssertSourcePath, operation, line);
    engine::showMessageBox(text, "Assert error");
}
