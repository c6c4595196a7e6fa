// The fixture of the screen tests: the shared scene fixture with a settings file of the
// test's own, no message box shown and the game manager as a fresh launch leaves it, with
// helpers that read the analytics events and the music played.
#pragma once

#include <array>

#include "SceneTestFixture.h"
#include "engine/platform/MessageBox.h"

class ScreensTest : public SceneTestFixture {
protected:
    using Event = std::array<std::string, 3>;

    void SetUp() override {
        SceneTestFixture::SetUp();
        settingsPath_ = openOwnSettingsFile("screens");
        engine::clearShownMessageBoxes();
        resetGame();
    }

    // The game manager as a fresh launch leaves it: nothing chosen, music on.
    static void resetGame() {
        GameManager* game = GameManager::sharedGameManager();
        game->selectedGame = 0;
        game->currentScene = 0;
        game->isSoundMuted = false;
        game->showIconsBanner = false;
        game->currentMenu = nullptr;
        Player* player = game->player.get();
        player->selectedCupboard = nullptr;
        player->selectedFrame = nullptr;
        player->selectedOven = nullptr;
        player->selectedGlass = nullptr;
        player->selectedBowl = nullptr;
        player->selectedUtencil1 = nullptr;
        player->selectedUtencil2 = nullptr;
        player->selectedWallpaper = nullptr;
        player->selectedWindow = nullptr;
        player->placedFruits->removeAllObjects();
        player->placedCandies->removeAllObjects();
    }

    std::vector<Event> analyticsEvents() {
        std::vector<Event> events;
        for (const auto& call : callsOf("GASendEvent")) {
            events.push_back({call.arguments.at(0).value_or("<null>"),
                              call.arguments.at(1).value_or("<null>"),
                              call.arguments.at(2).value_or("<null>")});
        }
        return events;
    }

    static int musicEvents(engine::AudioEvent::Kind kind) {
        return static_cast<int>(played(kind).size());
    }

    std::string settingsPath_;
};
