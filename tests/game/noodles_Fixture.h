// The fixture of the noodle scene tests: the shared scene fixture with a game manager that
// has the noodle game chosen and no bowl picked yet.
#pragma once

#include "SceneTestFixture.h"

class NoodlesTest : public SceneTestFixture {
protected:
    void SetUp() override {
        SceneTestFixture::SetUp();
        GameManager* game = GameManager::sharedGameManager();
        game->selectedGame = 2;
        game->currentScene = 0;
        game->showIconsBanner = false;
        game->player->selectedBowl = nullptr;
    }
};
