// The three bobbing and pulsing dish cards and where each leads, and the spoken prompt on
// entering and after every idle wait; entering the screen forgets the glass, bowl and
// toppings of the last dish.
#include "screens/GamesSelection.h"

#include "app/GameManager.h"
#include "cooking/CakeMaker.h"
#include "cooking/JuiceMaking.h"
#include "cooking/NoodleMakerScene.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "host/Host.h"
#include "kitchen/DecorationScene.h"
#include "screens/ActionsManager.h"
#include "sound/SoundManager.h"

namespace {

// --- Pictures and names --------------------------------------------------------------------
constexpr const char* kBackgroundPicture = "Images/2_GameSelection/bg_selection.png";
constexpr const char* kJuicePicture = "2_GameSelection/btn_juice.png";
constexpr const char* kNoodlePicture = "2_GameSelection/btn_noodle.png";
constexpr const char* kNoodlePressedPicture = "2_GameSelection/button_frame.png";
constexpr const char* kCakePicture = "2_GameSelection/btn_cake.png";
constexpr const char* kScreenName = "Min Game Selection";

// --- Layout --------------------------------------------------------------------------------
constexpr double kJuiceX = 0.25;       // of the background width
constexpr double kCardsY = 0.48;       // of the background height
constexpr double kCardSpacing = 1.05;  // of the next card's own width
constexpr float kBobRisePoints = 20;   // the juice and cake cards bob this far up
constexpr float kNoodlePulseHalfSeconds = 0.6f;
constexpr float kNoodlePulseSmallScale = 0.94f;
// Under the chrome menu (z 100): its slide-out buttons hang over the cake card. Menus take
// touches in the order they enter, lowest z first, so the cards also yield in priority to the
// buttons drawn over them.
constexpr int kCardMenuZ = 50;
constexpr int kCardMenuTouchPriority = engine::Menu::kDefaultTouchPriority + 1;

// --- Dishes and timings --------------------------------------------------------------------
constexpr double kMoveInSeconds = 0.5;

}  // namespace

GamesSelection* GamesSelection::create() {
    return engine::createAutoreleased<GamesSelection>();
}

engine::Scene* GamesSelection::scene() {
    return sceneWithKeypad(create());
}

bool GamesSelection::init() {
    if (!Layer::init()) return false;
    Host::current().GA_sendScreenMeasurement(kScreenName);
    answerEveryTouch();
    // The banner follows the flag the previous screen left; from here on it is shown.
    setContents();
    GameManager* game = GameManager::sharedGameManager();
    game->currentScene = GameManager::kOtherSceneMarker;
    game->showIconsBanner = true;
    Player* player = game->player.get();
    player->selectedBowl = nullptr;
    player->placedCandies->removeAllObjects();
    player->placedFruits->removeAllObjects();
    player->selectedGlass = nullptr;
    schedule(&GamesSelection::tickPromptHint);
    return true;
}

void GamesSelection::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // After the slide-in, so the question is not lost under the click of the way here.
    SoundManager::sharedSoundManager()->select_dish();
    promptHint_.restart();
}

void GamesSelection::tickPromptHint(float deltaSeconds) {
    engine::Director& director = engine::Director::shared();
    const bool waiting = parent() && parent() == director.runningScene() &&
                         director.touchDispatcher().activeTouchCount() == 0;
    if (promptHint_.isDue(deltaSeconds, waiting)) SoundManager::sharedSoundManager()->select_dish();
}

void GamesSelection::setContents() {
    setBackground(kBackgroundPicture);
    addButtons();
    addBaseButtons();
    setNavButtons(false);
}

void GamesSelection::addButtons() {
    const double w = backgroundSize.width;
    const double h = backgroundSize.height;

    engine::MenuItem* juice = engine::MenuItemImage::create(kJuicePicture, kJuicePicture, this,
                                                            &GamesSelection::onJuiceButtonCliked);
    juice->setPosition(static_cast<float>(w * kJuiceX), static_cast<float>(h * kCardsY));
    const engine::Point juiceAt = juice->position();
    juice->runAction(
        ActionsManager::getRepeatingUpDownAction(juiceAt.y, juiceAt.y + kBobRisePoints, juiceAt.x));

    engine::MenuItem* noodle = engine::MenuItemImage::create(
        kNoodlePicture, kNoodlePressedPicture, this, &GamesSelection::onNoodleButtonCliked);
    const double noodleX = juiceAt.x + noodle->contentSize().width * kCardSpacing;
    noodle->setPosition(static_cast<float>(noodleX), juiceAt.y);
    noodle->runAction(ActionsManager::getRepeatingScaleAction(kNoodlePulseHalfSeconds,
                                                              kNoodlePulseSmallScale, 1.0f));

    engine::MenuItem* cake = engine::MenuItemImage::create(kCakePicture, kCakePicture, this,
                                                           &GamesSelection::onCakeButtonCliked);
    const double cakeX = noodle->position().x + cake->contentSize().width * kCardSpacing;
    cake->setPosition(static_cast<float>(cakeX), juiceAt.y);
    const engine::Point cakeAt = cake->position();
    cake->runAction(
        ActionsManager::getRepeatingUpDownAction(cakeAt.y, cakeAt.y + kBobRisePoints, cakeAt.x));

    dishCards = {juice, noodle, cake};
    engine::Menu* menu = engine::Menu::create({juice, noodle, cake});
    GameManager::sharedGameManager()->currentMenu = menu;
    menu->setPosition(0, 0);
    menu->setHandlerPriority(kCardMenuTouchPriority);
    background->addChild(menu, kCardMenuZ);
}

void GamesSelection::onJuiceButtonCliked(engine::Ref*) {
    startDish(GameManager::kJuiceGame, &JuiceMaking::scene);
}

void GamesSelection::onNoodleButtonCliked(engine::Ref*) {
    startDish(GameManager::kNoodleGame, &NoodleMakerScene::scene);
}

void GamesSelection::onCakeButtonCliked(engine::Ref*) {
    startDish(GameManager::kCakeGame, &CakeMaker::scene);
}

void GamesSelection::startDish(int game, engine::Scene* (*firstScene)()) {
    // The choice is recorded before the dish's first scene is built, so it can read it.
    GameManager::sharedGameManager()->selectedGame = game;
    engine::Director::shared().replaceScene(
        engine::TransitionMoveInR::create(kMoveInSeconds, firstScene()));
    SoundManager::sharedSoundManager()->playButtonClick();
}

TouchTarget GamesSelection::waitingFor() const {
    const int lastGame = GameManager::sharedGameManager()->selectedGame;
    const engine::MenuItem* card =
        dishCards[static_cast<std::size_t>(lastGame % GameManager::kCakeGame)];
    if (!card) return {};
    return TouchTarget::on(*card);
}

void GamesSelection::nextBtnPressed() {}

void GamesSelection::prevBtnPressed() {
    engine::Director::shared().replaceScene(engine::TransitionMoveInL::create(
        kMoveInSeconds, DecorationScene::scene(DecorationScene::Kitchen::AsLeft)));
    SoundManager::sharedSoundManager()->playButtonClick();
}
