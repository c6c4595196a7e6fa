// The bowl choice: a plain serving bowl (back, noodles, front) and a menu of the catalogue's
// three bowls. A pick swaps the serving bowl's two pictures, lowers its back to the chosen
// bowls' rim line, sparkles, and writes the bowl into the player record; the last pick counts.
#include "cooking/NoodlesBowlScene.h"

#include <iterator>

#include "app/GameManager.h"
#include "catalogue/Bowl.h"
#include "cooking/NoodleMakerScene.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "screens/EndGameScene.h"
#include "sound/SoundManager.h"

namespace {

// --- Pictures and particles ------------------------------------------------------------------
constexpr const char* kBackgroundPicture = "9_NoodlesBowlScene/bg_bowl_selection.png";
constexpr const char* kDefaultBowlBackPicture = "9_NoodlesBowlScene/bowl_default_back.png";
constexpr const char* kNoodlesPicture = "9_NoodlesBowlScene/bowl_noodles.png";
constexpr const char* kShadowPicture = "9_NoodlesBowlScene/shadow.png";
constexpr const char* kDefaultBowlFrontPicture = "9_NoodlesBowlScene/bowl_default.png";
constexpr const char* kSparkleParticles = "Particles/blue_particle.plist";
constexpr const char* kScreenName = "Noodle bowl Selection";

// --- Layout: fractions of the background -----------------------------------------------------
constexpr double kServingBowlX = 0.295;
constexpr double kDefaultBackY = 0.258;
constexpr double kChosenBackY = 0.243;  // the chosen bowls' backs sit 0.015 lower
constexpr double kNoodlesY = 0.38;
constexpr float kNoodlesScale = 0.95f;
constexpr double kServingShadowY = 0.15;
constexpr double kFrontY = 0.25;
struct ButtonPlace {
    double x, y;           // fractions of the background
    double shadowYFactor;  // the shadow's y as a factor of the button's y
    int zOrder;            // in the menu; the front button stands before the other two
};
constexpr ButtonPlace kButtonPlaces[] = {
    {0.55, 0.28, 0.73, 0},
    {0.78, 0.28, 0.73, 0},
    {0.66, 0.12, 0.45, 1},
};
constexpr float kButtonScale = 0.7f;
constexpr unsigned kFrontBowl = 2;  // stands before the other two
constexpr int kButtonMenuZ = 1;
constexpr int kSparklesZ = 50;

// --- Timings (seconds) ------------------------------------------------------------------------
constexpr double kStartupDelaySeconds = 1.0;
constexpr double kSparkleSeconds = 1.0;

}  // namespace

NoodlesBowlScene* NoodlesBowlScene::create() {
    return engine::createAutoreleased<NoodlesBowlScene>();
}

engine::Scene* NoodlesBowlScene::scene() {
    return sceneWithKeypad(create());
}

bool NoodlesBowlScene::init() {
    if (!initActivity(kScreenName)) return false;
    GameManager* game = GameManager::sharedGameManager();
    game->player->selectedBowl = nullptr;
    setContents();
    game->currentScene = GameManager::kOtherSceneMarker;
    return true;
}

void NoodlesBowlScene::setContents() {
    setBackground(kBackgroundPicture);
    addBaseButtons();
    setNavButtons(true);
    addBowls();
    scheduleOnce(&NoodlesBowlScene::StartupCallBack, kStartupDelaySeconds);
}

void NoodlesBowlScene::addBowls() {
    const double w = backgroundSize.width;
    const double h = backgroundSize.height;
    const float bowlX = static_cast<float>(w * kServingBowlX);

    servingBowlBack = engine::Sprite::create(kDefaultBowlBackPicture);
    servingBowlBack->setPosition(bowlX, static_cast<float>(h * kDefaultBackY));
    background->addChild(servingBowlBack);

    engine::Sprite* noodles = engine::Sprite::create(kNoodlesPicture);
    noodles->setPosition(bowlX, static_cast<float>(h * kNoodlesY));
    noodles->setScale(kNoodlesScale);
    background->addChild(noodles);

    engine::Sprite* shadow = engine::Sprite::create(kShadowPicture);
    shadow->setPosition(bowlX, static_cast<float>(h * kServingShadowY));
    background->addChild(shadow);

    servingBowlFront = engine::Sprite::create(kDefaultBowlFrontPicture);
    servingBowlFront->setPosition(bowlX, static_cast<float>(h * kFrontY));
    background->addChild(servingBowlFront);

    using Callback = void (NoodlesBowlScene::*)();
    constexpr Callback kCallbacks[] = {&NoodlesBowlScene::onBowl_1_clicked,
                                       &NoodlesBowlScene::onBowl_2_clicked,
                                       &NoodlesBowlScene::onBowl_3_clicked};
    engine::Array* bowls = GameManager::sharedGameManager()->bowlsData.get();
    engine::Menu* menu = engine::Menu::create();
    for (unsigned i = 0; i < std::size(kButtonPlaces); ++i) {
        const ButtonPlace& place = kButtonPlaces[i];
        Bowl* bowl = bowls->at<Bowl>(i);
        engine::Sprite* picture = engine::Sprite::create(bowl->getBowlGridImageName()->text());
        engine::MenuItemSprite* item =
            engine::MenuItemSprite::create(picture, picture, this, kCallbacks[i]);
        const engine::Point position(static_cast<float>(w * place.x),
                                     static_cast<float>(h * place.y));
        item->setPosition(position);
        menu->addChild(item, place.zOrder);

        engine::Sprite* itemShadow = engine::Sprite::create(kShadowPicture);
        itemShadow->setPosition(position.x, static_cast<float>(position.y * place.shadowYFactor));
        background->addChild(itemShadow);

        item->setScale(kButtonScale);
        if (i == kFrontBowl) frontBowlButton = item;
    }
    menu->setPosition(0, 0);
    background->addChild(menu, kButtonMenuZ);
}

void NoodlesBowlScene::StartupCallBack() {
    setTouchEnabled(true);
    // The bowls take taps from the start: one chosen already leaves only the next button.
    if (GameManager::sharedGameManager()->player->selectedBowl) {
        awaitNextButton();
        SoundManager::sharedSoundManager()->noodle_select_ball();
        return;
    }
    // Any bowl will do; the front one is the one the hints offer.
    awaitItem(frontBowlButton, kButtonScale * kHintPulseLowScale, kButtonScale);
    speakPrompt(&SoundManager::noodle_select_ball);
}

void NoodlesBowlScene::onBowl_1_clicked() {
    chooseBowl(0);
}
void NoodlesBowlScene::onBowl_2_clicked() {
    chooseBowl(1);
}
void NoodlesBowlScene::onBowl_3_clicked() {
    chooseBowl(2);
}

void NoodlesBowlScene::chooseBowl(unsigned index) {
    GameManager* game = GameManager::sharedGameManager();
    Bowl* bowl = game->bowlsData->at<Bowl>(index);
    game->player->selectedBowl = bowl;
    answerButtonStep();
    // The first choice finishes the step; a change of mind is only answered.
    if (activeItem != nextButton) endStep();
    awaitNextButton();

    engine::TextureCache& textures = engine::TextureCache::shared();
    servingBowlBack->setTexture(textures.addImage(bowl->getBowlBackImageName()->text()),
                                engine::Sprite::SizeRule::Keep);
    servingBowlFront->setTexture(textures.addImage(bowl->getBowlInGameImageName()->text()),
                                 engine::Sprite::SizeRule::Keep);
    servingBowlBack->setPosition(static_cast<float>(backgroundSize.width * kServingBowlX),
                                 static_cast<float>(backgroundSize.height * kChosenBackY));

    pourParticles(kSparkleParticles, servingBowlFront->position(), kSparkleSeconds, kSparklesZ);
}

void NoodlesBowlScene::nextBtnPressed() {
    moveOnTo(EndGameScene::scene());
}

void NoodlesBowlScene::prevBtnPressed() {
    moveBackTo(NoodleMakerScene::scene());
}

TouchTarget NoodlesBowlScene::waitingFor() const {
    return armedTarget();
}
