// Launch, background and foreground of the game. The launch always succeeds: a missing
// picture or host is the engine's and the bridges' concern, never a reason to stop here.
#include "app/AppDelegate.h"

#include "ads/PelkoAdServiceX.h"
#include "app/BuildSettings.h"
#include "engine/director/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/DrawingSurface.h"
#include "engine/render/TextureCache.h"
#include "host/Host.h"
#include "promo/CrossPromoX.h"
#include "safety/ConsentHold.h"
#include "screens/MainMenuScene.h"
#include "screens/ScenePictures.h"
#include "sound/SoundManager.h"

namespace {

constexpr const char* kResourceDirectory = "Images";
constexpr double kAnimationIntervalSeconds = 1.0 / 60.0;
constexpr const char* kLaunchInterstitialPlacement = "game_start";
constexpr const char* kEndInterstitialPlacement = "game_end";

}  // namespace

float AppDelegate::contentScaleForFrameHeight(float frameHeightPixels) {
    return kDesignFrameHeight / frameHeightPixels;
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::FileSystem::shared().setResourceDirectory(kResourceDirectory);

    engine::Director& director = engine::Director::shared();
    engine::DrawingSurface& surface = engine::DrawingSurface::shared();
    director.setFrameRenderer(surface.renderer());
    director.setFrameSize(surface.frameSize());
    director.setContentScaleFactor(contentScaleForFrameHeight(director.frameSize().height));
    // Our director draws no statistics overlay and keeps no depth buffer, so there is
    // nothing to switch off for them.

    ConsentHold::holdUnlessAccepted();
    Host::current().GA_initServices(BuildSettings::kAnalyticsTrackingId);
    director.setAnimationInterval(kAnimationIntervalSeconds);

    // Their pictures decode on worker threads while the main menu and the splash are made.
    engine::TextureCache::shared().preload(picturesOfFirstScreens());
    engine::TextureCache::shared().startPreloads();
    MainMenuScene* mainMenu = MainMenuScene::create();
    director.runWithScene(CrossPromoX::sharedCrossPromoX()->CPX_showLoadingScene(mainMenu));

    PelkoAdServiceX* adService = PelkoAdServiceX::sharedPelkoAdServiceX();
    adService->PAS_Initialize();
    adService->fullScreenAdCap.startSession(director.totalSeconds());
    adService->PAS_InitInterstitial(kLaunchInterstitialPlacement);
    adService->PAS_InitInterstitial(kEndInterstitialPlacement);
    adService->PAS_CB_InitMoreApps();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    SoundManager::sharedSoundManager()->pauseBackgroundMusic();
    engine::Director::shared().pause();
}

// The music comes back even if the player had muted it with the sound button: the
// platform paused it, so the platform resumes it.
void AppDelegate::applicationWillEnterForeground() {
    engine::Director::shared().resume();
    SoundManager::sharedSoundManager()->resumeBackgroundMusic();
}
