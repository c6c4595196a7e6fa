// Launch, background and foreground of the game. The launch always succeeds: a missing
// picture or host is the engine's and the bridges' concern, never a reason to stop here.
#include "AppDelegate.h"

#include "BuildSettings.h"
#include "GoogleAnalyticsX.h"
#include "MainMenuScene.h"
#include "PelkoAdServiceX.h"
#include "SoundManager.h"
#include "engine/core/Director.h"
#include "engine/core/DrawingSurface.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kResourceDirectory = "Images";
constexpr double kAnimationIntervalSeconds = 1.0 / 60.0;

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

    GoogleAnalyticsX::GA_initServices(BuildSettings::kAnalyticsTrackingId);
    director.setAnimationInterval(kAnimationIntervalSeconds);

    MainMenuScene* mainMenu = MainMenuScene::create();
    // Until the cross-promotion controller offers its loading splash, the main menu is
    // the first scene on its own.
    engine::Scene* firstScene = engine::Scene::create();
    firstScene->addChild(mainMenu);
    director.runWithScene(firstScene);

    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_CB_InitMoreApps();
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
