// The media nodes inside a running scene stepped by the director, drawn by the real
// headless renderer: one frame holding a rotated sprite, a faded sprite, a progress bar
// at 50 %, a label and particles, checked on chosen pixels; frame animations on a
// sprite; an emitter that removes itself mid-step; image and label menu items tapped.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/action/Animate.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/ImageCodec.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFrame.h"
#include "support/HeadlessHarness.h"

using namespace engine;
using plumcrest::headless::HeadlessHarness;

namespace {

constexpr Size kFrame{320, 240};
// No channel is zero, so blended and additive pixels show how much of the background came through.
constexpr Color4B kBackground{20, 20, 60, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
// The font may not be installed; the scene is then built without the label and its check is
// skipped.
constexpr const char* kSystemFont =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

Sprite* spriteOf(Image image) {
    return Sprite::createWithTexture(Texture::createWithImage(image));
}

// A life of 10 s means no dot dies during the half second of the first test. Start and end colour
// are equal, so age does not matter for the pixel check.
ParticleDescription glowingDots() {
    ParticleDescription d;
    d.maxParticles = 50;
    d.emissionRatePerSecond = 60;
    d.lifeSeconds = 10;
    d.startSize = 16;
    d.startColor = {1, 1, 0, 1};
    d.endColor = {1, 1, 0, 1};
    d.blend = BlendMode::Additive;
    return d;
}

TEST(SceneFrame, DirectorDrawsEveryKindOfMediaNode) {
    HeadlessHarness harness(kFrame);
    auto renderer = SdlRenderer::createHeadless(kFrame);
    ASSERT_TRUE(renderer);
    harness.director().setFrameRenderer(renderer.get());
    harness.director().setClearColor(kBackground);
    Scene* scene = Scene::create();

    // The sprite is 60×20 before the turn and covers x 40 to 60 and y 150 to 210 after it.
    Sprite* rotated = spriteOf(testing_media::splitImage(60, 20, kRed, kGreen));
    rotated->setPosition(50, 180);
    rotated->setRotation(90);  // stands upright: red above, green below
    scene->addChild(rotated);

    Sprite* faded = spriteOf(testing_media::solidImage(40, 40, kWhite));
    faded->setPosition(130, 180);
    faded->setOpacity(128);
    scene->addChild(faded);

    ProgressTimer* bar = ProgressTimer::create(spriteOf(testing_media::solidImage(40, 80, kGreen)));
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(50);
    bar->setPosition(210, 180);  // spans y 140..220, shows 140..180
    scene->addChild(bar);

    // Stays null when the font is absent, and the check at the end of the test depends on that.
    Label* label = nullptr;
    if (std::filesystem::exists(kSystemFont)) {
        label = Label::create("Plumcrest", kSystemFont, 32);
        label->setColor({255, 0, 0});
        label->setPosition(100, 60);
        scene->addChild(label);
    }

    ParticleSystem* dots = ParticleSystem::createWithDescription(
        glowingDots(), Texture::createWithImage(testing_media::solidImage(8, 8, kWhite)));
    dots->setPosition(260, 60);
    scene->addChild(dots);

    harness.runScene(scene);
    harness.advance(0.5);
    // 60 per second for half a second is about 30 dots. The test never calls update itself, so a
    // count near zero means the running scene did not drive the emitter.
    EXPECT_GT(dots->particleCount(), 10u) << "the scheduler did not update the emitter";
    Image frame = *renderer->captureFrame();
    testing_media::saveFrameForLooking(frame, "scene_all_nodes");

    EXPECT_TRUE(testing_media::pixelNear(frame, 50, 200, kRed));
    EXPECT_TRUE(testing_media::pixelNear(frame, 50, 160, kGreen));
    // Without the rotation the sprite would reach x = 80 and cover this point.
    EXPECT_TRUE(testing_media::pixelNear(frame, 75, 180, kBackground));
    // Half white over the background: (255 + 20) / 2, (255 + 20) / 2, (255 + 60) / 2.
    EXPECT_TRUE(testing_media::pixelNear(frame, 130, 180, {138, 138, 158, 255}, 4));
    // Height 150 lies in the half that is shown and 200 in the half that is not.
    EXPECT_TRUE(testing_media::pixelNear(frame, 210, 150, kGreen));
    EXPECT_TRUE(testing_media::pixelNear(frame, 210, 200, kBackground));
    // The dots add up to full red and green but carry no blue, so the 60 of the background stays.
    EXPECT_TRUE(testing_media::pixelNear(frame, 260, 60, {255, 255, 60, 255}, 4));
    if (label) {
        // Letter shapes are hard to hit with single probes, so red pixels are counted in a box of
        // 160×40 around the label. The background has only 20 in red and is not counted.
        int redInk = 0;
        for (int x = 20; x < 180; ++x) {
            for (int y = 40; y < 80; ++y) {
                Color4B c = testing_media::worldPixel(frame, x, y);
                if (c.r > 200 && c.g < 40) ++redInk;
            }
        }
        EXPECT_GT(redInk, 150) << "no red text around the label";
    }
}

TEST(SceneFrame, AnimateSwapsTexturesKeepingTheSpriteSize) {
    HeadlessHarness harness(kFrame);
    Scene* scene = Scene::create();
    Sprite* sprite = spriteOf(testing_media::solidImage(40, 40, kRed));
    scene->addChild(sprite);
    harness.runScene(scene);
    // The checks compare texture pointers, not pixels, so no renderer is needed here.
    Texture* first = sprite->texture();
    Texture* second = Texture::createWithImage(testing_media::solidImage(20, 20, kGreen));
    Texture* third = Texture::createWithImage(testing_media::solidImage(20, 20, kWhite));
    // Two frames of 0.5 s make one second. The checks at 0.25, 0.75 and 1.25 s fall in the middle
    // of a frame or well after the end, so a step more or less does not matter.
    Animation* animation = Animation::create({second, third}, 0.5);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    harness.advance(0.25);
    EXPECT_EQ(sprite->texture(), second);
    // The new texture is only 20×20, but the sprite must keep the size it was created with.
    EXPECT_EQ(sprite->contentSize(), Size(40, 40));
    harness.advance(0.5);
    EXPECT_EQ(sprite->texture(), third);
    harness.advance(0.5);
    EXPECT_EQ(sprite->texture(), first) << "the original frame comes back";
}

TEST(SceneFrame, AFinishedEmitterLeavesItsSceneDuringAStep) {
    HeadlessHarness harness(kFrame);
    Scene* scene = Scene::create();
    ParticleDescription burst = glowingDots();
    // Emission for 0.5 s and a life of 0.3 s put the end at about 0.8 s. At 0.6 s the emitter has
    // stopped but still has particles, so it must still be in the scene.
    burst.lifeSeconds = 0.3f;
    // No picture is needed, since this test looks only at the node tree.
    ParticleSystem* system = ParticleSystem::createWithDescription(burst, nullptr);
    system->setDuration(0.5);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    harness.runScene(scene);
    harness.advance(0.6);
    EXPECT_EQ(system->parent(), scene);
    // The emitter leaves while the scene is being updated, which must not upset that update. The
    // limit of 1 s is far more than the 0.2 s or so that remain.
    EXPECT_TRUE(harness.advanceUntil([&] { return scene->childrenCount() == 0; }, 1.0));
    harness.advance(0.1);  // further steps see no trace of it
}

TEST(SceneFrame, ImageAndLabelMenuItemsTakeTaps) {
    HeadlessHarness harness(kFrame);
    auto folder = testing_media::makeTempFolder("menu-items");
    auto normalPath = (folder / "normal.png").string();
    auto pressedPath = (folder / "pressed.png").string();
    ASSERT_TRUE(savePng(testing_media::solidImage(60, 30, kRed), normalPath, true));
    ASSERT_TRUE(savePng(testing_media::solidImage(60, 30, kGreen), pressedPath, true));

    // The callbacks hold references to these counters, so the counters must live as long as the
    // items can still be tapped.
    int imageTaps = 0;
    int labelTaps = 0;
    MenuItemImage* image =
        MenuItemImage::create(normalPath, pressedPath, [&](MenuItem*) { ++imageTaps; });
    image->setPosition(80, 120);
    EXPECT_EQ(image->contentSize(), Size(60, 30));
    MenuItemImage* onlyNormal = MenuItemImage::create(normalPath, "");
    EXPECT_EQ(onlyNormal->selectedImage(), nullptr);

    Sprite* text = spriteOf(testing_media::solidImage(50, 20, kWhite));
    MenuItemLabel* label = MenuItemLabel::create(text, [&](MenuItem*) { ++labelTaps; });
    label->setPosition(220, 120);
    EXPECT_EQ(label->contentSize(), Size(50, 20));

    Scene* scene = Scene::create();
    Menu* menu = Menu::create({image, label});
    // With the menu at the origin, the positions of the items are also the scene points touched
    // below.
    menu->setPosition(0, 0);
    scene->addChild(menu);
    harness.runScene(scene);

    // Press and release are sent separately, each followed by a step, so that the pressed look can
    // be seen in between. The tap is counted once the touch is released.
    harness.touchDown(harness.toWindow({80, 120}));
    harness.step();
    EXPECT_TRUE(image->selectedImage()->isVisible());
    EXPECT_FALSE(image->normalImage()->isVisible());
    harness.touchUp(harness.toWindow({80, 120}));
    harness.step();
    EXPECT_EQ(imageTaps, 1);
    EXPECT_TRUE(image->normalImage()->isVisible());

    harness.touchDown(harness.toWindow({220, 120}));
    harness.step();
    // The label item shows a press by scaling the text node itself, so the scale has to be back at
    // 1 after the release.
    EXPECT_FLOAT_EQ(text->scaleX(), MenuItemLabel::kPressedScale);
    harness.touchUp(harness.toWindow({220, 120}));
    harness.step();
    EXPECT_EQ(labelTaps, 1);
    EXPECT_FLOAT_EQ(text->scaleX(), 1);

    // Disabling recolours the text and must block taps: the count stays at 1 after a full tap.
    // Enabling brings back the white it had before.
    label->setEnabled(false);
    EXPECT_EQ(text->color(), MenuItemLabel::kDisabledColor);
    harness.tapAt({220, 120});
    EXPECT_EQ(labelTaps, 1);
    label->setEnabled(true);
    EXPECT_EQ(text->color(), colors::white);

    // A picture that cannot be found still gives a usable item, only without a size.
    MenuItemImage* missing = MenuItemImage::create((folder / "none.png").string(), "");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->contentSize(), Size(0, 0));
    std::filesystem::remove_all(folder);
}

}  // namespace
