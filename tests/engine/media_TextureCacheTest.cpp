// The texture cache on real files in a temporary resource root: lookup order, decode by
// content, missing, corrupt and truncated pictures (one log line, empty texture), the
// quiet "can this picture be loaded" check, sharing, dropping unused and reloading,
// pictures decoded ahead on workers, and pixels given up once uploaded.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFrame.h"
#include "support/HeadlessHarness.h"

using namespace engine;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};

class TextureCacheFiles : public testing::Test {
protected:
    void SetUp() override {
        root = testing_media::makeTempFolder("texture-cache");
        std::filesystem::create_directories(root / "Images" / "Menu");
        savedRoot = FileSystem::shared().resourceRoot();
        savedDirectory = FileSystem::shared().resourceDirectory();
        FileSystem::shared().setResourceRoot(root.string());
        FileSystem::shared().setResourceDirectory("Images");
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
        setLogToStandardError(false);
    }
    void TearDown() override {
        setLogSink({});
        setLogToStandardError(true);
        TextureCache::shared().removeAllTextures();
        AutoreleasePool::current().drain();
        Director::shared().setContentScaleFactor(1);
        FileSystem::shared().setResourceRoot(savedRoot);
        FileSystem::shared().setResourceDirectory(savedDirectory);
        std::filesystem::remove_all(root);
    }
    void writePng(const std::string& relative, int width, int height, Color4B color) {
        ASSERT_TRUE(savePng(testing_media::solidImage(width, height, color),
                            (root / relative).string(), true));
    }
    void writeBytes(const std::string& relative, const std::string& bytes) {
        std::ofstream(root / relative, std::ios::binary) << bytes;
    }
    std::string pngBytes(int width, int height, Color4B color) {
        auto path = root / "scratch.png";
        savePng(testing_media::solidImage(width, height, color), path.string(), true);
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(path);
        return bytes;
    }

    std::filesystem::path root;
    std::string savedRoot;
    std::string savedDirectory;
    std::vector<std::string> logLines;
};

TEST_F(TextureCacheFiles, LooksUnderTheResourceDirectoryFirstThenTheRoot) {
    writePng("Images/Menu/button.png", 8, 4, kRed);
    writePng("Menu.png", 6, 6, kGreen);
    std::filesystem::create_directories(root / "Menu");
    writePng("Menu/button.png", 2, 2, kGreen);  // shadowed by the Images copy

    Texture* fromImages = TextureCache::shared().addImage("Menu/button.png");
    EXPECT_EQ(fromImages->pixelWidth(), 8);
    EXPECT_EQ(fromImages->image().pixelAt(0, 0), kRed);
    EXPECT_EQ(TextureCache::shared().addImage("Images/Menu/button.png"), fromImages)
        << "two spellings of one file share a texture";
    Texture* fromRoot = TextureCache::shared().addImage("Menu.png");
    EXPECT_EQ(fromRoot->pixelWidth(), 6);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(TextureCacheFiles, DecodesByContentNotByName) {
    writeBytes("Images/photo.jpg", pngBytes(5, 3, kGreen));  // a PNG under a JPEG name
    Texture* texture = TextureCache::shared().addImage("photo.jpg");
    EXPECT_FALSE(texture->isEmpty());
    EXPECT_EQ(texture->pixelHeight(), 3);

    // A real JPEG under a PNG name.
    Image picture = testing_media::solidImage(16, 8, kRed);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, 32,
                                           picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(IMG_SaveJPG(surface, (root / "Images" / "shot.png").c_str(), 90), 0);
    SDL_FreeSurface(surface);
    Texture* jpeg = TextureCache::shared().addImage("shot.png");
    ASSERT_FALSE(jpeg->isEmpty());
    EXPECT_EQ(jpeg->pixelWidth(), 16);
    Color4B middle = jpeg->image().pixelAt(8, 4);
    EXPECT_GT(middle.r, 240);
    EXPECT_LT(middle.g, 20);
}

TEST_F(TextureCacheFiles, UnloadablePicturesGiveOneLogLineAndAnEmptyTexture) {
    std::string valid = pngBytes(16, 16, kRed);
    struct Case {
        const char* name;
        const char* path;
        std::string contents;  // empty: no file at all
    };
    const Case cases[] = {
        {"missing", "Images/nothing_here.png", ""},
        {"garbage", "Images/garbage.png", "this is not a picture at all"},
        {"truncated PNG", "Images/truncated.png", valid.substr(0, 40)},
        {"one byte", "Images/tiny.png", " "},
    };
    // Decoded in the frame that asks, or ahead on a worker: the same failure either way.
    for (bool preloaded : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (preloaded ? ", preloaded" : ", decoded on demand"));
            logLines.clear();
            if (!c.contents.empty()) writeBytes(c.path, c.contents);
            std::string relative = std::string(c.path).substr(std::string("Images/").size());
            if (preloaded) {
                TextureCache::shared().preload({relative});
                TextureCache::shared().startPreloads();
            }
            Texture* texture = TextureCache::shared().addImage(relative);
            ASSERT_NE(texture, nullptr);
            EXPECT_TRUE(texture->isEmpty());
            ASSERT_EQ(logLines.size(), 1u);
            EXPECT_NE(logLines[0].find(relative), std::string::npos) << logLines[0];
            EXPECT_EQ(TextureCache::shared().textureForKey(relative), nullptr)
                << "failures are not kept";

            Sprite* sprite = Sprite::create(relative);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->contentSize(), Size(0, 0));
        }
}

TEST_F(TextureCacheFiles, CanLoadImageAnswersQuietlyAndSeesNewFiles) {
    writeBytes("Images/broken.png", "xx");
    EXPECT_FALSE(TextureCache::shared().canLoadImage("icon.png"));
    EXPECT_FALSE(TextureCache::shared().canLoadImage("broken.png"));
    EXPECT_FALSE(TextureCache::shared().canLoadImage(""));
    EXPECT_TRUE(logLines.empty()) << logLines.front();

    writePng("icon.png", 4, 4, kGreen);  // e.g. downloaded after the first question
    EXPECT_TRUE(TextureCache::shared().canLoadImage("icon.png"));
    auto absolute = (root / "icon.png").string();
    EXPECT_TRUE(TextureCache::shared().canLoadImage(absolute));
}

TEST_F(TextureCacheFiles, SharesTexturesDropsUnusedAndReloads) {
    writePng("Images/a.png", 4, 4, kRed);
    writePng("Images/b.png", 4, 4, kRed);
    Texture* a = TextureCache::shared().addImage("a.png");
    EXPECT_EQ(TextureCache::shared().addImage("a.png"), a);
    Sprite* holder = Sprite::create("b.png");
    holder->retain();
    AutoreleasePool::current().drain();
    EXPECT_EQ(TextureCache::shared().textureCount(), 2u);

    TextureCache::shared().removeUnusedTextures();
    EXPECT_EQ(TextureCache::shared().textureForKey("a.png"), nullptr);
    ASSERT_EQ(TextureCache::shared().textureForKey("b.png"), holder->texture());

    writePng("Images/b.png", 4, 4, kGreen);
    TextureCache::shared().reloadAllTextures();
    EXPECT_EQ(holder->texture()->image().pixelAt(1, 1), kGreen);

    std::filesystem::remove(root / "Images" / "b.png");
    TextureCache::shared().reloadAllTextures();  // a vanished file keeps what was decoded
    EXPECT_EQ(holder->texture()->image().pixelAt(1, 1), kGreen);
    holder->release();
}

// A scene that has left, directly or at the end of a transition, takes out of the cache
// the pictures only it used; those the incoming scene shares stay decoded.
TEST_F(TextureCacheFiles, ALeavingSceneTakesOnlyItsOwnPicturesOut) {
    for (const char* name :
         {"Images/first.png", "Images/shared.png", "Images/second.png", "Images/third.png"}) {
        writePng(name, 4, 4, kRed);
    }
    auto sceneWith = [](std::initializer_list<const char*> pictures) {
        Scene* scene = Scene::create();
        for (const char* picture : pictures) scene->addChild(Sprite::create(picture));
        return scene;
    };
    plumcrest::headless::HeadlessHarness harness;
    harness.runScene(sceneWith({"first.png", "shared.png"}));
    harness.step();
    harness.director().replaceScene(sceneWith({"shared.png", "second.png"}));
    harness.step();
    EXPECT_EQ(TextureCache::shared().textureForKey("first.png"), nullptr);
    EXPECT_NE(TextureCache::shared().textureForKey("shared.png"), nullptr);
    EXPECT_NE(TextureCache::shared().textureForKey("second.png"), nullptr);

    harness.director().replaceScene(TransitionFade::create(0.5, sceneWith({"third.png"})));
    harness.step();
    EXPECT_NE(TextureCache::shared().textureForKey("second.png"), nullptr)
        << "the outgoing scene still shows during the transition";
    harness.advance(1.0);
    EXPECT_EQ(TextureCache::shared().textureForKey("second.png"), nullptr);
    EXPECT_EQ(TextureCache::shared().textureForKey("shared.png"), nullptr);
    EXPECT_NE(TextureCache::shared().textureForKey("third.png"), nullptr);
}

TEST_F(TextureCacheFiles, ContentSizeIsPixelsOverTheContentScaleFactor) {
    writePng("Images/wide.png", 200, 100, kRed);
    Director::shared().setContentScaleFactor(2);
    Texture* texture = TextureCache::shared().addImage("wide.png");
    EXPECT_EQ(texture->contentSize(), Size(100, 50));
    EXPECT_EQ(Sprite::create("wide.png")->contentSize(), Size(100, 50));
}

TEST_F(TextureCacheFiles, DecodesFromMemoryUnderAKey) {
    std::string bytes = pngBytes(3, 7, kGreen);
    auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    Texture* texture = TextureCache::shared().addImageFromMemory(data, bytes.size(), "mem");
    EXPECT_EQ(texture->pixelHeight(), 7);
    EXPECT_EQ(TextureCache::shared().addImageFromMemory(nullptr, 0, "mem"), texture);
    Texture* broken = TextureCache::shared().addImageFromMemory(data, 10, "bad");
    EXPECT_TRUE(broken->isEmpty());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("bad"), std::string::npos);
}

// Pictures decoded ahead, on worker threads once the frame is drawn, are taken decoded by
// the sprite that asks for them; a folder stands for the pictures in it, and a picture
// already kept or already started is not decoded twice.
TEST_F(TextureCacheFiles, PreloadedPicturesAreReadyWhenASpriteAsksForThem) {
    writePng("Images/Menu/a.png", 6, 4, kRed);
    writePng("Images/Menu/b.png", 3, 5, kGreen);
    writePng("Images/kept.png", 2, 2, kGreen);
    Texture* kept = TextureCache::shared().addImage("kept.png");
    std::mutex decodersMutex;
    std::vector<std::thread::id> decoders;
    setDecodeObserver([&] {
        std::lock_guard lock(decodersMutex);
        decoders.push_back(std::this_thread::get_id());
    });

    TextureCache::shared().preload({"Menu", "Menu/a.png", "kept.png", "no_such_folder"});
    TextureCache::shared().startPreloads();
    EXPECT_EQ(TextureCache::shared().preloadCount(), 2u);
    TextureCache::shared().waitForPreloads();
    ASSERT_EQ(decoders.size(), 2u);
    for (std::thread::id decoder : decoders)
        EXPECT_NE(decoder, std::this_thread::get_id()) << "decoded ahead on the main thread";

    Sprite* a = Sprite::create("Menu/a.png");
    EXPECT_EQ(a->contentSize(), Size(6, 4));
    EXPECT_EQ(a->texture()->image().pixelAt(5, 3), kRed);
    EXPECT_EQ(TextureCache::shared().preloadCount(), 1u);
    Sprite* b = Sprite::create("Images/Menu/b.png");
    EXPECT_EQ(b->texture()->image().pixelAt(2, 4), kGreen);
    EXPECT_EQ(TextureCache::shared().preloadCount(), 0u);
    EXPECT_EQ(TextureCache::shared().addImage("kept.png"), kept);
    setDecodeObserver({});
    EXPECT_EQ(decoders.size(), 2u) << "a preloaded picture was decoded again";
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

// Pictures decoded ahead for a way the player did not take are dropped once another scene
// has come in, finished or not; asked for later, they are decoded in that frame, whole.
TEST_F(TextureCacheFiles, ASceneThatComesInDropsThePicturesNobodyTook) {
    constexpr int kPictures = 24;
    for (int i = 0; i < kPictures; ++i)
        writePng("Images/Menu/p" + std::to_string(i) + ".png", 64, 64, kRed);
    plumcrest::headless::HeadlessHarness harness;
    harness.runScene(Scene::create());
    for (bool withTransition : {false, true}) {
        SCOPED_TRACE(withTransition ? "through a transition" : "directly");
        TextureCache::shared().preload({"Menu"});
        TextureCache::shared().startPreloads();
        EXPECT_EQ(TextureCache::shared().preloadCount(), static_cast<std::size_t>(kPictures));
        Scene* next = Scene::create();
        harness.director().replaceScene(withTransition ? TransitionFade::create(0.5, next) : next);
        harness.advance(1.0);
        EXPECT_EQ(TextureCache::shared().preloadCount(), 0u);
        Texture* late = TextureCache::shared().addImage("Menu/p7.png");
        EXPECT_EQ(late->image().pixelAt(63, 63), kRed);
        TextureCache::shared().removeAllTextures();
    }
}

// A scene that comes in asks for the pictures of the scenes after it while the scene it
// replaces still holds its own. The way back to that scene is decoded ahead all the same,
// once the outgoing scene has let its pictures go, through a transition or directly.
TEST_F(TextureCacheFiles, PicturesOfTheSceneLeftAreDecodedAheadForTheWayBack) {
    struct AsksForTheWayBack : Scene {
        void onEnterTransitionDidFinish() override {
            Scene::onEnterTransitionDidFinish();
            TextureCache::shared().preload({"Menu/back.png"});
        }
    };
    writePng("Images/Menu/back.png", 8, 8, kGreen);
    for (bool withTransition : {false, true}) {
        SCOPED_TRACE(withTransition ? "through a transition" : "directly");
        plumcrest::headless::HeadlessHarness harness;
        Scene* left = Scene::create();
        left->addChild(Sprite::create("Menu/back.png"));
        harness.runScene(left);
        harness.advance(0.1);
        Scene* next = engine::createAutoreleased<AsksForTheWayBack>();
        harness.director().replaceScene(withTransition ? TransitionFade::create(0.5, next) : next);
        harness.advance(1.0);
        EXPECT_EQ(TextureCache::shared().textureForKey("Menu/back.png"), nullptr)
            << "the scene left still holds its picture";
        EXPECT_EQ(TextureCache::shared().preloadCount(), 1u) << "the way back is not decoded ahead";
        TextureCache::shared().removeAllTextures();
    }
}

// Between frames, pictures decoded ahead are made into textures and uploaded, a budget's
// worth at a time, so the frame that builds their scene finds them on the GPU; those a
// scene that comes in does not take are dropped with the rest.
TEST_F(TextureCacheFiles, PicturesDecodedAheadAreOnTheGpuBeforeTheirSceneIsBuilt) {
    constexpr std::size_t kBudgetBytes = 32 * 32 * 4;  // one of these pictures a call
    writePng("Images/Menu/a.png", 32, 32, kRed);
    writePng("Images/Menu/b.png", 32, 32, kGreen);
    auto renderer = SdlRenderer::createHeadless(Size(32, 32));
    ASSERT_NE(renderer, nullptr);
    TextureCache::shared().preload({"Menu"});
    TextureCache::shared().startPreloads();
    TextureCache::shared().waitForPreloads();
    TextureCache::shared().uploadPreloads(*renderer, kBudgetBytes);
    EXPECT_EQ(TextureCache::shared().pixelBytes(), kBudgetBytes) << "one left to upload";
    TextureCache::shared().uploadPreloads(*renderer, kBudgetBytes);
    EXPECT_EQ(TextureCache::shared().pixelBytes(), 0u) << "both on the GPU only";
    EXPECT_EQ(TextureCache::shared().preloadCount(), 2u) << "uploaded, still not taken";

    Sprite* a = Sprite::create("Menu/a.png");
    EXPECT_NE(a->texture()->gpuCopy(), nullptr) << "the build would upload it";
    EXPECT_EQ(a->contentSize(), Size(32, 32));
    a->setAnchorPoint({0, 0});
    Node* root = Node::create();
    root->addChild(a);
    EXPECT_TRUE(testing_media::pixelNear(testing_media::drawTree(*renderer, *root), 16, 16, kRed));
    EXPECT_EQ(TextureCache::shared().preloadCount(), 1u);

    TextureCache::shared().dropPreloads();
    EXPECT_EQ(TextureCache::shared().preloadCount(), 0u);
    EXPECT_EQ(TextureCache::shared().textureForKey("Menu/b.png"), nullptr);
    EXPECT_EQ(TextureCache::shared().addImage("Menu/a.png"), a->texture()) << "taken is kept";
}

// Drawn once, a picture from a file lives only on the GPU; one made in memory keeps its
// pixels, having no file to come back from. A new renderer (a new GL context) decodes the
// file again and draws the same.
TEST_F(TextureCacheFiles, UploadedPicturesGiveUpTheirPixelsAndComeBackFromTheFile) {
    writePng("Images/left.png", 32, 32, kRed);
    Sprite* fromFile = Sprite::create("left.png");
    fromFile->setAnchorPoint({0, 0});
    Sprite* fromMemory = Sprite::createWithTexture(
        Texture::createWithImage(testing_media::solidImage(32, 32, kGreen)));
    fromMemory->setAnchorPoint({0, 0});
    fromMemory->setPosition({32, 0});
    Node* root = Node::create();
    root->addChild(fromFile);
    root->addChild(fromMemory);

    Image frames[2];
    for (Image& frame : frames) {
        auto renderer = SdlRenderer::createHeadless(Size(64, 32));
        ASSERT_NE(renderer, nullptr);
        frame = testing_media::drawTree(*renderer, *root);
        EXPECT_FALSE(fromFile->texture()->hasPixels());
        EXPECT_TRUE(fromMemory->texture()->hasPixels());
        EXPECT_EQ(fromFile->texture()->contentSize(), Size(32, 32)) << "the size stays";
        EXPECT_EQ(TextureCache::shared().pixelBytes(), 0u) << "nothing kept but on the GPU";
        EXPECT_TRUE(testing_media::pixelNear(frame, 16, 16, kRed));
        EXPECT_TRUE(testing_media::pixelNear(frame, 48, 16, kGreen));
    }
    EXPECT_EQ(frames[0].rgba, frames[1].rgba);
}

}  // namespace
