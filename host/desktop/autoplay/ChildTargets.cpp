// Finding the overlays and buttons the child-like player aims at, in the running scene.
#include "autoplay/ChildTargets.h"

#include <algorithm>

#include "ads/PelkoHouseAdsX.h"
#include "app/GameManager.h"
#include "autoplay/SceneInspection.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "kitchen/DecorationScene.h"
#include "kitchen/PopupLayer.h"
#include "promo/HouseIconsBannerLayer.h"
#include "safety/PelkoParentalGateX.h"
#include "screens/BaseScene.h"

namespace launcher {
namespace {

// Compared with the whole label text; a gate item without exactly this label is taken for a digit.
constexpr const char* kGateCancelText = "Cancel";
constexpr const char* kDishNames[] = {"none", "juice", "noodles", "cake"};  // by selectedGame

// Uses the same helper type as the screens' own answers, in game coordinates, so boxes from both
// sources can be compared.
engine::Rect boxOf(const engine::Node& node) {
    return TouchTarget::on(node).box;
}

// Accepts null, so a failed cast or a button that a screen does not have can be passed straight
// in.
bool isUsable(const engine::MenuItem* item) {
    return item && item->isVisible() && item->isEnabled();
}

// Looks at the node itself, then depth first through its children, and stops at the first match;
// null means none in the whole tree.
template <typename T>
T* findIn(engine::Node& node) {
    if (auto* found = dynamic_cast<T*>(&node)) return found;
    for (engine::Node* child : node.children())
        if (T* found = findIn<T>(*child)) return found;
    return nullptr;
}

// Does not stop at a match: nodes below it are searched too, and results are added to what the
// list already holds.
template <typename T>
void findAllIn(const engine::Node& node, std::vector<const engine::Node*>& found) {
    if (dynamic_cast<const T*>(&node)) found.push_back(&node);
    for (const engine::Node* child : node.children()) findAllIn<T>(*child, found);
}

// Looks only at direct children, so a label nested deeper in the item is not seen.
bool hasLabel(const engine::Node& node, const char* text) {
    for (const engine::Node* child : node.children()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (label && label->string() == text) return true;
    }
    return false;
}

// The enabled items of every menu under `node`, in tree order.
void collectItems(engine::Node& node, std::vector<engine::MenuItem*>& items) {
    if (dynamic_cast<engine::Menu*>(&node)) {
        // Only direct children of a menu count as its items. The walk below still goes into those
        // items, which is how a menu nested in another item is found.
        for (engine::Node* child : node.children())
            if (auto* item = dynamic_cast<engine::MenuItem*>(child); isUsable(item))
                items.push_back(item);
    }
    for (engine::Node* child : node.children()) collectItems(*child, items);
}

}  // namespace

BaseScene* screenLayer(const engine::Scene& running) {
    // A transition is itself a scene, so it has to be ruled out before looking for a screen;
    // callers read null as "nothing to play yet". The screen must be a direct child of the scene.
    if (dynamic_cast<const engine::TransitionScene*>(&running)) return nullptr;
    for (engine::Node* child : running.children())
        if (auto* screen = dynamic_cast<BaseScene*>(child)) return screen;
    return nullptr;
}

// The dish becomes part of the name so that the three end scenes count as different screens in the
// visits and in the report. The number is clamped to the table: -1 gives "none" and 7 gives
// "cake".
std::string screenName(const BaseScene& screen) {
    std::string name = className(screen);
    if (name == "EndGameScene") {
        const int game = GameManager::sharedGameManager()->selectedGame;
        const int last = static_cast<int>(std::size(kDishNames)) - 1;
        name += std::string("(") + kDishNames[std::clamp(game, 0, last)] + ")";
    }
    return name;
}

std::optional<GateKeys> shownParentalGate(const engine::Scene& running) {
    // The cast is needed only because findIn works on mutable nodes; nothing in the scene is
    // changed here.
    auto* gate = findIn<PelkoParentalGateX>(const_cast<engine::Scene&>(running));
    if (!gate || !gate->isVisible()) return std::nullopt;
    GateKeys keys;
    // Only actions on the gate itself count as moving, not those running on its keys.
    keys.isMoving = gate->numberOfRunningActions() > 0;
    std::vector<engine::MenuItem*> items;
    collectItems(*gate, items);
    for (engine::MenuItem* item : items) {
        // Items are told apart by label alone. Without a Cancel item the field stays empty, and
        // the child then waits instead of pressing.
        if (hasLabel(*item, kGateCancelText)) {
            keys.cancel = boxOf(*item);
        } else {
            keys.digits.push_back(boxOf(*item));
        }
    }
    return keys;
}

// Takes no scene: the menu comes from the shared ads object. Null or hidden both mean that no ad
// is up.
std::optional<AdButtons> shownInterstitial() {
    PelkoHouseAdsX* ads = PelkoHouseAdsX::sharedPelkoHouseAdsX();
    engine::Menu* menu = ads->interstitialMenu.get();
    if (!menu || !menu->isVisible()) return std::nullopt;
    AdButtons buttons;
    buttons.isMoving = menu->numberOfRunningActions() > 0;
    // If several pictures are usable, the last one's box is kept.
    for (engine::Node* child : menu->children()) {
        auto* picture = dynamic_cast<engine::MenuItem*>(child);
        if (!isUsable(picture)) continue;
        buttons.picture = boxOf(*picture);
        std::vector<engine::MenuItem*> inside;
        // The cross is expected in a menu inside the picture item, so its box may lie within the
        // picture's. The first usable item in tree order is taken; without one the cross stays
        // unset.
        for (engine::Node* grandchild : picture->children()) collectItems(*grandchild, inside);
        if (!inside.empty()) buttons.cross = boxOf(*inside.front());
    }
    return buttons;
}

// Splits the buttons by whether pressing them leaves the screen, so that the caller can give each
// group its own chance. Either list may be empty.
ChromeButtons chromeButtons(const BaseScene& screen) {
    ChromeButtons chrome;
    for (const engine::MenuItem* item :
         {screen.menuButton, screen.cameraButton, screen.soundButton})
        if (isUsable(item)) chrome.harmless.push_back(boxOf(*item));
    for (const engine::MenuItem* item : {screen.homeButton, screen.refreshButton})
        if (isUsable(item)) chrome.leaving.push_back(boxOf(*item));
    return chrome;
}

bool isOnScreenButton(const BaseScene& screen, engine::Point windowPoint) {
    const engine::Point game = engine::Director::shared().convertToGL(windowPoint);
    // Wider than chromeButtons: it adds the next and back buttons, and a visible button counts
    // even when disabled, since a clue lying on it is still no clue to the game.
    for (const engine::MenuItem* item :
         {screen.menuButton, screen.cameraButton, screen.soundButton, screen.homeButton,
          screen.refreshButton, screen.nextButton, screen.backButton}) {
        if (item && item->isVisible() && boxOf(*item).containsPoint(game)) return true;
    }
    return false;
}

bool isOnWayOut(const engine::Node& root, engine::Point windowPoint) {
    const engine::Point game = engine::Director::shared().convertToGL(windowPoint);
    std::vector<const engine::Node*> strips;
    // The icon strips are searched for under the given root, while the banner comes from the
    // shared ads object, so the two need separate checks.
    findAllIn<HouseIconsBannerLayer>(root, strips);
    for (const engine::Node* strip : strips)
        if (strip->isVisible() && boxOf(*strip).containsPoint(game)) return true;
    if (const engine::Menu* banner = PelkoHouseAdsX::sharedPelkoHouseAdsX()->bannerMenu.get()) {
        for (const engine::Node* item : banner->children())
            if (boxOf(*item).containsPoint(game)) return true;
    }
    return false;
}

std::optional<engine::Rect> openPickerView(const BaseScene& screen) {
    const auto* kitchen = dynamic_cast<const DecorationScene*>(&screen);
    if (!kitchen) return std::nullopt;
    for (const engine::Node* child : kitchen->children()) {
        // The picker counts as open only while it is attached to the kitchen, so the pointer is
        // looked for among the children; being set is not enough.
        if (child != kitchen->pickerLayer) continue;
        const PopupLayer* picker = kitchen->pickerLayer;
        const engine::ScrollView* view = picker->scrollView;
        // A picker with running actions is treated as closed, because its view would not stay
        // where it was measured.
        if (!view || !view->parent() || picker->numberOfRunningActions() > 0) return std::nullopt;
        // Both corners are converted, not the size alone, so that scaling by parents is included:
        // a view 200 wide under a scale of 1.5 gives a box 300 wide.
        const engine::Point low = view->parent()->convertToWorldSpace(view->position());
        const engine::Point high =
            view->parent()->convertToWorldSpace({view->position().x + view->viewSize().width,
                                                 view->position().y + view->viewSize().height});
        return engine::Rect(low, {high.x - low.x, high.y - low.y});
    }
    return std::nullopt;
}

}  // namespace launcher
