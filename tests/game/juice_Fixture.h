// The fixture of the juice scene tests: the shared scene fixture with a settings file of
// the test's own and a clean game manager, with helpers for the spoken prompts and for
// pictures named under "Images".
#pragma once

#include "SceneTestFixture.h"

class JuiceSceneTest : public SceneTestFixture {
protected:
    void SetUp() override {
        SceneTestFixture::SetUp();
        openOwnSettingsFile("juice");
        GameManager* game = GameManager::sharedGameManager();
        game->showIconsBanner = false;  // the icon banner is the cross-promotion's concern
        game->currentScene = 0;
        game->selectedGame = 0;
        game->player->selectedGlass = nullptr;
    }

    // The spoken prompts among the effects, in order.
    static std::vector<std::string> prompts() {
        std::vector<std::string> spoken;
        for (const std::string& path : effects()) {
            if (path.rfind("Sounds/juice/", 0) == 0) spoken.push_back(path);
        }
        return spoken;
    }

    // The picture a sprite shows, as a path under the resource root's "Images".
    static std::string pictureOf(const engine::Sprite* sprite) {
        return SceneTestFixture::pictureOf(sprite, "Images/");
    }
};
