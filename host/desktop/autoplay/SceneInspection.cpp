// Walks of the running scene's node tree shared by the monkey and the child-like player.
#include "autoplay/SceneInspection.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/action/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "promo/PlayGameScene.h"
#include "screens/BaseScene.h"
#include "screens/LoadingScene.h"

namespace launcher {
namespace {

bool isEngineClass(const std::string& name) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    return name.rfind("engine::", 0) == 0;
}

// The centre of a node's box in window points, if it lies on screen.
bool windowCentre(const engine::Node& node, engine::Size frame, engine::Point& out) {
    const engine::Point window = windowCentreOf(node);
    // Points exactly on the window's edge count as on screen. On false, `out` keeps its old value.
    if (window.x < 0 || window.y < 0 || window.x > frame.width || window.y > frame.height)
        return false;
    out = window;
    return true;
}

// A sprite covering this much of the window is a backdrop, not something to touch.
constexpr float kBackdropShareOfWindow = 0.5f;

bool isBackdrop(const engine::Node& node, engine::Size frame) {
    const engine::Size size = node.boundingBox().size;
    // The comparison is strict: in an 800 by 600 window the limit is 240000, so a 600 by 400 box
    // is still something to touch.
    return size.width * size.height > kBackdropShareOfWindow * frame.width * frame.height;
}

// How far below a pointing arrow's box its item may lie.
constexpr float kArrowReachPoints[] = {25, 60, 100};

// A point below the bottom middle of a node's box, in window points.
engine::Point belowBox(const engine::Node& node, float belowPoints) {
    const engine::Rect box = node.boundingBox();
    // The box is in the parent's coordinates, hence the conversion to world space. The distance is
    // subtracted there, where y grows upwards, and so before convertToUI turns the axis over.
    engine::Point bottom(box.midX(), box.origin.y);
    if (node.parent()) bottom = node.parent()->convertToWorldSpace(bottom);
    bottom.y -= belowPoints;
    return engine::Director::shared().convertToUI(bottom);
}

// Depth-first walk that fills the lists in tree order. `underTouchLayer` is passed by value, so a
// layer's setting reaches its descendants but not its siblings.
void collect(engine::Node& node, bool underTouchLayer, engine::Size frame, TouchableNodes& found) {
    // A hidden node takes its whole subtree out of the walk, even children that are themselves
    // marked visible.
    if (!node.isVisible()) return;
    engine::ActionManager& actions = engine::Director::shared().actionManager();
    engine::Point point;
    if (const auto* menu = dynamic_cast<const engine::Menu*>(&node)) {
        if (!menu->isEnabled() || !menu->isRunning()) return;
        for (const engine::Node* child : menu->children()) {
            const auto* item = dynamic_cast<const engine::MenuItem*>(child);
            if (item && item->isVisible() && item->isEnabled() && windowCentre(*item, frame, point))
                found.menuItems.push_back(point);
        }
        // Nothing below a menu is walked, so sprites inside its items never show up in the sprite
        // lists as well.
        return;
    }
    // Once set, the flag stays set further down: a layer that takes no touches still counts when
    // it sits inside one that does.
    if (const auto* layer = dynamic_cast<const engine::Layer*>(&node))
        underTouchLayer = underTouchLayer || layer->isTouchEnabled();
    if (dynamic_cast<const engine::Sprite*>(&node) && !isBackdrop(node, frame) &&
        windowCentre(node, frame, point)) {
        // The ingredient that waits for a finger moves (pulses, bobs) on a layer taking
        // touches; other moving things are decoration.
        if (actions.runningActionCount(&node) > 0) {
            (underTouchLayer ? found.activeSprites : found.movingSprites).push_back(point);
            // Every active sprite adds one point per reach. With its bottom edge at y = 200 in
            // world space, those are at 175, 140 and 100.
            if (underTouchLayer)
                for (const float below : kArrowReachPoints)
                    found.belowActiveSprites.push_back(belowBox(node, below));
        }
        // Active sprites are listed here too, which is why collectTouchableNodes has to filter
        // them out again. The two lists must grow together, because it uses one index for both.
        if (underTouchLayer) {
            found.sprites.push_back(point);
            found.spriteNodes.push_back(&node);
        }
    }
    for (engine::Node* child : node.children()) collect(*child, underTouchLayer, frame, found);
}

// Engine layers are left out by name, but their children are still visited. Visibility is not
// checked, so a hidden game layer counts as part of the screen.
void collectGameLayers(const engine::Node& node, std::set<std::string>& names) {
    if (dynamic_cast<const engine::Layer*>(&node)) {
        std::string name = className(node);
        if (!isEngineClass(name)) names.insert(std::move(name));
    }
    for (const engine::Node* child : node.children()) collectGameLayers(*child, names);
}

}  // namespace

std::string className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer has to release it with free,
    // not delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // If demangling fails, the raw type name is returned, so the result is still usable as a key.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// Pairing waits until the walk is complete, because the item an arrow points at may come later in
// the tree than the arrow.
TouchableNodes collectTouchableNodes(engine::Node& root, engine::Size frame) {
    TouchableNodes found;
    collect(root, false, frame, found);
    // Sprites are matched by their centre, so a still sprite centred exactly on an active one is
    // passed over as well.
    auto isActive = [&found](engine::Point p) {
        return std::find(found.activeSprites.begin(), found.activeSprites.end(), p) !=
               found.activeSprites.end();
    };
    for (const engine::Point tip : found.belowActiveSprites) {
        // An index equal to the size means that no candidate has been found yet.
        std::size_t nearest = found.sprites.size();
        float nearestSquared = 0;
        for (std::size_t i = 0; i < found.sprites.size(); ++i) {
            const engine::Point sprite = found.sprites[i];
            if (isActive(sprite)) continue;
            const float dx = sprite.x - tip.x;
            const float dy = sprite.y - tip.y;
            // Squared distances order the same as real ones. From a tip at (100, 200), a sprite at
            // (110, 200) scores 100 and beats one at (100, 220) with 400; on a tie the earlier one
            // in the tree stays.
            if (nearest == found.sprites.size() || dx * dx + dy * dy < nearestSquared) {
                nearest = i;
                nearestSquared = dx * dx + dy * dy;
            }
        }
        if (nearest == found.sprites.size()) continue;
        // Repeats are kept: an item nearest to all the points below one arrow is listed once for
        // each of them.
        found.pointedSprites.push_back(found.sprites[nearest]);
        found.pointedNodes.push_back(found.spriteNodes[nearest]);
    }
    return found;
}

bool backKeyQuits(const engine::Node& node) {
    if (const auto* screen = dynamic_cast<const BaseScene*>(&node)) {
        // Every condition must hold for this screen to count, but a screen that fails them does
        // not end the search; its children are still looked at below.
        if (screen->isRunning() && screen->isKeypadEnabled() && !screen->backButton &&
            !dynamic_cast<const PlayGameScene*>(screen) &&
            !dynamic_cast<const LoadingScene*>(screen))
            return true;
    }
    // Both scenes of a transition are running and keep the keys until it ends.
    if (const auto* transition = dynamic_cast<const engine::TransitionScene*>(&node)) {
        // One quitting screen on either side is enough. Either scene may be null, so each is
        // tested before the recursion.
        if (transition->inScene() && backKeyQuits(*transition->inScene())) return true;
        if (transition->outScene() && backKeyQuits(*transition->outScene())) return true;
    }
    for (const engine::Node* child : node.children())
        if (backKeyQuits(*child)) return true;
    return false;
}

std::set<std::string> gameLayerNames(const engine::Node& root) {
    std::set<std::string> names;
    collectGameLayers(root, names);
    return names;
}

engine::Point windowCentreOf(const engine::Node& node) {
    const engine::Rect box = node.boundingBox();
    engine::Point centre(box.midX(), box.midY());
    // A node without a parent has its box in world coordinates already. The result may lie outside
    // the window; callers that need it on screen must check, as windowCentre does.
    if (node.parent()) centre = node.parent()->convertToWorldSpace(centre);
    return engine::Director::shared().convertToUI(centre);
}

engine::Point windowPointIn(const engine::Rect& gameBox, float xFraction, float yFraction) {
    // Fractions run from the lower-left corner, so a yFraction of 0 is the bottom edge. For a box
    // at (100, 50) of 200 by 80, fractions 0.5 and 0.25 give (200, 70) before the conversion.
    const engine::Point game(gameBox.origin.x + gameBox.size.width * xFraction,
                             gameBox.origin.y + gameBox.size.height * yFraction);
    return engine::Director::shared().convertToUI(game);
}

}  // namespace launcher
