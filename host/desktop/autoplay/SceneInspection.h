// What the launcher's players read off the running scene: the class names of its layers,
// the nodes a child would aim at, and whether the back key would end the game.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace launcher {

// The node's dynamic class, demangled ("DecorationScene", "engine::Menu").
std::string className(const engine::Node& node);

// Window points (origin top-left) of what takes touches now, gathered from the node tree.
struct TouchableNodes {
    std::vector<engine::Point> menuItems;      // enabled items of enabled, running menus
    std::vector<engine::Point> activeSprites;  // moving sprites of touch-taking layers
    std::vector<engine::Point> movingSprites;  // moving sprites elsewhere
    std::vector<engine::Point> sprites;        // every sprite of touch-taking layers
    std::vector<engine::Node*> spriteNodes;    // the same sprites, in the same order
    // Points at a few distances below each active sprite: where a bobbing arrow points.
    std::vector<engine::Point> belowActiveSprites;
    // For each point below an active sprite, the nearest still sprite of a touch-taking
    // layer: the item an arrow points at.
    std::vector<engine::Point> pointedSprites;
    std::vector<engine::Node*> pointedNodes;  // the same sprites, in the same order
    // The ingredient waiting for a finger pulses or bobs: active sprites when there are
    // any, else any moving sprite.
    const std::vector<engine::Point>& likelyIngredients() const {
        return activeSprites.empty() ? movingSprites : activeSprites;
    }
};
TouchableNodes collectTouchableNodes(engine::Node& root, engine::Size frame);

// Whether the back key would end the game: a running game screen takes the device keys,
// has no back button and does not ignore the key.
bool backKeyQuits(const engine::Node& root);

// The classes of the game's own layers under `root`: what a person would call the screen.
std::set<std::string> gameLayerNames(const engine::Node& root);

// A rectangle in game points (origin lower-left) as window points (origin top-left): the
// point at its fractions `(xFraction, yFraction)` of width and height.
// The centre of a node's box in window points.
engine::Point windowCentreOf(const engine::Node& node);

engine::Point windowPointIn(const engine::Rect& gameBox, float xFraction, float yFraction);

// Whether the running scene shows a layer of this class (not a transition towards it).
template <typename Layer>
bool shows(const engine::Director& director) {
    const engine::Scene* scene = director.runningScene();
    if (!scene) return false;
    for (const engine::Node* child : scene->children()) {
        if (dynamic_cast<const Layer*>(child)) return true;
    }
    return false;
}

}  // namespace launcher
