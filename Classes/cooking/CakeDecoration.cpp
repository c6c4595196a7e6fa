// The cake decoration scene's layout, the one chocolate pour and the drags of fruits and
// candies: those left on the cake have their places written into the records the end scene
// reads; any other drop glides back to the tray, because the end scene's kitchen has no
// place for a topping off the cake (its table top is not this scene's worktop).
#include "cooking/CakeDecoration.h"

#include "app/GameManager.h"
#include "catalogue/Candy.h"
#include "catalogue/Fruit.h"
#include "cooking/BakingScene.h"
#include "engine/action/Actions.h"
#include "screens/ActionsManager.h"
#include "screens/EndGameScene.h"
#include "sound/SoundManager.h"

namespace {

constexpr const char* kScreenName = "Cake Decoration";
constexpr const char* kBackgroundPicture = "5_CakeDecoration/bg_cake_decoration.png";
constexpr const char* kTablePicture = "5_CakeDecoration/table.png";
constexpr const char* kCakePicture = "5_CakeDecoration/cake.png";
constexpr const char* kToppingPicture = "5_CakeDecoration/cake_topping.png";
constexpr const char* kBottlePicture = "5_CakeDecoration/bottle.png";
constexpr const char* kPlatePicture = "5_CakeDecoration/plate.png";
constexpr const char* kTrayPicture = "5_CakeDecoration/table_tran.png";
constexpr const char* kChocolateParticles = "Particles/chocolteParticle.plist";

// Layout: fractions of the background, or of the parent named.
constexpr double kTableX = 0.315, kTableY = 0.25;
constexpr double kCakeOnTableX = 0.5, kCakeOnTableY = 1.33;
constexpr double kToppingOnCakeX = 0.502, kToppingOnCakeY = 0.55;
constexpr double kBottleX = 0.61, kBottleY = 0.36;
constexpr double kArrowX = 0.61, kArrowY = 0.55;
constexpr double kTrayArrowX = 0.62, kTrayArrowY = 0.28;
constexpr double kPlate1X = 0.55, kPlate1Y = 0.12, kPlate2X = 0.75, kPlate2Y = 0.2;
constexpr double kTrayX = 0.68, kTrayY = 0.37;

// The pour.
constexpr double kPourX = 0.37, kPourY = 0.8;
constexpr double kParticleX = 0.3, kParticleY = 0.73;
constexpr double kToBottleSeconds = 1.0, kTiltSeconds = 0.7, kPourHoldSeconds = 3.0;
constexpr float kTiltDegrees = -110;
constexpr double kParticleSeconds = 3.0;
constexpr double kToppingTickSeconds = 0.01;
constexpr float kToppingPerTick = 1, kToppingFull = 100;
constexpr double kUprightSeconds = 0.7, kHomeSeconds = 1.0;
constexpr float kNextSwayPoints = 20;
constexpr double kStartupSeconds = 1.0;

// A topping dropped beside the cake.
constexpr double kBackToTraySeconds = 0.35;
constexpr int kBackToTrayActionTag = 0x7a1;  // so a grab can stop the glide

template <class Item>
void remember(engine::Array* placed, Item* record, engine::Point at) {
    record->setPosition(at);
    if (!placed->containsObject(record)) placed->addObject(record);
}

}  // namespace

CakeDecoration* CakeDecoration::create() {
    return engine::createAutoreleased<CakeDecoration>();
}

engine::Scene* CakeDecoration::scene() {
    return sceneWithKeypad(create());
}

bool CakeDecoration::init() {
    if (!initActivity(kScreenName)) return false;
    fruitSprites = engine::Array::create();
    candySprites = engine::Array::create();
    setContents();
    setTouchEnabled(true);
    draggedFruitIndex = -1;
    draggedCandyIndex = -1;
    isChocolatePoured = false;
    GameManager* game = GameManager::sharedGameManager();
    game->player->placedCandies->removeAllObjects();
    game->player->placedFruits->removeAllObjects();
    game->currentScene = GameManager::kOtherSceneMarker;
    return true;
}

void CakeDecoration::setContents() {
    setBackground(kBackgroundPicture);
    addIngredients();
    addBaseButtons();
    setNavButtons(false);
    scheduleOnce(&CakeDecoration::StartupCallBack, kStartupSeconds);
}

void CakeDecoration::addIngredients() {
    engine::Sprite* table = engine::Sprite::create(kTablePicture);
    table->setPosition(onBackground(kTableX, kTableY));
    background->addChild(table, 0);
    const engine::Size t = table->contentSize();

    cake = engine::Sprite::create(kCakePicture);
    cake->setPosition(static_cast<float>(t.width * kCakeOnTableX),
                      static_cast<float>(t.height * kCakeOnTableY));
    table->addChild(cake);
    const engine::Size c = cake->contentSize();

    // Spreads downward from the top edge of the cake.
    chocolateTopping = engine::ProgressTimer::create(engine::Sprite::create(kToppingPicture));
    chocolateTopping->setType(engine::ProgressTimerType::Bar);
    chocolateTopping->setBarChangeRate({0, 1});
    chocolateTopping->setMidpoint({0, 1});
    chocolateTopping->setPosition(static_cast<float>(c.width * kToppingOnCakeX),
                                  static_cast<float>(c.height * kToppingOnCakeY));
    chocolateTopping->setPercentage(0);
    cake->addChild(chocolateTopping);

    chocolateBottle = engine::Sprite::create(kBottlePicture);
    chocolateBottle->setPosition(onBackground(kBottleX, kBottleY));
    background->addChild(chocolateBottle, 0);

    showArrow(kArrowX, kArrowY);
    // The bottle does not pulse; only an idle hint makes it. The prompt is spoken once the
    // scene has slid in (onEnterTransitionDidFinish), not under the slide.
    awaitItem(chocolateBottle, kHintPulseLowScale);
    rememberPrompt(&SoundManager::cake_decorate);

    for (const engine::Point at :
         {onBackground(kPlate1X, kPlate1Y), onBackground(kPlate2X, kPlate2Y)}) {
        engine::Sprite* plate = engine::Sprite::create(kPlatePicture);
        plate->setPosition(at);
        background->addChild(plate, 0);
    }

    decorTray = engine::Sprite::create(kTrayPicture);
    decorTray->setPosition(onBackground(kTrayX, kTrayY));
    background->addChild(decorTray, 0);

    // Every visit starts each item on its tray place, whatever a drag of an earlier visit
    // left in its position.
    auto addToTray = [this](engine::Array* sprites, engine::String* picture,
                            engine::Point trayPlace) {
        engine::Sprite* sprite = engine::Sprite::create(picture->text());
        sprite->setPosition(onTray(trayPlace));
        decorTray->addChild(sprite);
        sprites->addObject(sprite);
    };
    GameManager* game = GameManager::sharedGameManager();
    for (std::size_t i = 0; i < game->fruitsData->count(); ++i) {
        const Fruit* fruit = game->fruitsData->at<Fruit>(i);
        addToTray(fruitSprites.get(), fruit->getInGameImageName(), fruit->getTrayPosition());
    }
    for (std::size_t i = 0; i < game->candiesData->count(); ++i) {
        const Candy* candy = game->candiesData->at<Candy>(i);
        addToTray(candySprites.get(), candy->getInGameImageName(), candy->getTrayPosition());
    }
}

void CakeDecoration::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    if (activeItem == chocolateBottle) speakPrompt(&SoundManager::cake_decorate);
}

engine::Point CakeDecoration::onTray(engine::Point fractions) const {
    const engine::Size r = decorTray->contentSize();
    return {static_cast<float>(r.width * static_cast<double>(fractions.x)),
            static_cast<float>(r.height * static_cast<double>(fractions.y))};
}

bool CakeDecoration::isOnCake(const engine::Sprite* topping) const {
    const engine::Point at =
        cake->parent()->convertToNodeSpace(decorTray->convertToWorldSpace(topping->position()));
    engine::Rect area = getRectForSprite(cake);
    // A topping whose lower half lies on the cake's top edge sits on the cake.
    area.size.height += topping->contentSize().height / 2;
    return area.containsPoint(at);
}

template <class Item>
bool CakeDecoration::settleDrop(engine::Sprite* topping, Item* record, engine::Array* placed) {
    if (isOnCake(topping)) return false;
    placed->removeObject(record);
    record->setPosition(record->getTrayPosition());
    const engine::Point home = onTray(record->getTrayPosition());
    if (topping->position() == home) return false;
    engine::Action* glide =
        engine::EaseBackOut::create(engine::MoveTo::create(kBackToTraySeconds, home));
    glide->setTag(kBackToTrayActionTag);
    topping->runAction(glide);
    return true;
}

void CakeDecoration::StartupCallBack() {
    setTouchEnabled(true);
}

int CakeDecoration::topmostAt(engine::Array* sprites, engine::Point q) const {
    for (int i = static_cast<int>(sprites->count()) - 1; i >= 0; --i) {
        auto* sprite = sprites->at<engine::Sprite>(static_cast<std::size_t>(i));
        if (getRectForSprite(sprite).containsPoint(q)) return i;
    }
    return -1;
}

void CakeDecoration::touchesBegan(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    const engine::Point p = background->convertTouchToNodeSpace(touches.front());
    const engine::Point q = decorTray->convertTouchToNodeSpace(touches.front());
    if (!isChocolatePoured && chocolateBottle->boundingBox().containsPoint(p)) {
        isChocolatePoured = true;
        takeStep(chocolateBottle, chocolateBottle,
                 engine::Sequence::create(
                     {engine::MoveTo::create(kToBottleSeconds, onBackground(kPourX, kPourY)),
                      engine::RotateTo::create(kTiltSeconds, kTiltDegrees),
                      engine::CallFunc::create(this, &CakeDecoration::startChocolateCliping),
                      engine::ScaleTo::create(kPourHoldSeconds, 1.0f),
                      engine::CallFunc::create(this, &CakeDecoration::onChocolateActionEnd)}));
    }
    // Fruits and candies are looked at whatever the bottle did, each kind on its own, so a
    // spot where a fruit and a candy overlap takes both.
    // A topping caught while it glides back to the tray stops there and follows the finger.
    if (const int fruit = topmostAt(fruitSprites.get(), q); fruit >= 0) {
        isDraggingFruit = true;
        draggedFruitIndex = fruit;
        fruitSprites->at<engine::Sprite>(static_cast<std::size_t>(fruit))
            ->stopActionByTag(kBackToTrayActionTag);
    }
    if (const int candy = topmostAt(candySprites.get(), q); candy >= 0) {
        isDraggingCandy = true;
        draggedCandyIndex = candy;
        candySprites->at<engine::Sprite>(static_cast<std::size_t>(candy))
            ->stopActionByTag(kBackToTrayActionTag);
    }
    // A topping picked up is always welcome, though only the bottle is a step (whose idle
    // wait goes on).
    if (isDraggingFruit || isDraggingCandy) answerTouch();
}

void CakeDecoration::touchesMoved(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    const engine::Point q = decorTray->convertTouchToNodeSpace(touches.front());
    GameManager* game = GameManager::sharedGameManager();
    if (isDraggingFruit && draggedFruitIndex != -1) {
        hideArrowForTheVisit();
        const auto index = static_cast<std::size_t>(draggedFruitIndex);
        fruitSprites->at<engine::Sprite>(index)->setPosition(q);
        remember(game->player->placedFruits.get(), game->fruitsData->at<Fruit>(index), q);
    }
    if (isDraggingCandy && draggedCandyIndex != -1) {
        const auto index = static_cast<std::size_t>(draggedCandyIndex);
        candySprites->at<engine::Sprite>(index)->setPosition(q);
        remember(game->player->placedCandies.get(), game->candiesData->at<Candy>(index), q);
    }
}

void CakeDecoration::touchesEnded(const engine::TouchSet& touches) {
    (void)touches;
    GameManager* game = GameManager::sharedGameManager();
    bool missed = false;
    if (isDraggingFruit && draggedFruitIndex != -1) {
        const auto index = static_cast<std::size_t>(draggedFruitIndex);
        missed |= settleDrop(fruitSprites->at<engine::Sprite>(index),
                             game->fruitsData->at<Fruit>(index), game->player->placedFruits.get());
    }
    if (isDraggingCandy && draggedCandyIndex != -1) {
        const auto index = static_cast<std::size_t>(draggedCandyIndex);
        missed |=
            settleDrop(candySprites->at<engine::Sprite>(index), game->candiesData->at<Candy>(index),
                       game->player->placedCandies.get());
    }
    if (missed) answerMissedDrop();
    isDraggingFruit = false;
    isDraggingCandy = false;
    draggedFruitIndex = -1;
    draggedCandyIndex = -1;
}

void CakeDecoration::startChocolateCliping() {
    pourParticles(kChocolateParticles, onBackground(kParticleX, kParticleY), kParticleSeconds);
    schedule(&CakeDecoration::clippingChocolated, kToppingTickSeconds);
    SoundManager::sharedSoundManager()->play_waterPouring();
}

void CakeDecoration::clippingChocolated() {
    chocolateTopping->setPercentage(
        std::min(kToppingFull, chocolateTopping->percentage() + kToppingPerTick));
    if (chocolateTopping->percentage() >= kToppingFull) {
        unschedule(&CakeDecoration::clippingChocolated);
    }
}

void CakeDecoration::onChocolateActionEnd() {
    chocolateBottle->runAction(engine::Sequence::create(
        {engine::RotateTo::create(kUprightSeconds, 0.0f),
         engine::MoveTo::create(kHomeSeconds, onBackground(kBottleX, kBottleY))}));
    setTouchEnabled(true);
    // Transparent still if a fruit was moved before: shown, but not seen.
    showArrow(kTrayArrowX, kTrayArrowY);
    nextButton->setVisible(true);
    const engine::Point at = nextButton->position();
    nextButton->runAction(ActionsManager::getRepeatingToFroAction(
        at.x, at.x + GameManager::getWidthAdjustedPoint(kNextSwayPoints), at.y));
    // The toppings stay free to move, but only the next button leads on.
    awaitNextButton();
}

void CakeDecoration::nextBtnPressed() {
    moveOnTo(EndGameScene::scene());
}

void CakeDecoration::prevBtnPressed() {
    moveBackTo(BakingScene::scene());
}

TouchTarget CakeDecoration::waitingFor() const {
    return armedTarget();
}
