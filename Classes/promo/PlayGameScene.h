// The promotional play scene after the splash: this game's icon, title and play button
// over the publisher's backdrop, and a scrolling row of the publisher's other games that
// are not installed. Play goes on to the main menu; an icon opens its market page.
#pragma once

#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "screens/BaseScene.h"

class PlayGameScene : public BaseScene {
public:
    static PlayGameScene* create();
    // The scene offering `list` (CrossPromo records) and leading on to `next`.
    static PlayGameScene* create(engine::Node* next, engine::Array* list);
    static engine::Scene* scene();

    bool init() override;
    // Only the play button leaves this screen.
    void keyBackClicked() override {}

    void setContents();
    void setPlayGame();
    void setIconScroll();
    // The play button: fades to the main menu, once.
    void moveToNextScene();
    // The icon's tag is the index of its record in gameItems.
    void gameItemCallBack(engine::MenuItem* sender);
    // The play button, until it has been pressed.
    TouchTarget waitingFor() const override;
    // Whether the play scene is a layer of `scene`. Its header is the top of the screen,
    // so promotions at the top edge stay off it.
    static bool isShownIn(const engine::Node* scene);

    engine::RefPtr<engine::Array> gameItems;    // CrossPromo records offered
    engine::RefPtr<engine::Array> itemButtons;  // the row's icons
    // The main menu layer. Kept alive here too: the splash that handed it over is gone
    // by the time the play button shows it.
    engine::RefPtr<engine::Node> nextScene;
    engine::MenuItem* playButton = nullptr;  // weak: the panel's menu owns it

protected:
    ~PlayGameScene() override = default;

private:
    bool isLeaving = false;  // the fade to the main menu has started
};
