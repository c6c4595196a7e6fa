// The loading splash, the first screen: the publisher's picture and a spinning circle
// while the sign-in report and the configuration answer come in; then it fades to the
// promotional play scene, which leads on to the main menu.
#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "screens/BaseScene.h"

class LoadingScene : public BaseScene {
public:
    static LoadingScene* create();
    // The splash that leads on to `next` (the main menu layer).
    static LoadingScene* create(engine::Node* next);
    static engine::Scene* scene();
    // The splash for the game manager's brand and orientation, and the loading circle.
    static std::vector<std::string> pictures();

    bool init() override;
    // The device back key is ignored while the splash shows.
    void keyBackClicked() override {}

    void setContents();
    void setLoadingSprite();
    // Online, 2 s in: starts the request once the host has reported the sign-in.
    void onSignedInResponse();
    // The deadline: 8 s online, 3 s offline.
    void moveWithoutLoadComplete();
    // Fades to the play scene; only the first call moves, later ones are ignored.
    void moveToNextScene();

    engine::RefPtr<engine::Node> nextScene;  // the main menu layer

protected:
    ~LoadingScene() override;

private:
    bool isLeaving = false;  // the fade to the play scene has started
};
