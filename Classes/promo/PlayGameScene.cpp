// The play scene: the upper panel with the play button and the lower row of icons.
#include "promo/PlayGameScene.h"

#include <algorithm>
#include <string>

#include "ads/PelkoAdServiceX.h"
#include "app/GameManager.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "host/Host.h"
#include "promo/CrossPromo.h"
#include "safety/ExitGuard.h"
#include "sound/SoundManager.h"

namespace {
// Upper panel, on the background (W, H) and within the panel (pw, ph).
constexpr float kPanelX = 0.2f, kPanelY = 0.535f;         // of W, H
constexpr float kPanelWidth = 0.6f, kPanelHeight = 0.2f;  // of W, H
constexpr float kIconX = 0.2f, kIconY = 0.5f;             // of pw, ph
constexpr float kTitleX = 0.425f, kTitleY = 0.185f;       // of pw, ph
constexpr float kTitleWidth = 0.5f, kTitleHeight = 0.7f;  // of pw, ph
constexpr float kTitleFontSize = 28;                      // points at content scale 1
constexpr float kPlayX = 0.68f, kPlayY = 0.25f;           // of pw, ph
// Lower row, on the background (W, H) and within the row (rw, rh).
constexpr float kRowX = 0.2f, kRowY = 0.225f;          // of W, H
constexpr float kRowWidth = 0.6f, kRowHeight = 0.18f;  // of W, H
// Of the background width: the gap after an icon (0.4 icon widths) halved, so the scroll
// content, one step per icon, ends that far past the last icon.
constexpr float kFirstGameX = 0.0125f;
constexpr float kGameY = 0.35f;                       // of rh
constexpr float kGameStep = 1.4f;                     // icon widths from one to the next
constexpr std::size_t kMinScrollSlots = 5;            // the row scrolls at least this wide
constexpr float kScrollHeightOfBackground = 0.2f;     // times the icon height, of H
constexpr float kNameFontSize = 15;                   // points at content scale 1
constexpr float kNameHeight = 2.0f, kNameY = -2.05f;  // icon heights
constexpr int kScrollMenuZ = 2;
constexpr double kFadeSeconds = 0.5;
constexpr engine::Color3B kFadeColour{255, 255, 255};

constexpr const char* kGameIcon = "Icon-144.png";
constexpr const char* kGameTitle = "Plumcrest";
constexpr const char* kTitleFont = "Images/CrossPromoX/Vani.ttf";
constexpr const char* kNameFont = "Arial";
constexpr const char* kPlayButton = "CrossPromoX/cpx_scene_play_button.png";
constexpr const char* kScreenName = "CrossPromoX Scene";
constexpr const char* kCategory = "CrossPromoX";
constexpr int kPelkoBrand = 1;  // GameManager::publisherBrand
constexpr int kLandscape = 2;   // GameManager::orientation

const char* backdrop(int brand, int orientation) {
    if (brand == kPelkoBrand) {
        return orientation == kLandscape ? "CrossPromoX/cpx_scene_pelko_landscape.png"
                                         : "CrossPromoX/cpx_scene_pelko_portrait.png";
    }
    return orientation == kLandscape ? "CrossPromoX/cpx_scene_kokomalu_landscape.png"
                                     : "CrossPromoX/cpx_scene_kokomalu_portrait.png";
}

std::string text(engine::String* string) {
    return string ? string->text() : std::string();
}
}  // namespace

PlayGameScene* PlayGameScene::create() {
    return engine::createAutoreleased<PlayGameScene>();
}

PlayGameScene* PlayGameScene::create(engine::Node* next, engine::Array* list) {
    PlayGameScene* play = create();
    if (!play) return nullptr;
    play->nextScene = next;
    play->gameItems = list ? list : engine::Array::create();
    play->setContents();
    return play;
}

engine::Scene* PlayGameScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (PlayGameScene* layer = create()) scene->addChild(layer);
    return scene;
}

bool PlayGameScene::init() {
    if (!BaseScene::init()) return false;
    GameManager::sharedGameManager()->showIconsBanner = false;
    return true;
}

void PlayGameScene::setContents() {
    Host::current().GA_sendScreenMeasurement(kScreenName);
    GameManager* manager = GameManager::sharedGameManager();
    setBackground(backdrop(manager->publisherBrand, manager->orientation));
    setPlayGame();
    setIconScroll();
}

void PlayGameScene::setPlayGame() {
    const float W = backgroundSize.width;
    const float H = backgroundSize.height;
    engine::LayerColor* panel =
        engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, kPanelWidth * W, kPanelHeight * H);
    panel->setPosition(kPanelX * W, kPanelY * H);
    const float pw = panel->contentSize().width;
    const float ph = panel->contentSize().height;

    engine::Sprite* icon = engine::Sprite::create(kGameIcon);
    icon->setPosition(kIconX * pw, kIconY * ph);
    panel->addChild(icon);

    const float csf = engine::Director::shared().contentScaleFactor();
    engine::Label* title = engine::Label::create(kGameTitle, kTitleFont, kTitleFontSize / csf,
                                                 engine::Size(kTitleWidth * pw, kTitleHeight * ph),
                                                 engine::TextAlignment::Center);
    title->setColor(engine::Color3B{0, 0, 0});
    title->setAnchorPoint(engine::Point(0, 0));
    title->setPosition(kTitleX * pw, kTitleY * ph);
    panel->addChild(title);

    engine::MenuItemImage* play = engine::MenuItemImage::create(kPlayButton, kPlayButton, this,
                                                                &PlayGameScene::moveToNextScene);
    play->setPosition(kPlayX * pw, kPlayY * ph);
    playButton = play;
    engine::Menu* menu = engine::Menu::create({play});
    menu->setPosition(0, 0);
    panel->addChild(menu);

    background->addChild(panel);
}

void PlayGameScene::setIconScroll() {
    const float W = backgroundSize.width;
    const float H = backgroundSize.height;
    engine::LayerColor* row =
        engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, kRowWidth * W, kRowHeight * H);
    row->setPosition(kRowX * W, kRowY * H);
    const float rw = row->contentSize().width;
    const float rh = row->contentSize().height;

    engine::ScrollView* scroll = engine::ScrollView::create(engine::Size(rw, rh));
    scroll->setPosition(0, 0);
    scroll->updateInset();
    scroll->setDirection(engine::ScrollDirection::Horizontal);
    scroll->setBounceable(false);
    row->addChild(scroll);

    itemButtons = engine::Array::create();
    float x = kFirstGameX * W;
    const float csf = engine::Director::shared().contentScaleFactor();
    PelkoAdServiceX* ads = PelkoAdServiceX::sharedPelkoAdServiceX();
    for (std::size_t i = 0; i < gameItems->count(); ++i) {
        auto* record = gameItems->at<CrossPromo>(i);
        if (!record || ads->PAS_isApplicationInstalled(text(record->getPackageName()))) continue;
        const std::string picture = text(record->getLocalImagePath());
        engine::MenuItemImage* icon =
            engine::MenuItemImage::create(picture, picture, this, &PlayGameScene::gameItemCallBack);
        icon->setAnchorPoint(engine::Point(0, 0));
        icon->setPosition(x, kGameY * rh);
        const engine::Size iconSize = icon->contentSize();
        x += kGameStep * iconSize.width;

        engine::Label* name = engine::Label::create(
            text(record->getName()), kNameFont, kNameFontSize / csf,
            engine::Size(iconSize.width, kNameHeight * iconSize.height),
            engine::TextAlignment::Center, engine::VerticalTextAlignment::Top);
        name->setColor(engine::Color3B{255, 255, 255});
        name->setAnchorPoint(engine::Point(0, 0));
        name->setPosition(0, kNameY * iconSize.height);
        icon->addChild(name);

        icon->setTag(static_cast<int>(i));
        itemButtons->addObject(icon);
    }
    // Nothing to offer: the row stays off the screen.
    if (itemButtons->count() == 0) return;

    engine::Menu* menu = engine::Menu::createWithArray(itemButtons.get());
    menu->setPosition(0, 0);
    scroll->addChild(menu, kScrollMenuZ);
    const engine::Size first = itemButtons->at<engine::MenuItem>(0)->contentSize();
    const std::size_t slots = std::max(itemButtons->count(), kMinScrollSlots);
    scroll->setContentSize(engine::Size(kGameStep * first.width * static_cast<float>(slots),
                                        first.height * kScrollHeightOfBackground * H));
    background->addChild(row);
}

void PlayGameScene::moveToNextScene() {
    SoundManager::sharedSoundManager()->playButtonClick();
    // A second press during the fade would put the menu into a second scene.
    if (!nextScene || isLeaving) return;
    isLeaving = true;
    Host::current().GA_sendEvent(kCategory, "Scene>PlayNow", "Clicked");
    engine::Scene* menuScene = engine::Scene::create();
    menuScene->addChild(nextScene.get());
    engine::Director::shared().replaceScene(
        engine::TransitionFade::create(kFadeSeconds, menuScene, kFadeColour));
}

TouchTarget PlayGameScene::waitingFor() const {
    if (!playButton || isLeaving) return {};
    return TouchTarget::on(*playButton);
}

bool PlayGameScene::isShownIn(const engine::Node* scene) {
    if (!scene) return false;
    for (const engine::Node* layer : scene->children()) {
        if (dynamic_cast<const PlayGameScene*>(layer)) return true;
    }
    return false;
}

void PlayGameScene::gameItemCallBack(engine::MenuItem* sender) {
    auto* record = sender ? gameItems->at<CrossPromo>(sender->tag()) : nullptr;
    if (!record) return;
    Host::current().GA_sendEvent(kCategory, "Scene>MarketAppURL", text(record->getPackageName()));
    ExitGuard::openURL(text(record->getMarketUrl()));
}
