// What the child-like player can aim at besides a screen's own answer: the screen layer of
// the running scene, the parental gate's Cancel key and digit keys, the house ad's cross and
// picture, the chrome buttons and an open item picker's scroll view. Boxes are in game points
// (origin lower-left), like TouchTarget's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "screens/TouchTarget.h"

class BaseScene;

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace launcher {

// The game screen of the running scene (its BaseScene layer); null during a transition.
BaseScene* screenLayer(const engine::Scene& running);
// The screen's name for reports: the layer's class, with the dish on the end scene.
std::string screenName(const BaseScene& screen);

struct GateKeys {
    std::optional<engine::Rect> cancel;
    std::vector<engine::Rect> digits;
    bool isMoving = false;  // dropping in or flying out
};
// The parental gate shown in the running scene, if any.
std::optional<GateKeys> shownParentalGate(const engine::Scene& running);

struct AdButtons {
    std::optional<engine::Rect> cross;
    std::optional<engine::Rect> picture;
    bool isMoving = false;  // sliding in
};
// The house interstitial, if one is shown.
std::optional<AdButtons> shownInterstitial();

struct ChromeButtons {
    std::vector<engine::Rect> harmless;  // the menu button, the camera, sound when slid out
    std::vector<engine::Rect> leaving;   // home and replay when slid out: they leave the dish
};
ChromeButtons chromeButtons(const BaseScene& screen);

// Whether a window point lies on one of the screen's chrome or navigation buttons.
bool isOnScreenButton(const BaseScene& screen, engine::Point windowPoint);

// Whether a window point lies on a way out of the game: the promoted games' icon strip or
// the house banner. A child meets them by chance, not as the scene's own buttons.
bool isOnWayOut(const engine::Node& root, engine::Point windowPoint);

// The box of the item picker's scroll view when the kitchen has one open and at rest.
std::optional<engine::Rect> openPickerView(const BaseScene& screen);

}  // namespace launcher
