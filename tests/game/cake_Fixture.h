// The fixture of the cake chain's scene tests: the shared scene fixture with a clean
// player record (no fruit or candy placed), and helpers that touch a layer's nodes.
#pragma once

#include "SceneTestFixture.h"

class CakeChainTest : public SceneTestFixture {
protected:
    void SetUp() override {
        SceneTestFixture::SetUp();
        GameManager* game = GameManager::sharedGameManager();
        game->showIconsBanner = false;
        game->player->placedFruits->removeAllObjects();
        game->player->placedCandies->removeAllObjects();
    }

    // Touches at a node's position or a point, both in the background's local space.
    engine::Point onScreen(const engine::Node* parent, engine::Point local) const {
        return parent->convertToWorldSpace(local);
    }
    void tapOn(const engine::Node* node) {
        harness().tapAt(onScreen(node->parent(), node->position()));
    }
};
