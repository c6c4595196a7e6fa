// Director basics: window size, running and replacing scenes, the notification node.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessHarness.h"

using engine::Director;
using engine::Scene;
using engine::Size;
using plumcrest::headless::HeadlessHarness;

TEST(Director, WindowSizeInPointsEqualsTheFrameSize) {
    HeadlessHarness harness(Size(800, 480));
    EXPECT_EQ(Director::shared().winSize(), Size(800, 480));
}

TEST(Director, RunWithSceneEntersAtOnce) {
    HeadlessHarness harness;
    Scene* scene = Scene::create();
    harness.runScene(scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(harness.runningScene(), scene);
}
