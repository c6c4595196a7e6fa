// The icon banner: its layout of at most four icons, the publisher fallback and the taps.
#include "promo/HouseIconsBannerLayer.h"

#include <string>

#include "ads/PelkoAdServiceX.h"
#include "app/GameManager.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "host/Host.h"
#include "promo/CrossPromo.h"
#include "safety/ExitGuard.h"

namespace {
// Layout, as fractions of the banner's width (bw) and height (bh).
constexpr float kHeightOfWindow = 0.1f;  // bh = 0.1 x window height; bw = window width
constexpr float kStarsX = 0.05f;         // of bw
constexpr float kStarsY = 0.5f;          // of bh
constexpr float kFirstIconX = 0.1f;      // of bw
// Icons are anchored at their lower left corner, so with a first edge at 0.1 the four places start
// at 0.1, 0.32, 0.54 and 0.76 of bw. A fifth would start at 0.98, past the "Ad" mark at 0.93.
constexpr float kIconStepX = 0.22f;      // of bw, from one icon to the next
constexpr float kIconY = 0.1f;           // of bh
constexpr std::size_t kMaxIcons = 4;
constexpr int kMenuZ = 2;
// The "Ad" mark, right of the last icon's place, over the icons or the publisher picture.
constexpr const char* kAdMarkPicture = "PelkoHouseAds/ad_mark.png";
constexpr float kAdMarkX = 0.93f;  // of bw
constexpr float kAdMarkY = 0.5f;   // of bh
constexpr int kAdMarkZ = 3;

constexpr const char* kStarsDescription = "CrossPromoX/stars.plist";
constexpr const char* kStarPicture = "CrossPromoX/star.png";
constexpr int kPortrait = 1;       // GameManager::orientation
constexpr int kKokomaluBrand = 2;  // GameManager::publisherBrand
constexpr const char* kCategory = "CrossPromoX";
constexpr const char* kAppAction = "Banner>MarketAppURL";
constexpr const char* kPublisherAction = "Banner>MarketPubURL";
constexpr const char* kPublisherSearchFormat = "market://search?q=pub:%s";

// Brand 2 has pictures of its own and every other value gets the second pair; likewise any
// orientation but 1 counts as landscape.
const char* publisherPicture(int brand, int orientation) {
    const bool kokomalu = brand == kKokomaluBrand;
    if (orientation == kPortrait) {
        return kokomalu ? "CrossPromoX/cpx_banner_kokomalu_portrait.png"
                        : "CrossPromoX/cpx_banner_pelkoapps_portrait.png";
    }
    return kokomalu ? "CrossPromoX/cpx_banner_kokomalu_landscape.png"
                    : "CrossPromoX/cpx_banner_pelkoapps_landscape.png";
}

// A null string reads as empty, so a record with unset fields can be passed on without a check at
// each use.
std::string text(engine::String* string) {
    return string ? string->text() : std::string();
}
}  // namespace

HouseIconsBannerLayer* HouseIconsBannerLayer::create() {
    return engine::createAutoreleased<HouseIconsBannerLayer>();
}

HouseIconsBannerLayer* HouseIconsBannerLayer::create(engine::Array* list) {
    HouseIconsBannerLayer* banner = create();
    if (!banner) return nullptr;
    // The window size and the list must both be set before setContent(), which lays everything out
    // from them. A null list becomes an empty one, which leads to the publisher picture.
    banner->winSize = engine::Director::shared().winSize();
    banner->setPosition(0, 0);
    banner->gameItems = list ? list : engine::Array::create();
    banner->setContent();
    return banner;
}

bool HouseIconsBannerLayer::init() {
    // Opaque black with no size yet: the window size is stored only after init has run, and
    // setContent() then gives the layer its real size.
    if (!engine::LayerColor::init(engine::Color4B{0, 0, 0, 255}, 0, 0)) return false;
    setTouchEnabled(true);
    return true;
}

void HouseIconsBannerLayer::setContent() {
    // Sizing comes first because the stars, the icons and the mark are all placed by fractions of
    // contentSize().
    setContentSize(engine::Size(winSize.width, winSize.height * kHeightOfWindow));
    setPosition(0, 0);
    addstars();
    addGameItems();
    engine::Sprite* adMark = engine::Sprite::create(kAdMarkPicture);
    adMark->setPosition(contentSize().width * kAdMarkX, contentSize().height * kAdMarkY);
    addChild(adMark, kAdMarkZ);
}

void HouseIconsBannerLayer::addstars() {
    engine::ParticleSystem* stars = engine::ParticleSystem::create(kStarsDescription);
    // The stars are decoration: if their description yields no particle system, the banner is
    // built without them.
    if (!stars) return;
    stars->setTexture(engine::TextureCache::shared().addImage(kStarPicture));
    stars->setAutoRemoveOnFinish(true);
    const engine::Size size = contentSize();
    stars->setPosition(size.width * kStarsX, size.height * kStarsY);
    addChild(stars);
}

void HouseIconsBannerLayer::addGameItems() {
    const engine::Size size = contentSize();
    itemButtons = engine::Array::create();
    float x = size.width * kFirstIconX;
    PelkoAdServiceX* ads = PelkoAdServiceX::sharedPelkoAdServiceX();
    for (std::size_t i = 0; i < gameItems->count(); ++i) {
        auto* record = gameItems->at<CrossPromo>(i);
        // Games already on the device are passed over before x advances, so they leave no gap. If
        // record 0 is installed and 1 and 2 are not, record 1 takes the place at 0.1 of bw and
        // record 2 the one at 0.32.
        if (!record || ads->PAS_isApplicationInstalled(text(record->getPackageName()))) continue;
        const std::string icon = text(record->getLocalImagePath());
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            icon, icon, this, &HouseIconsBannerLayer::gameItemCallBack);
        item->setAnchorPoint(engine::Point(0, 0));
        item->setPosition(x, size.height * kIconY);
        // The tag is the index in gameItems, not in itemButtons; the two differ as soon as a
        // record is skipped. gameItemCallBack() finds the record by it, so the list must keep its
        // order while the menu is in use.
        item->setTag(static_cast<int>(i));
        itemButtons->addObject(item);
        // Counts the icons placed rather than the records read, so skipped games don't use up a
        // place and later records can fill the row.
        if (itemButtons->count() >= kMaxIcons) break;
        x += size.width * kIconStepX;
    }
    // Reached when the list is empty or each of its records is null or already installed. One
    // publisher picture at the banner's corner then stands in for the icons, with its own
    // call-back, and needs no tag.
    if (itemButtons->count() == 0) {
        GameManager* manager = GameManager::sharedGameManager();
        const char* picture = publisherPicture(manager->publisherBrand, manager->orientation);
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            picture, picture, this, &HouseIconsBannerLayer::publisherURLCallBack);
        item->setAnchorPoint(engine::Point(0, 0));
        item->setPosition(0, 0);
        itemButtons->addObject(item);
    }
    engine::Menu* menu = engine::Menu::createWithArray(itemButtons.get());
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ);
}

// Looks exactly two levels down, at the children of the scene's layers. A banner added directly to
// the scene, or nested deeper, is not found.
bool HouseIconsBannerLayer::isShownIn(const engine::Node* scene) {
    if (!scene) return false;
    for (const engine::Node* layer : scene->children()) {
        for (const engine::Node* child : layer->children()) {
            if (dynamic_cast<const HouseIconsBannerLayer*>(child)) return true;
        }
    }
    return false;
}

void HouseIconsBannerLayer::gameItemCallBack(engine::MenuItem* sender) {
    // Turns the tag set in addGameItems() back into the record. The package name labels the
    // analytics event, which is sent before the market link is opened.
    auto* record = sender ? gameItems->at<CrossPromo>(sender->tag()) : nullptr;
    if (!record) return;
    Host::current().GA_sendEvent(kCategory, kAppAction, text(record->getPackageName()));
    ExitGuard::openURL(text(record->getMarketUrl()));
}

void HouseIconsBannerLayer::publisherURLCallBack() {
    const bool kokomalu = GameManager::sharedGameManager()->publisherBrand == kKokomaluBrand;
    // This text is both the event's label and the publisher name in the market search, so changing
    // it changes what the search looks for. The brand test matches the one in publisherPicture(),
    // which keeps picture and link on the same publisher.
    const std::string publisher = kokomalu ? "Kokomalu Games" : "Pelko Apps";
    Host::current().GA_sendEvent(kCategory, kPublisherAction, publisher);
    engine::RefPtr<engine::String> url =
        engine::String::createWithFormat(kPublisherSearchFormat, publisher.c_str());
    ExitGuard::openURL(url->text());
}
