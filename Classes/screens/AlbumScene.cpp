// The album's pages of thumbnails, the big view, and the swipes and taps between them. The
// list comes from the host; the pictures are read straight from the paths it gives.
#include "screens/AlbumScene.h"

#include <algorithm>
#include <cmath>

#include "app/GameManager.h"
#include "engine/core/Touch.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "host/Host.h"
#include "host/ScreenshotX.h"
#include "screens/MainMenuScene.h"
#include "sound/SoundManager.h"

namespace {

// --- Pictures and names --------------------------------------------------------------------
constexpr const char* kBackgroundPicture = "Album/album_background.png";
constexpr const char* kEmptyPicture = "Album/album_empty.png";
constexpr const char* kPageDotPicture = "Particles/dot.png";
constexpr const char* kScreenName = "Photo Album";

// --- Page layout (fractions of the background, points) and z-orders -----------------------
constexpr std::size_t kColumns = 3;
constexpr std::size_t kRows = 2;
constexpr std::size_t kPhotosPerPage = kColumns * kRows;
// Indexed by column and row of a slot; a new column or row needs its own fraction here, or it
// lands at 0.
constexpr double kColumnX[kColumns] = {0.2, 0.5, 0.8};
constexpr double kRowY[kRows] = {0.64, 0.34};
constexpr float kThumbnailWidth = 250;  // the photo's box on a page; it keeps its shape
constexpr float kThumbnailHeight = 188;
constexpr float kThumbnailBorder = 10;  // white card around a photo
// One tilt for each slot of a page, in slot order.
constexpr float kTiltDegrees[kPhotosPerPage] = {-3, 2, -1.5f, 2.5f, -2, 1.5f};
constexpr double kEmptyY = 0.5;
constexpr double kPageDotsY = 0.17;  // one dot a page, between the rows and the floor
constexpr float kPageDotSpacing = 30;
constexpr float kPageDotScale = 0.6f;
constexpr engine::Color3B kPageDotShown = {142, 79, 181};   // plum
constexpr engine::Color3B kPageDotOther = {184, 194, 207};  // metal mid
constexpr int kPageZ = 2;
constexpr int kBigViewZ = 400;  // on the background, under the back button (its menu is at 500)

// --- Big view ------------------------------------------------------------------------------
constexpr float kBigFractionOfWindow = 0.86f;  // of the window's width and of its height
constexpr float kBannerBandPoints = 78;        // the house banner's band along the top edge
constexpr float kBigBorder = 16;
constexpr engine::Color4B kDimColour = {59, 42, 74, 200};  // ink, so the photo stands out

// --- Cards and gestures (points) -----------------------------------------------------------
constexpr engine::Color4B kInkColour = {59, 42, 74, 255};
constexpr engine::Color4B kCardColour = {255, 255, 255, 255};
constexpr float kInkPoints = 3;
// Between the tap slop and this distance a finger does nothing: a sideways drag of 40 points is
// neither a tap nor a swipe.
constexpr float kSwipePoints = 60;  // a finger that moves this far sideways turns the page
constexpr float kTapSlopPoints = 24;
constexpr double kMoveInSeconds = 0.5;

// Tests in the node's own space, so a tilted card is hit along its tilted edges and not in an
// upright box around it. The ink outline hangs outside the content size and does not count.
bool within(const engine::Node& node, engine::Point world) {
    const engine::Point local = node.convertToNodeSpace(world);
    const engine::Size size = node.contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

}  // namespace

AlbumScene* AlbumScene::create() {
    return engine::createAutoreleased<AlbumScene>();
}

engine::Scene* AlbumScene::scene() {
    return sceneWithKeypad(create());
}

bool AlbumScene::init() {
    if (!BaseScene::init()) return false;
    // Nothing is laid over the photos.
    GameManager::sharedGameManager()->showIconsBanner = false;
    Host::current().GA_sendScreenMeasurement(kScreenName);
    // Comes after the banner flag is cleared, because setBackground reads that flag to decide on
    // the banner, and BaseScene::init has just set it to true. It also fills backgroundSize, which
    // the placing below divides into fractions.
    setBackground(kBackgroundPicture);
    setNavButtons(false);
    // The list is read once for each scene, so photo indices keep their meaning until the scene
    // goes.
    photos_ = Host::current().savedScreenshots(ScreenshotX::kPhotoName);
    if (photos_.empty()) {
        engine::Sprite* empty = engine::Sprite::create(kEmptyPicture);
        empty->setPosition(static_cast<float>(backgroundSize.width * 0.5),
                           static_cast<float>(backgroundSize.height * kEmptyY));
        background->addChild(empty, kPageZ);
        emptyPicture_ = empty;
    } else {
        showPage(0);
    }
    // Harmless for an empty album: there are no thumbnails to hit, and swipe finds no page at -6
    // or at 6.
    setTouchEnabled(true);
    return true;
}

// Thumbnails and big views load from the same path, which is also the cache key, so one removal
// for each path covers both.
void AlbumScene::onExit() {
    // Photos are big and seldom shown again: the cache does not keep them.
    for (const std::string& path : photos_)
        engine::TextureCache::shared().removeTextureForKey(path);
    BaseScene::onExit();
}

// Fits the photo into the box without changing its shape, then wraps it in border and ink. A 1024
// x 768 photo in the 250 x 188 box gets the scale 250 / 1024, about 0.244, and becomes 250 x
// 187.5; with 10 points of border the card is 270 x 207.5. The caller positions the card and adds
// it to a parent.
engine::Node* AlbumScene::photoCard(const std::string& path, float boxWidth, float boxHeight,
                                    float borderPoints) {
    engine::Sprite* photo = engine::Sprite::create(path);
    const engine::Size pixels = photo->contentSize();
    // A picture without a size would divide by zero here; it keeps scale 1, and the card takes the
    // box's measure instead.
    const float scale = pixels.width > 0 && pixels.height > 0
                            ? std::min(boxWidth / pixels.width, boxHeight / pixels.height)
                            : 1.0f;
    const float photoWidth = pixels.width > 0 ? pixels.width * scale : boxWidth;
    const float photoHeight = pixels.height > 0 ? pixels.height * scale : boxHeight;
    const float cardWidth = photoWidth + 2 * borderPoints;
    const float cardHeight = photoHeight + 2 * borderPoints;

    engine::Node* card = engine::Node::create();
    card->setContentSize({cardWidth, cardHeight});
    // With a centred anchor, callers place the card by its middle and a tilt turns it about that
    // point.
    card->setAnchorPoint({0.5f, 0.5f});
    // Ink, white card and photo share one z-order and are drawn in the order they are added, so
    // this order matters. The ink starts 3 points outside the card and is 6 points larger each
    // way, which leaves an even outline.
    engine::LayerColor* ink = engine::LayerColor::create(kInkColour, cardWidth + 2 * kInkPoints,
                                                         cardHeight + 2 * kInkPoints);
    ink->setPosition(-kInkPoints, -kInkPoints);
    card->addChild(ink);
    card->addChild(engine::LayerColor::create(kCardColour, cardWidth, cardHeight));
    photo->setScale(scale);
    photo->setPosition(cardWidth * 0.5f, cardHeight * 0.5f);
    card->addChild(photo);
    return card;
}

// Accepts any photo on the wanted page and rounds down to the page's first: 8 becomes 8 - 8 % 6 =
// 6. It checks no range; swipe and closeBig pass indices inside the list.
void AlbumScene::showPage(std::size_t firstPhoto) {
    if (page_) page_->removeFromParent();
    // The entries are weak pointers to cards of the page just removed, so they must go with it.
    thumbnails_.clear();
    firstShown_ = firstPhoto - firstPhoto % kPhotosPerPage;
    page_ = engine::Node::create();
    background->addChild(page_, kPageZ);
    // The last page may be short: with 14 photos, the page starting at 12 ends at 14 and shows
    // two.
    const std::size_t end = std::min(photos_.size(), firstShown_ + kPhotosPerPage);
    for (std::size_t photo = firstShown_; photo < end; ++photo) {
        addThumbnail(photo, photo - firstShown_);
    }
    addPageDots();
}

void AlbumScene::addPageDots() {
    // Rounds up, so 13 photos give (13 + 5) / 6 = 3 pages.
    const std::size_t pages = (photos_.size() + kPhotosPerPage - 1) / kPhotosPerPage;
    if (pages < 2) return;
    const std::size_t shown = firstShown_ / kPhotosPerPage;
    // Centres the row: three dots stand 30 points left of the middle, on it, and 30 points right
    // of it.
    const float firstX = static_cast<float>(backgroundSize.width * 0.5) -
                         kPageDotSpacing * static_cast<float>(pages - 1) * 0.5f;
    for (std::size_t page = 0; page < pages; ++page) {
        engine::Sprite* dot = engine::Sprite::create(kPageDotPicture);
        dot->setColor(page == shown ? kPageDotShown : kPageDotOther);
        dot->setScale(kPageDotScale);
        dot->setPosition(firstX + kPageDotSpacing * static_cast<float>(page),
                         static_cast<float>(backgroundSize.height * kPageDotsY));
        // The dots belong to the page node, so showPage removes them along with the thumbnails.
        page_->addChild(dot);
    }
}

// Slots fill row by row, the upper row first. Slot 4 is column 1, row 1: 0.5 of the width, 0.34 of
// the height, tilted by -2 degrees.
void AlbumScene::addThumbnail(std::size_t photo, std::size_t slot) {
    engine::Node* card =
        photoCard(photos_[photo], kThumbnailWidth, kThumbnailHeight, kThumbnailBorder);
    card->setPosition(static_cast<float>(backgroundSize.width * kColumnX[slot % kColumns]),
                      static_cast<float>(backgroundSize.height * kRowY[slot / kColumns]));
    card->setRotation(kTiltDegrees[slot]);
    page_->addChild(card);
    // The position in this list equals the slot; touchesEnded adds it to firstShown_ to find the
    // photo.
    thumbnails_.push_back(card);
}

// Opens a photo, or replaces the one already big when a swipe moves on. An index outside the list
// changes nothing, and the sign is tested before the cast, which would turn -1 into a huge number.
void AlbumScene::showBig(int photo) {
    if (photo < 0 || static_cast<std::size_t>(photo) >= photos_.size()) return;
    if (bigView_) bigView_->removeFromParent();
    // The whole window, in the background's points (a wide window shows more than it).
    const engine::Size window = engine::Director::shared().winSize();
    const engine::Point lowerLeft = background->convertToNodeSpace({0, 0});
    const engine::Point upperRight = background->convertToNodeSpace({window.width, window.height});
    const float width = upperRight.x - lowerLeft.x;
    const float height = upperRight.y - lowerLeft.y;
    // The band is given in window points; this ratio turns it into background points. Where the
    // background is drawn at twice its size, 78 becomes 39.
    const float bannerBand = kBannerBandPoints * height / window.height;
    bigView_ = engine::LayerColor::create(kDimColour, width, height);
    // Negative coordinates are normal here: the window's corner lies outside a background narrower
    // than the window.
    bigView_->setPosition(lowerLeft);
    // Below the band a house banner may cover.
    const float clearHeight = height - bannerBand;
    engine::Node* card = photoCard(photos_[photo], width * kBigFractionOfWindow,
                                   clearHeight * kBigFractionOfWindow, kBigBorder);
    card->setPosition(width * 0.5f, clearHeight * 0.5f);
    bigView_->addChild(card);
    background->addChild(bigView_, kBigViewZ);
    bigPhoto_ = photo;
}

void AlbumScene::closeBig() {
    if (!bigView_) return;
    bigView_->removeFromParent();
    // A null bigView_ is what tells swipe, touchesEnded and prevBtnPressed that the page is in
    // front again.
    bigView_ = nullptr;
    // The page shows the photo last seen big.
    if (static_cast<std::size_t>(bigPhoto_) / kPhotosPerPage != firstShown_ / kPhotosPerPage)
        showPage(static_cast<std::size_t>(bigPhoto_));
    bigPhoto_ = -1;
}

// At either end of the list nothing moves and no click sounds. The arithmetic is signed so that
// one page back from 0 gives -6 and is refused instead of wrapping round.
void AlbumScene::swipe(int direction) {
    if (bigView_) {
        const int next = bigPhoto_ + direction;
        if (next < 0 || static_cast<std::size_t>(next) >= photos_.size()) return;
        SoundManager::sharedSoundManager()->playButtonClick();
        showBig(next);
        return;
    }
    const long first =
        static_cast<long>(firstShown_) + direction * static_cast<long>(kPhotosPerPage);
    if (first < 0 || static_cast<std::size_t>(first) >= photos_.size()) return;
    SoundManager::sharedSoundManager()->playButtonClick();
    showPage(static_cast<std::size_t>(first));
}

// Judges the gesture once, when the finger lifts, from the first touch of the set. A swipe needs
// at least 60 points sideways and more sideways than vertical travel. A tap on the big view does
// nothing.
void AlbumScene::touchesEnded(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    const engine::Touch& touch = *touches.front();
    const float dx = touch.location().x - touch.startLocation().x;
    const float dy = touch.location().y - touch.startLocation().y;
    if (std::fabs(dx) >= kSwipePoints && std::fabs(dx) > std::fabs(dy)) {
        // A finger moving left brings the next (older) photos in from the right.
        swipe(dx < 0 ? 1 : -1);
        return;
    }
    if (std::hypot(dx, dy) > kTapSlopPoints || bigView_) return;
    for (std::size_t slot = 0; slot < thumbnails_.size(); ++slot) {
        if (within(*thumbnails_[slot], touch.location())) {
            SoundManager::sharedSoundManager()->playButtonClick();
            showBig(static_cast<int>(firstShown_ + slot));
            return;
        }
    }
}

void AlbumScene::keyBackClicked() {
    prevBtnPressed();
}

void AlbumScene::prevBtnPressed() {
    SoundManager::sharedSoundManager()->playButtonClick();
    // The return lets one press close the photo without also leaving the album.
    if (bigView_) {
        closeBig();
        return;
    }
    engine::Director::shared().replaceScene(
        engine::TransitionMoveInL::create(kMoveInSeconds, MainMenuScene::scene()));
}
