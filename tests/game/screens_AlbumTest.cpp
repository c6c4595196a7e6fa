// The photo album driven by touches, with the recording host listing photos written for the
// test: pages of six newest first, a tap shows one big, swipes go to the next and previous
// photo or page and stop at the ends, back closes the big photo and then leaves for the
// main menu; the main menu's album button opens it.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/ImageCodec.h"
#include "screens/AlbumScene.h"
#include "screens/MainMenuScene.h"
#include "screens_Fixture.h"

namespace {

constexpr double kSwipeSeconds = 0.2;
constexpr int kPhotoCount = 8;  // a full page and two more

class AlbumTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        gallery_ = testing_media::makeTempFolder("album");
        std::string listing;
        // Counts down so that the listing is newest first: photos_[0] is plumcrest-8 and
        // photos_[7] is plumcrest-1. Paths are joined by newlines with none after the last, which
        // is the pass where i is 1.
        for (int i = kPhotoCount; i >= 1; --i) {
            const std::string path =
                (gallery_ / ("plumcrest-" + std::to_string(i) + ".png")).string();
            // A fatal failure here ends SetUp and the test body is then not run, so no test works
            // with half a gallery.
            ASSERT_TRUE(
                engine::savePng(testing_media::solidImage(64, 48, {255, 0, 0, 255}), path, false));
            listing += path + (i > 1 ? "\n" : "");
            photos_.push_back(path);
        }
        host().setStringResult("getSavedScreenshots", listing);
    }
    void TearDown() override {
        ScreensTest::TearDown();
        // The folder goes last, so the photo files are still there while the base fixture tears
        // down.
        std::filesystem::remove_all(gallery_);
    }

    AlbumScene* openAlbum() {
        AlbumScene* album = run<AlbumScene>(&AlbumScene::scene);
        harness().advance(0.1);
        return album;
    }
    // Older photos lie to the right, so going towards them drags the finger leftwards, from x 800
    // to x 200.
    void swipe(bool towardOlder) {
        const engine::Point right{800, 384};
        const engine::Point left{200, 384};
        harness().drag(towardOlder ? right : left, towardOlder ? left : right, kSwipeSeconds);
        harness().advance(0.1);
    }

    std::filesystem::path gallery_;
    std::vector<std::string> photos_;  // newest first, as listed
};

TEST_F(AlbumTest, PagesTapsSwipesAndBack) {
    AlbumScene* album = openAlbum();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->photos(), photos_);
    EXPECT_EQ(callsOf("getSavedScreenshots").at(0).arguments.at(0), "plumcrest");
    ASSERT_EQ(album->thumbnails().size(), 6u);
    EXPECT_EQ(album->emptyPicture(), nullptr);

    // The steps run in order on one album, each starting where the one before ended. firstShown is
    // an index into the photo list: the second page starts at 6 and shows the remaining 8 - 6 = 2.
    const struct {
        const char* step;
        bool towardOlder;
        std::size_t firstShown;
        std::size_t thumbnails;
    } pages[] = {
        {"to the second page", true, 6, 2},
        {"past the last page: stays", true, 6, 2},
        {"back to the first page", false, 0, 6},
        {"before the first page: stays", false, 0, 6},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.step);
        swipe(page.towardOlder);
        EXPECT_EQ(album->firstShown(), page.firstShown);
        EXPECT_EQ(album->thumbnails().size(), page.thumbnails);
        EXPECT_EQ(album->bigPhoto(), -1);
    }

    // The last swipes ended on the first page, so thumbnail 5 is photo 5, the last one there. The
    // next swipe then has to cross the page border to photo 6.
    harness().tapNode(album->thumbnails().at(5));
    EXPECT_EQ(album->bigPhoto(), 5);
    const struct {
        const char* step;
        bool towardOlder;
        int bigPhoto;
    } photos[] = {
        {"the next photo", true, 6},
        {"the last photo", true, 7},
        {"past the last: stays", true, 7},
        {"the one before", false, 6},
    };
    // While a photo is big the same swipe moves by one photo instead of one page.
    for (const auto& photo : photos) {
        SCOPED_TRACE(photo.step);
        swipe(photo.towardOlder);
        EXPECT_EQ(album->bigPhoto(), photo.bigPhoto);
    }

    harness().pressBack();
    EXPECT_EQ(album->bigPhoto(), -1);
    // The photo was opened from the page starting at 0. Photo 6, the last seen big, is the first
    // of the second page, so closing it must also have turned the page.
    EXPECT_EQ(album->firstShown(), 6u) << "the page shows the photo last seen big";
    EXPECT_EQ(shownLayer<AlbumScene>(), album) << "the first back only closes the photo";
    harness().pressBack();
    harness().advance(1);
    EXPECT_NE(shownLayer<MainMenuScene>(), nullptr);
}

TEST_F(AlbumTest, TheMainMenusButtonOpensTheAlbum) {
    engine::SettingsStore::shared().setBoolForKey("PelkoPrivacyPolicy", true);
    MainMenuScene* menu = run<MainMenuScene>(&MainMenuScene::scene);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->albumButton, nullptr);
    harness().tapNode(menu->albumButton);
    harness().advance(1);
    EXPECT_NE(shownLayer<AlbumScene>(), nullptr);
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(analyticsEvents().back(), (Event{"Engagement", "Button", "Album"}));
}

TEST_F(AlbumTest, AnEmptyAlbumShowsItsPictureAndNoThumbnail) {
    // Replaces the listing made in SetUp, and has to do so before the album opens and asks for it.
    host().setStringResult("getSavedScreenshots", "");
    AlbumScene* album = openAlbum();
    ASSERT_NE(album, nullptr);
    EXPECT_TRUE(album->photos().empty());
    EXPECT_TRUE(album->thumbnails().empty());
    ASSERT_NE(album->emptyPicture(), nullptr);
    EXPECT_EQ(pictureOf(dynamic_cast<engine::Sprite*>(album->emptyPicture()), "Images/"),
              "Album/album_empty.png");
}

}  // namespace
