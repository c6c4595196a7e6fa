// The item picker: panel, cross, scroll view and the grid of item boxes, the drop-in on
// entering and the two ways out (a box, handing its record over, or the cross).
#include "kitchen/PopupLayer.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "app/GameManager.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/EaseActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "screens/BaseScene.h"
#include "screens/TouchAnswerLayer.h"

namespace {

const char* const kBackgroundImage = "Images/Grid/grid_background.png";
const char* const kCrossImage = "Images/Grid/cross.png";
const char* const kBoxImage = "Images/Grid/grid_item_box.png";

constexpr float kCrossXFraction = 0.9f;         // of the panel's width
constexpr float kCrossYFraction = 0.95f;        // of the panel's height
constexpr int kCrossMenuZ = 1;                  // above the scroll view in the panel
constexpr float kPanelScaleY = 0.9f;            // vertical squeeze of the panel and its children
constexpr float kViewWidthFraction = 0.95f;     // scroll view size, of the panel
constexpr float kViewHeightFraction = 0.71f;    //
constexpr float kViewDesignX = 33;              // scroll view corner, design points
constexpr float kViewDesignY = 90;              //
constexpr float kContentWidthFraction = 0.9f;   // scrolling area, of the panel
constexpr float kContentHeightFraction = 1.5f;  //
constexpr float kUtensilContentHeightFraction = 3.2f;  // utensils scroll further
constexpr float kTopRowDesignInset = 240;              // from the content's top to the first row
constexpr int kColumns = 3;
constexpr float kCellWidthGrowth = 0.1f;    // cell = box + a tenth of it
constexpr float kCellHeightGrowth = 0.25f;  // cell = box + a quarter of it
constexpr float kUtensilCellHeightGrowth = 0.5f;
constexpr float kUtensilRowLiftFraction = 1.68f;  // of the panel's height, lifts utensil rows
constexpr float kBoxScale = 0.9f;
constexpr int kGridMenuZ = 1;
constexpr double kDropSeconds = 3.0;
constexpr double kDropElasticPeriod = 0.5;
constexpr double kFlyOutSeconds = 0.1;
constexpr double kFlyOutElasticPeriod = 0.1;
constexpr float kFlyOutHeights = 2.5f;  // layer heights the cross flies up

struct CategoryScale {
    const char* category;
    float scale;
};
// Item pictures inside their box; a category not listed keeps scale 1.
constexpr CategoryScale kItemScales[] = {
    {"Cupboard", 0.85f}, {"Frame", 1.0f},     {"Oven", 1.0f},
    {"Utencil", 0.85f},  {"Wallpaper", 1.0f}, {"Window", 1.0f},
};
const char* const kUtensilCategory = "Utencil";

bool hasCategory(const BaseItem* item, const char* category) {
    return item && item->getCategory() && item->getCategory()->text() == category;
}

}  // namespace

PopupLayer* PopupLayer::create() {
    return engine::createAutoreleased<PopupLayer>();
}

PopupLayer* PopupLayer::createWithCallback(engine::Ref* target, ItemCallback callback,
                                           engine::Array* items) {
    PopupLayer* picker = create();
    if (!picker) return nullptr;
    picker->callbackTarget = target;
    picker->callbackSelector = std::move(callback);
    picker->items = items;
    return picker;
}

bool PopupLayer::init() {
    if (!engine::Layer::init()) return false;
    winSize = engine::Director::shared().winSize();
    setBackground();
    setScrollView();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kBlockerTouchPriority);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    setOwnMenusEnabled(false);
    listenForEarlyTaps();
    return true;
}

void PopupLayer::listenForEarlyTaps() {
    TouchAnswerLayer* answers =
        TouchAnswerLayer::create([this] { landedBeforeSettled_ = !settled_ && !closing_; },
                                 [this](engine::Point, bool wasTap) {
                                     // Nothing is chosen (the boxes take no tap yet), but the child
                                     // hears the tap.
                                     auto* scene = dynamic_cast<BaseScene*>(parent());
                                     if (wasTap && landedBeforeSettled_ && scene)
                                         scene->answerStrayTap();
                                 });
    answers->setTouchPriority(kEarlyTapTouchPriority);
    addChild(answers);
}

void PopupLayer::setBackground() {
    gridBackground = engine::Sprite::create(kBackgroundImage);
    gridBackground->setPosition(winSize.width / 2, winSize.height / 2);
    addChild(gridBackground);
    const engine::Size panel = gridBackground->contentSize();

    closeButton = engine::MenuItemImage::create(kCrossImage, kCrossImage, this,
                                                &PopupLayer::removeFromParentWithAnimation);
    closeButton->setPosition(kCrossXFraction * panel.width, kCrossYFraction * panel.height);
    crossMenu_ = engine::Menu::create({closeButton});
    crossMenu_->setPosition(0, 0);
    crossMenu_->setHandlerPriority(kMenuTouchPriority);
    gridBackground->addChild(crossMenu_, kCrossMenuZ);

    gridBackground->setScaleY(kPanelScaleY);
}

void PopupLayer::setScrollView() {
    const engine::Size panel = gridBackground->contentSize();
    scrollView = engine::ScrollView::create(
        engine::Size(kViewWidthFraction * panel.width, kViewHeightFraction * panel.height));
    scrollView->setTouchPriority(kScrollTouchPriority);
    scrollView->setPosition(GameManager::getWidthAdjustedPoint(kViewDesignX),
                            GameManager::getHeightAdjustedPoint(kViewDesignY));
    scrollView->updateInset();
    scrollView->setDirection(engine::ScrollDirection::Vertical);
    scrollView->setBounceable(true);
    scrollView->setContentSize(
        engine::Size(kContentWidthFraction * panel.width, kContentHeightFraction * panel.height));
    gridBackground->addChild(scrollView);
}

float PopupLayer::itemScaleFor(const BaseItem* item) {
    for (const CategoryScale& entry : kItemScales) {
        if (hasCategory(item, entry.category)) return entry.scale;
    }
    return 1.0f;
}

void PopupLayer::populateScrollView() {
    assert(scrollView && "init builds the scroll view; call populateScrollView after init");
    if (!scrollView) return;
    enableCurrentMenu(false);

    const engine::Size panel = gridBackground->contentSize();
    const std::size_t count = items ? items->count() : 0;
    const int topY = static_cast<int>(scrollView->contentSize().height -
                                      GameManager::getHeightAdjustedPoint(kTopRowDesignInset));

    const engine::Size box = engine::Sprite::create(kBoxImage)->contentSize();
    const int cellWidth = static_cast<int>(box.width + box.width * kCellWidthGrowth);
    int cellHeight = static_cast<int>(box.height + kCellHeightGrowth * box.height);

    itemButtons = engine::Array::create();
    for (std::size_t i = 0; i < count; ++i) {
        engine::MenuItem* button = engine::MenuItemImage::create(kBoxImage, kBoxImage, this,
                                                                 &PopupLayer::menuItemCallback);
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        button->setPosition(static_cast<float>(column * cellWidth),
                            static_cast<float>(topY - row * cellHeight));
        itemButtons->addObject(button);
        button->setScale(kBoxScale);

        BaseItem* item = items->at<BaseItem>(i);
        engine::String* gridImage = item ? item->getGridImageName() : nullptr;
        const std::string gridImageName = gridImage ? gridImage->text() : std::string();
        engine::log("image Name: %s", gridImageName.c_str());
        engine::Sprite* picture = engine::Sprite::create(gridImageName);
        const engine::Size buttonSize = button->contentSize();
        picture->setPosition(buttonSize.width / 2, buttonSize.height / 2);
        picture->setScale(itemScaleFor(item));

        if (hasCategory(item, kUtensilCategory)) {
            scrollView->setContentSize(engine::Size(kContentWidthFraction * panel.width,
                                                    kUtensilContentHeightFraction * panel.height));
            cellHeight = static_cast<int>(box.height + kUtensilCellHeightGrowth * box.height);
            button->setPosition(static_cast<float>(column * cellWidth),
                                kUtensilRowLiftFraction * panel.height +
                                    static_cast<float>(topY - row * cellHeight));
        }
        button->addChild(picture);
    }

    engine::Menu* grid = engine::Menu::createWithArray(itemButtons.get());
    gridMenu_ = grid;
    grid->setHandlerPriority(kMenuTouchPriority);
    grid->setEnabled(settled_);
    grid->setPosition(static_cast<float>(cellWidth / 2), static_cast<float>(cellHeight / 2));
    scrollView->addChild(grid, kGridMenuZ);
    fitContentToGrid(grid);

    scrollView->setContentOffset(engine::Point(0, scrollView->minContainerOffset().y), false);
}

void PopupLayer::fitContentToGrid(engine::Menu* grid) {
    // The rows were laid out from the top of a content area much taller than they need;
    // a swipe could then scroll them all out of the view. The area shrinks to the rows
    // with the same margin below them as above, never below the view, and the grid
    // moves with its top so the rows stay where they were laid out.
    const engine::Size content = scrollView->contentSize();
    float top = 0;
    float bottom = content.height;
    for (std::size_t i = 0; i < itemButtons->count(); ++i) {
        const engine::Rect box = itemButtons->at<engine::MenuItem>(i)->boundingBox();
        top = std::max(top, grid->position().y + box.maxY());
        bottom = std::min(bottom, grid->position().y + box.minY());
    }
    const float rowsHeight = itemButtons->count() ? top - bottom + 2 * (content.height - top) : 0;
    const float fitted = std::max(scrollView->viewSize().height, rowsHeight);
    const float shift = fitted - content.height;
    scrollView->setContentSize({content.width, content.height + shift});
    grid->setPosition(grid->position().x, grid->position().y + shift);
}

void PopupLayer::onEnter() {
    engine::Layer::onEnter();
    populateScrollView();
    setPosition(0, winSize.height);
    // The elastic drop overshoots below its place and back: a box passes over the
    // kitchen's buttons and the bare wall on the way, where a tap meant for them would
    // land on it. So nothing of the picker takes taps before it has landed.
    runAction(engine::Sequence::create({
        engine::EaseElasticOut::create(
            engine::MoveBy::create(kDropSeconds, engine::Point(0, -contentSize().height)),
            kDropElasticPeriod),
        engine::CallFunc::create(this, &PopupLayer::onSettled),
    }));
}

void PopupLayer::onSettled() {
    if (closing_) return;
    settled_ = true;
    setOwnMenusEnabled(true);
}

void PopupLayer::setOwnMenusEnabled(bool enabled) {
    if (crossMenu_) crossMenu_->setEnabled(enabled);
    if (gridMenu_) gridMenu_->setEnabled(enabled);
}

bool PopupLayer::touchBegan(engine::Touch*) {
    return true;
}

void PopupLayer::keyBackClicked() {
    if (!closing_) removeFromParentWithAnimation(nullptr);
}

bool PopupLayer::isBoxInView(const engine::MenuItem* box) const {
    // The box's rectangle in the scrolled content, including where the grid menu sits in
    // it, against the part of the content the view shows.
    const engine::Rect inMenu = box->boundingBox();
    const engine::Point menuOrigin = box->parent() ? box->parent()->position() : engine::Point();
    const engine::Rect inContent(inMenu.origin.x + menuOrigin.x, inMenu.origin.y + menuOrigin.y,
                                 inMenu.size.width, inMenu.size.height);
    const engine::Point offset = scrollView->contentOffset();
    const float zoom = scrollView->zoomScale();
    const engine::Size view = scrollView->viewSize();
    const engine::Rect shown(-offset.x / zoom, -offset.y / zoom, view.width / zoom,
                             view.height / zoom);
    return shown.intersectsRect(inContent);
}

TouchTarget PopupLayer::waitingFor() const {
    if (!settled_) return {};
    if (itemButtons) {
        for (const auto& object : *itemButtons) {
            const auto* box = dynamic_cast<const engine::MenuItem*>(object.get());
            if (box && isBoxInView(box)) return TouchTarget::on(*box);
        }
    }
    if (!closeButton) return {};
    return TouchTarget::on(*closeButton);
}

void PopupLayer::menuItemCallback(engine::MenuItem* sender) {
    if (!settled_ || closing_ || !isBoxInView(sender)) return;
    closing_ = true;
    enableCurrentMenu(true);

    const long index = itemButtons->indexOfObject(sender);
    engine::Ref* item =
        index >= 0 ? items->objectAtIndex(static_cast<std::size_t>(index)) : nullptr;
    if (callbackTarget && callbackSelector) callbackSelector(callbackTarget, item);
    removeFromParent();
}

void PopupLayer::removeFromParentWithAnimation(engine::MenuItem*) {
    // The back key may close the picker while it still drops in: its drop stops here.
    stopAllActions();
    closing_ = true;
    settled_ = false;
    setOwnMenusEnabled(false);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    enableCurrentMenu(true);
    runAction(engine::Sequence::create({
        engine::EaseElasticOut::create(
            engine::MoveBy::create(kFlyOutSeconds,
                                   engine::Point(0, kFlyOutHeights * contentSize().height)),
            kFlyOutElasticPeriod),
        engine::CallFunc::create(this, &PopupLayer::removeFromParent),
    }));
}

void PopupLayer::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void PopupLayer::enableCurrentMenu(bool enabled) {
    if (engine::Menu* menu = GameManager::sharedGameManager()->currentMenu) {
        menu->setEnabled(enabled);
    }
}
