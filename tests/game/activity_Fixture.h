// The fixture of the tests that play the activity scenes from what they wait for: the
// shared scene fixture with no glass, bowl or topping chosen, and a child that touches
// exactly what the shown scene names.
#pragma once

#include "SceneTestFixture.h"
#include "screens/BaseScene.h"

class ActivityTest : public SceneTestFixture {
protected:
    void SetUp() override {
        SceneTestFixture::SetUp();
        GameManager* game = GameManager::sharedGameManager();
        game->showIconsBanner = false;
        Player* player = game->player.get();
        player->selectedGlass = nullptr;
        player->selectedBowl = nullptr;
        player->placedFruits->removeAllObjects();
        player->placedCandies->removeAllObjects();
    }

    // Touches what the scene waits for: a tap in the middle of its box, or a drag from
    // there to its drop point over half a second. Nothing when it waits for nothing.
    void touchWhatItWaitsFor(const BaseScene* scene) {
        const TouchTarget target = scene->waitingFor();
        const engine::Point centre(target.box.midX(), target.box.midY());
        switch (target.kind) {
            case TouchTarget::Kind::None:
                return;
            case TouchTarget::Kind::Drag:
                harness().dragAt(centre, target.dropAt, 0.5);
                return;
            case TouchTarget::Kind::Tap:
            case TouchTarget::Kind::NextButton:
                harness().tapAt(centre);
                return;
        }
    }
    // Lets the scene arm its next step; false if it does not within 20 s.
    bool untilArmed(const BaseScene* scene) {
        return harness().advanceUntil(
            [scene] { return scene->waitingFor().kind != TouchTarget::Kind::None; }, 20);
    }
};
