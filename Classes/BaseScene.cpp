// Placeholder of the shared screen frame.
#include "BaseScene.h"

#include "GameManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

bool BaseScene::init() {
    if (!engine::Layer::init()) return false;
    GameManager::sharedGameManager()->showIconsBanner = true;
    setKeypadEnabled(true);
    return true;
}

void BaseScene::setBackground(engine::String* imagePath) {
    const engine::Size win = engine::Director::shared().winSize();
    background = engine::Sprite::create(imagePath ? imagePath->text() : std::string());
    background->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(background, 0);
    backgroundSize = background->contentSize();
}

void BaseScene::addBaseButtons() {
    menuButton = engine::MenuItemImage::create("Images/BaseScene/button_menu.png",
                                               "Images/BaseScene/button_menu.png");
    cameraButton = engine::MenuItemImage::create("Images/BaseScene/button_camera.png",
                                                 "Images/BaseScene/button_camera.png");
    cameraButton->setPosition(backgroundSize.width * 0.8f, backgroundSize.height / 1.25f);
    menuButton->setPosition(backgroundSize.width * 0.867f, backgroundSize.height / 1.25f);
    engine::Menu* menu = engine::Menu::create({menuButton, cameraButton});
    background->addChild(menu, 100);
}

void BaseScene::setNavButtons(bool showNext) {
    nextButton = engine::MenuItemImage::create("Images/BaseScene/button_next.png",
                                               "Images/BaseScene/button_next.png", this,
                                               &BaseScene::nextBtnPressed);
    nextButton->setPosition(backgroundSize.width * 0.865f, backgroundSize.height * 0.1f);
    backButton = engine::MenuItemImage::create("Images/BaseScene/button_back.png",
                                               "Images/BaseScene/button_back.png", this,
                                               &BaseScene::prevBtnPressed);
    backButton->setPosition(backgroundSize.width * 0.14f, backgroundSize.height * 0.1f);
    nextButton->setVisible(showNext);
    engine::Menu* menu = engine::Menu::create({nextButton, backButton});
    background->addChild(menu, 500);
    nextButton->setScale(0.75f);
    backButton->setScale(0.75f);
}

void BaseScene::keyBackClicked() {
    if (backButton) {
        prevBtnPressed();
    } else {
        engine::Director::shared().end();
    }
}
