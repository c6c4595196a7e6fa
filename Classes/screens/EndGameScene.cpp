// The end-of-game kitchen: each decoration the chosen one or its default, the table and
// the dish, the automatic photo one second in, the "game_end" interstitial after it, and
// stars rising for five seconds.
#include "screens/EndGameScene.h"

#include "ads/PelkoAdServiceX.h"
#include "app/GameManager.h"
#include "catalogue/Candy.h"
#include "catalogue/Fruit.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/scene/ParticleSystem.h"
#include "host/Host.h"
#include "screens/GamesSelection.h"
#include "sound/SoundManager.h"

namespace {

// --- Pictures and names --------------------------------------------------------------------
constexpr const char* kBackgroundPicture = "Images/1_DecorationScene/bg_decoration.png";
constexpr const char* kDefaultCupboard = "Grid/Cupboards/cupboard_default.png";
constexpr const char* kDefaultFrame = "Grid/Frame/frame_default.png";
constexpr const char* kDefaultOven = "Grid/Oven/oven_default.png";
constexpr const char* kDefaultWallpaper = "Grid/Wallpapers/wallpaper_default.png";
constexpr const char* kDefaultWindow = "Grid/Windows/window_default.png";
constexpr const char* kTablePicture = "10_EndGameScene/table.png";
constexpr const char* kDefaultGlass = "7_JuicePouringScene/default.png";
constexpr const char* kJuicePicture = "7_JuicePouringScene/juice.png";
constexpr const char* kDefaultBowlBack = "9_NoodlesBowlScene/bowl_default_back.png";
constexpr const char* kNoodlesPicture = "9_NoodlesBowlScene/bowl_noodles.png";
constexpr const char* kDefaultBowlFront = "9_NoodlesBowlScene/bowl_default.png";
constexpr const char* kCakePicture = "5_CakeDecoration/cake.png";
constexpr const char* kCakeToppingPicture = "5_CakeDecoration/cake_topping.png";
constexpr const char* kToppingTrayPicture = "5_CakeDecoration/table_tran.png";
constexpr const char* kStarsParticles = "Particles/stars_upward.plist";
constexpr const char* kScreenName = "End Game";

// --- Kitchen: position as fractions of the background, z-order -----------------------------
struct Placement {
    double x;
    double y;
    int z;
};
constexpr Placement kCupboard{0.5, 0.27, 2};
constexpr Placement kFrame{0.155, 0.76, 5};
constexpr Placement kOven{0.583, 0.35, 6};
constexpr Placement kWindow{0.32, 0.7, 3};
constexpr Placement kFirstUtensil{0.27, 0.49, 4};
constexpr double kWallpaperX = 0.5;  // top edge on the background's top edge
constexpr int kWallpaperZ = -1;
constexpr int kUtensilZ = 4;
constexpr double kSecondUtensilSpacing = 0.85;  // of the first utensil's width
constexpr double kTableX = 0.55;                // bottom edge on the background's bottom
constexpr int kTableZ = 7;

// --- Dishes --------------------------------------------------------------------------------
constexpr int kDishZ = 7;
constexpr Placement kGlass{0.55, 0.41, kDishZ};
constexpr double kJuiceInGlassX = 0.62;  // of the glass's own size
constexpr double kJuiceInGlassY = 0.485;
constexpr double kBowlX = 0.55;
constexpr double kChosenBowlBackY = 0.243;
constexpr double kDefaultBowlBackY = 0.258;
constexpr double kNoodlesY = 0.38;
constexpr float kNoodlesScale = 0.95f;
constexpr double kBowlFrontY = 0.25;
constexpr double kCakeOnTableX = 0.5;  // of the table's width
constexpr double kCakeY = 0.25;        // of the background's height, in the table's space
constexpr int kCakeZ = 11;
constexpr double kToppingX = 0.502;  // of the cake's own size
constexpr double kToppingY = 0.55;
constexpr Placement kToppingTray{0.91, 0.1, 13};

// --- Timings -------------------------------------------------------------------------------
constexpr double kPhotoDelaySeconds = 1.0;
// 0: the next frame. The host reads the picture back at its next tick, before that frame's
// step, so an ad shown then is never in the saved photo.
constexpr double kInterstitialAfterPhotoSeconds = 0;
constexpr const char* kEndPlacement = "game_end";
constexpr double kMoveInSeconds = 0.5;
constexpr float kStarsSeconds = 5.0f;
constexpr int kStarsZ = 50;

// The chosen record's in-game picture, or the default when nothing was chosen.
std::string chosenOr(const BaseItem* chosen, const char* defaultPicture) {
    return chosen ? chosen->getInGameImageName()->text() : std::string(defaultPicture);
}

}  // namespace

std::vector<std::string> EndGameScene::kitchenPictures() {
    const Player* player = GameManager::sharedGameManager()->player.get();
    std::vector<std::string> pictures = {chosenOr(player->selectedCupboard, kDefaultCupboard),
                                         chosenOr(player->selectedFrame, kDefaultFrame),
                                         chosenOr(player->selectedOven, kDefaultOven),
                                         chosenOr(player->selectedWallpaper, kDefaultWallpaper),
                                         chosenOr(player->selectedWindow, kDefaultWindow)};
    for (const BaseItem* utensil : {static_cast<const BaseItem*>(player->selectedUtencil1),
                                    static_cast<const BaseItem*>(player->selectedUtencil2)})
        if (utensil) pictures.push_back(utensil->getInGameImageName()->text());
    return pictures;
}

EndGameScene* EndGameScene::create() {
    return engine::createAutoreleased<EndGameScene>();
}

engine::Scene* EndGameScene::scene() {
    return sceneWithKeypad(create());
}

bool EndGameScene::init() {
    if (!Layer::init()) return false;
    Host::current().GA_sendScreenMeasurement(kScreenName);
    setKeypadEnabled(true);
    answerEveryTouch();
    setContents();
    GameManager::sharedGameManager()->currentScene = GameManager::kEndGameSceneMarker;
    // The "game_end" interstitial waits for the automatic photo: see onPhotoTaken.
    return true;
}

void EndGameScene::setContents() {
    setBackground(kBackgroundPicture);
    addBaseButtons();
    addDefaultBGEWlements();
    setNavButtons(true);
    backButton->setVisible(false);
    scheduleOnce(&EndGameScene::startup, kPhotoDelaySeconds);
}

void EndGameScene::addDefaultBGEWlements() {
    const double w = backgroundSize.width;
    const double h = backgroundSize.height;
    const Player* player = GameManager::sharedGameManager()->player.get();
    auto place = [&](const std::string& picture, Placement at) {
        engine::Sprite* sprite = engine::Sprite::create(picture);
        sprite->setPosition(static_cast<float>(w * at.x), static_cast<float>(h * at.y));
        background->addChild(sprite, at.z);
        return sprite;
    };

    place(chosenOr(player->selectedCupboard, kDefaultCupboard), kCupboard);
    place(chosenOr(player->selectedFrame, kDefaultFrame), kFrame);
    place(chosenOr(player->selectedOven, kDefaultOven), kOven);

    engine::Sprite* wallpaper =
        engine::Sprite::create(chosenOr(player->selectedWallpaper, kDefaultWallpaper));
    const double wallpaperHeight = wallpaper->contentSize().height;
    wallpaper->setPosition(static_cast<float>(w * kWallpaperX),
                           static_cast<float>(h - wallpaperHeight * 0.5));
    background->addChild(wallpaper, kWallpaperZ);

    place(chosenOr(player->selectedWindow, kDefaultWindow), kWindow);

    if (player->selectedUtencil1) {
        engine::Sprite* first =
            place(player->selectedUtencil1->getInGameImageName()->text(), kFirstUtensil);
        if (player->selectedUtencil2) {
            engine::Sprite* second =
                engine::Sprite::create(player->selectedUtencil2->getInGameImageName()->text());
            const double firstWidth = first->contentSize().width;
            second->setPosition(
                static_cast<float>(first->position().x + firstWidth * kSecondUtensilSpacing),
                first->position().y);
            background->addChild(second, kUtensilZ);
        }
    }

    engine::Sprite* table = engine::Sprite::create(kTablePicture);
    const double tableHeight = table->contentSize().height;
    table->setPosition(static_cast<float>(w * kTableX), static_cast<float>(tableHeight * 0.5));
    background->addChild(table, kTableZ);

    switch (GameManager::sharedGameManager()->selectedGame) {
        case GameManager::kJuiceGame:
            addJuice();
            break;
        case GameManager::kNoodleGame:
            addNoodles();
            break;
        case GameManager::kCakeGame:
            addCake(table);
            break;
        default:
            break;  // no dish chosen: the kitchen and the table only
    }
}

void EndGameScene::addJuice() {
    const double w = backgroundSize.width;
    const double h = backgroundSize.height;
    const Player* player = GameManager::sharedGameManager()->player.get();
    engine::Sprite* glass = engine::Sprite::create(chosenOr(player->selectedGlass, kDefaultGlass));
    glass->setPosition(static_cast<float>(w * kGlass.x), static_cast<float>(h * kGlass.y));
    background->addChild(glass, kGlass.z);
    engine::Sprite* juice = engine::Sprite::create(kJuicePicture);
    const engine::Size glassSize = glass->contentSize();
    juice->setPosition(static_cast<float>(glassSize.width * kJuiceInGlassX),
                       static_cast<float>(glassSize.height * kJuiceInGlassY));
    glass->addChild(juice, kDishZ);
}

void EndGameScene::addNoodles() {
    const double w = backgroundSize.width;
    const double h = backgroundSize.height;
    const Bowl* bowl = GameManager::sharedGameManager()->player->selectedBowl;
    const float bowlX = static_cast<float>(w * kBowlX);

    engine::Sprite* back = bowl ? engine::Sprite::create(bowl->getBowlBackImageName()->text())
                                : engine::Sprite::create(kDefaultBowlBack);
    back->setPosition(bowlX, static_cast<float>(h * (bowl ? kChosenBowlBackY : kDefaultBowlBackY)));
    background->addChild(back, kDishZ);

    engine::Sprite* noodles = engine::Sprite::create(kNoodlesPicture);
    noodles->setPosition(bowlX, static_cast<float>(h * kNoodlesY));
    noodles->setScale(kNoodlesScale);
    background->addChild(noodles, kDishZ);

    engine::Sprite* front = bowl ? engine::Sprite::create(bowl->getBowlInGameImageName()->text())
                                 : engine::Sprite::create(kDefaultBowlFront);
    front->setPosition(bowlX, static_cast<float>(h * kBowlFrontY));
    background->addChild(front, kDishZ);
}

void EndGameScene::addCake(engine::Sprite* table) {
    const double w = backgroundSize.width;
    const double h = backgroundSize.height;
    engine::Sprite* cake = engine::Sprite::create(kCakePicture);
    cake->setPosition(static_cast<float>(table->contentSize().width * kCakeOnTableX),
                      static_cast<float>(h * kCakeY));
    table->addChild(cake, kCakeZ);

    engine::Sprite* topping = engine::Sprite::create(kCakeToppingPicture);
    const engine::Size cakeSize = cake->contentSize();
    topping->setPosition(static_cast<float>(cakeSize.width * kToppingX),
                         static_cast<float>(cakeSize.height * kToppingY));
    cake->addChild(topping);

    engine::Sprite* tray = engine::Sprite::create(kToppingTrayPicture);
    tray->setPosition(static_cast<float>(w * kToppingTray.x),
                      static_cast<float>(h * kToppingTray.y));
    background->addChild(tray, kToppingTray.z);

    // The drop points are in the cake decoration's own tray, which this tray repeats.
    const Player* player = GameManager::sharedGameManager()->player.get();
    for (const auto& object : *player->placedFruits) {
        if (const auto* fruit = dynamic_cast<const Fruit*>(object.get())) {
            engine::Sprite* sprite = engine::Sprite::create(fruit->getInGameImageName()->text());
            sprite->setPosition(fruit->getPosition());
            tray->addChild(sprite);
        }
    }
    for (const auto& object : *player->placedCandies) {
        if (const auto* candy = dynamic_cast<const Candy*>(object.get())) {
            engine::Sprite* sprite = engine::Sprite::create(candy->getInGameImageName()->text());
            sprite->setPosition(candy->getPosition());
            tray->addChild(sprite);
        }
    }
}

void EndGameScene::startup() {
    // A child may have pressed the camera already; the automatic photo is the next one.
    automaticPhotoNumber = photosStarted + 1;
    onCameraButtonClicked();
    // The dish is done: the big praise, over the photo's cheer.
    SoundManager::sharedSoundManager()->playDishPraise();
    engine::ParticleSystem* stars = engine::ParticleSystem::create(kStarsParticles);
    stars->setPosition(static_cast<float>(backgroundSize.width * 0.5), 0);
    background->addChild(stars, kStarsZ);
    stars->setDuration(kStarsSeconds);
}

void EndGameScene::onCameraButtonClicked() {
    ++photosStarted;
    BaseScene::onCameraButtonClicked();
}

// The one place that orders the photo and the ad: the saved picture is the child's dish in
// the kitchen, never an ad over it. Every photo flow lasts as long, so they are saved in
// the order they began, and the automatic one is the automaticPhotoNumber-th.
void EndGameScene::onPhotoTaken() {
    BaseScene::onPhotoTaken();
    ++photosSaved;
    if (photosSaved == automaticPhotoNumber) {
        scheduleOnce(&EndGameScene::showEndInterstitial, kInterstitialAfterPhotoSeconds);
    }
}

void EndGameScene::showEndInterstitial() {
    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_ShowInterstitial(kEndPlacement);
}

void EndGameScene::nextBtnPressed() {
    // An eager child pressing next at once would leave before the reward photo is saved:
    // the scene answers next only once the automatic photo's screenshot has been asked for.
    if (!automaticPhotoSaved()) return;
    engine::Director::shared().replaceScene(
        engine::TransitionMoveInR::create(kMoveInSeconds, GamesSelection::scene()));
    SoundManager::sharedSoundManager()->playButtonClick();
}

bool EndGameScene::automaticPhotoSaved() const {
    return automaticPhotoNumber > 0 && photosSaved >= automaticPhotoNumber;
}

TouchTarget EndGameScene::waitingFor() const {
    if (!automaticPhotoSaved() || !photoFrame || photoFrame->numberOfRunningActions() > 0)
        return {};
    return BaseScene::waitingFor();
}

void EndGameScene::prevBtnPressed() {}
