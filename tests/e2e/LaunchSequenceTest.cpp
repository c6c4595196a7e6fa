// The library's start-up through its real entry points, in this process and without a
// Java host: the first surface launches the one delegate, a later surface only restores
// and announces, and pause and resume reach the director and the music.
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/GameManager.h"
#include "engine/core/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "host/NativeEntryPoints.h"

namespace {

TEST(LaunchSequence, ContentScaleIsTheDesignHeightOverTheFrameHeight) {
    struct Case {
        float frameHeightPixels;
        float contentScale;
    };
    const Case cases[] = {{800, 0.96f}, {768, 1.0f}, {600, 1.28f}, {1536, 0.5f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(AppDelegate::contentScaleForFrameHeight(c.frameHeightPixels),
                        c.contentScale)
            << "frame height " << c.frameHeightPixels;
    }
}

// One test, because the delegate is made once per process, as on a phone.
TEST(LaunchSequence, FirstSurfaceLaunchesOnceAndLaterSurfacesOnlyRestore) {
    engine::FileSystem::shared().setResourceRoot(PLUMCREST_RESOURCE_DIR);
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.useRecordingBackend();
    engine::Director& director = engine::Director::shared();
    // Loading the library asks for JNI 1.4; here there is no VM to hand over.
    EXPECT_EQ(JNI_OnLoad(nullptr, nullptr), JNI_VERSION_1_4);
    ASSERT_EQ(engine::Application::shared(), nullptr) << "nothing may launch before the surface";

    Java_org_plumcrest_engine_EngineRenderer_nativeInit(nullptr, nullptr, 1280, 800);
    engine::Application* delegate = engine::Application::shared();
    ASSERT_NE(dynamic_cast<AppDelegate*>(delegate), nullptr);
    EXPECT_TRUE(delegate->hasLaunched());
    EXPECT_EQ(director.frameSize(), engine::Size(1280, 800));
    EXPECT_FLOAT_EQ(director.contentScaleFactor(), 0.96f);
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60.0);
    EXPECT_EQ(engine::FileSystem::shared().resourceDirectory(), "Images");
    engine::Scene* firstScene = director.runningScene();
    ASSERT_NE(firstScene, nullptr);
    GameManager* manager = GameManager::sharedGameManager();
    ASSERT_TRUE(manager->cupboardData) << "the main menu's first use builds the catalogue";
    EXPECT_GT(manager->cupboardData->count(), 0u);
    EXPECT_FALSE(manager->showIconsBanner);
    director.step(1.0 / 60.0);

    int foregroundPosts = 0;
    engine::NotificationCenter::shared().addObserver(&foregroundPosts, "event_come_to_foreground",
                                                     [&](engine::Ref*) { ++foregroundPosts; });
    Java_org_plumcrest_engine_EngineRenderer_nativeInit(nullptr, nullptr, 1024, 768);
    EXPECT_EQ(engine::Application::shared(), delegate) << "a second surface made a new delegate";
    EXPECT_EQ(director.runningScene(), firstScene) << "a second surface rebuilt the scenes";
    EXPECT_FLOAT_EQ(director.contentScaleFactor(), 0.96f) << "a second surface launched again";
    EXPECT_EQ(foregroundPosts, 1);
    engine::NotificationCenter::shared().removeAllObservers(&foregroundPosts);

    // The music comes back after the background even when the player had muted it.
    manager->isSoundMuted = true;
    audio.clearRecordedEvents();
    Java_org_plumcrest_engine_EngineRenderer_nativeOnPause(nullptr, nullptr);
    EXPECT_TRUE(director.isPaused());
    Java_org_plumcrest_engine_EngineRenderer_nativeOnResume(nullptr, nullptr);
    EXPECT_FALSE(director.isPaused());
    using Kind = engine::AudioEvent::Kind;
    ASSERT_EQ(audio.recordedEvents().size(), 2u);
    EXPECT_EQ(audio.recordedEvents()[0].kind, Kind::PauseMusic);
    EXPECT_EQ(audio.recordedEvents()[1].kind, Kind::ResumeMusic);
}

}  // namespace
