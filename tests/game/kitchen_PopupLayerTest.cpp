// The item picker on its own: the integer grid of boxes (three to a row, utensils spaced
// further) in a scroll area as tall as its rows, swipes that never lose the grid, the view
// starting at the top, the drop-in, a chosen box handing its record
// over once and only once it has landed, nothing beneath it touched while it is shown, boxes
// scrolled out of view ignored, and the cross or the back key giving the menu back at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PicturePaint.h"
#include "catalogue/BaseItem.h"
#include "catalogue/Cupboard.h"
#include "catalogue/DataProvider.h"
#include "catalogue/Utencil.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "kitchen/PopupLayer.h"
#include "kitchen_Fixture.h"

namespace {

using engine::Point;

// Receives the picker's choices.
class ChoiceRecorder : public engine::Ref {
public:
    bool init() { return true; }
    void chosen(BaseItem* item) { choices.push_back(item); }
    std::vector<BaseItem*> choices;
};

engine::Array* catalogueOf(const char* category, int count) {
    engine::Array* rows = engine::Array::create();
    for (int row = 1; row <= count; ++row) {
        if (std::string(category) == "Utencil") {
            const std::string name = "utencil_" + std::to_string(row);
            rows->addObject(Utencil::create(name, category, name));
        } else {
            const std::string name = "cupboard_" + std::to_string(row);
            rows->addObject(Cupboard::create(name, category, name));
        }
    }
    return rows;
}

class PickerTest : public kitchen_test::KitchenFixture {
protected:
    void SetUp() override {
        KitchenFixture::SetUp();
        recorder_ = engine::createAutoreleased<ChoiceRecorder>();
        callerMenu_ = engine::Menu::create();
        GameManager::sharedGameManager()->currentMenu = callerMenu_.get();
    }

    // The picker of `count` records of `category` in a new running scene of a window of
    // `frame`, added as the kitchen adds it.
    PopupLayer* openPicker(const char* category, int count, engine::Size frame = {1024, 768}) {
        return openPickerOf(catalogueOf(category, count), frame);
    }
    PopupLayer* openPickerOf(engine::Array* catalogue, engine::Size frame = {1024, 768}) {
        const engine::RefPtr<engine::Array> kept = catalogue;  // past the director's reset
        engine::Director& director = harness().director();
        director.reset();
        director.setFrameSize(frame);
        director.setContentScaleFactor(768.0f / frame.height);
        callerMenu_->removeFromParent();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(callerMenu_.get());
        PopupLayer* picker =
            PopupLayer::create(recorder_.get(), &ChoiceRecorder::chosen, catalogue);
        scene->addChild(picker, 25);
        harness().runScene(scene);
        return picker;
    }
    static engine::MenuItem* box(PopupLayer* picker, std::size_t index) {
        return picker->itemButtons->at<engine::MenuItem>(index);
    }
    static bool onScreen(Point world, engine::Size window) {
        return world.x > 0 && world.y > 0 && world.x < window.width && world.y < window.height;
    }

    engine::RefPtr<ChoiceRecorder> recorder_;
    engine::RefPtr<engine::Menu> callerMenu_;
};

// Picture sizes: the box is 144 x 116 pixels, the panel 560 x 640, drawn at 768 / height.
// The rows are laid out from the top of a content area of 1.5 panel heights (utensils
// 3.2); the area then shrinks to the rows, with the margin above the top row repeated
// below the last one and never less than the view (0.71 panel heights), and the grid
// menu moves down with the area's top so that the rows keep their place in the view.
struct GridCase {
    const char* name;
    engine::Size frame;
    const char* category;
    int count;
    int cellWidth;
    int cellHeight;
    float firstRowY;     // y of the top row in the grid menu
    Point menuPosition;  // the grid menu in the scrolled content
    float contentHeight;
};

const GridCase kGridCases[] = {
    // cw = int(158.4) = 158, ch = 145, topY = int(960 - 180) = 780. Boxes 129.6 x 104.4
    // at 0.9; rows 904.2 down to 509.8 in the 960 laid out, 55.8 from the top: 506 tall.
    {"design frame", {1024, 768}, "Cupboard", 9, 158, 145, 780, {79, 72 - 454}, 506},
    // Ten items: the tenth opens a fourth row in the left column, down to 364.8.
    {"design frame, ten items", {1024, 768}, "Cupboard", 10, 158, 145, 780, {79, 72 - 309}, 651},
    // One row is shorter than the view (454.4), which the area never is.
    {"one item", {1024, 768}, "Cupboard", 1, 158, 145, 780, {79, 72 - 505.6f}, 454.4f},
    // Scale 1.28: box 112.5 x 90.625, cw = int(123.75) = 123, ch = int(113.28) = 113,
    // topY = int(750 - 140.625) = 609: every term truncated, none rounded.
    {"short frame", {1024, 600}, "Cupboard", 9, 123, 113, 609, {61, 56 - 354}, 396},
    // Utensils: ch = int(116 + 58) = 174, rows lifted by 1.68 gh = 1075.2 over topY;
    // seven rows 1994.4 down to 846 in the 2048 laid out.
    {"utensils", {1024, 768}, "Utencil", 20, 158, 174, 1855.2f, {79, 87 - 792.4f}, 1255.6f},
    // ch = int(90.625 + 45.3125) = 135, lift 1.68 x 500 = 840.
    {"short frame, utensils", {1024, 600}, "Utencil", 20, 123, 135, 1449, {61, 67 - 622}, 978},
};

TEST_F(PickerTest, BoxesStandOnTheIntegerGridOfTheirCatalogueInAnAreaAsTallAsTheRows) {
    for (const GridCase& grid : kGridCases) {
        SCOPED_TRACE(grid.name);
        PopupLayer* picker = openPicker(grid.category, grid.count, grid.frame);

        ASSERT_EQ(picker->itemButtons->count(), static_cast<std::size_t>(grid.count));
        const Point menu = box(picker, 0)->parent()->position();
        EXPECT_EQ(menu.x, grid.menuPosition.x);
        EXPECT_NEAR(menu.y, grid.menuPosition.y, 0.01);
        EXPECT_NEAR(picker->scrollView->contentSize().height, grid.contentHeight, 0.01);
        for (std::size_t i = 0; i < picker->itemButtons->count(); ++i) {
            const Point p = box(picker, i)->position();
            const int column = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
            EXPECT_EQ(p.x, static_cast<float>(column * grid.cellWidth)) << "box " << i;
            EXPECT_NEAR(p.y, grid.firstRowY - row * grid.cellHeight, 0.01) << "box " << i;
            EXPECT_FLOAT_EQ(box(picker, i)->scaleX(), 0.9f) << "box " << i;
        }
    }
}

// A child's swipes, up and down, as far as a finger goes: the grid stays in sight, and
// at the end of an upward swipe the last row shows whole.
// Every catalogue's thumbnails, at their category's scale, lie on the white inside their
// box: its 8 px lilac border is drawn 5 px in from the picture's edge, so the white starts
// 9 px in. A thumbnail wider than that is cut by the border.
TEST_F(PickerTest, EveryThumbnailLiesInsideItsBoxsBorder) {
    constexpr float kWhiteInsetPixels = 9;
    const std::pair<const char*, engine::Array* (*)()> catalogues[] = {
        {"cupboards", &DataProvider::getCupboardData},
        {"frames", &DataProvider::getFrameData},
        {"ovens", &DataProvider::getOvenData},
        {"utensils", &DataProvider::getUtencilsData},
        {"wallpapers", &DataProvider::getWallpapersData},
        {"windows", &DataProvider::getWindowsData},
    };
    for (const auto& [name, read] : catalogues) {
        SCOPED_TRACE(name);
        const engine::RefPtr<engine::Array> catalogue = read();  // kept past the frame run
        PopupLayer* picker = openPickerOf(catalogue.get());
        ASSERT_EQ(picker->itemButtons->count(), catalogue->count());
        for (std::size_t i = 0; i < catalogue->count(); ++i) {
            const std::string path = catalogue->at<BaseItem>(i)->getGridImageName()->text();
            SCOPED_TRACE(path);
            engine::MenuItem* button = box(picker, i);
            // The box's own images come first, then the thumbnail.
            ASSERT_FALSE(button->children().empty());
            const engine::Node* thumbnail = button->children().back();
            const engine::Image image = picture_paint::picture(path);
            const picture_paint::PaintBounds paint = picture_paint::paintBounds(image);
            // Box space, y up; the thumbnail is centred on its position.
            const float scale = thumbnail->scaleX();
            const Point at = thumbnail->position();
            const float left = at.x + (paint.left - image.width / 2.0f) * scale;
            const float right = at.x + (paint.right + 1 - image.width / 2.0f) * scale;
            const float top = at.y + (image.height / 2.0f - paint.top) * scale;
            const float bottom = at.y + (image.height / 2.0f - paint.bottom - 1) * scale;
            const engine::Size boxSize = button->contentSize();
            EXPECT_GE(left, kWhiteInsetPixels);
            EXPECT_LE(right, boxSize.width - kWhiteInsetPixels);
            EXPECT_GE(bottom, kWhiteInsetPixels);
            EXPECT_LE(top, boxSize.height - kWhiteInsetPixels);
        }
    }
}

TEST_F(PickerTest, NoSwipeScrollsTheGridOutOfSight) {
    struct SwipeCase {
        const char* category;
        int count;
    };
    for (const SwipeCase& c :
         {SwipeCase{"Cupboard", 9}, SwipeCase{"Cupboard", 2}, SwipeCase{"Utencil", 20}}) {
        SCOPED_TRACE(std::string(c.category) + " x" + std::to_string(c.count));
        PopupLayer* picker = openPicker(c.category, c.count);
        engine::RefPtr<PopupLayer> keep(picker);
        harness().advance(3.1);
        engine::ScrollView* view = picker->scrollView;
        const Point corner = view->convertToWorldSpace(Point(0, 0));
        const Point far =
            view->convertToWorldSpace(Point(view->viewSize().width, view->viewSize().height));
        const engine::Rect shown(corner.x, corner.y, far.x - corner.x, far.y - corner.y);
        auto worldBox = [](engine::MenuItem* item) {
            const Point low = item->convertToWorldSpace(Point(0, 0));
            const Point high = item->convertToWorldSpace(
                Point(item->contentSize().width, item->contentSize().height));
            return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
        };
        for (float direction : {1.0f, -1.0f, 1.0f}) {
            const Point from(shown.midX(), shown.midY() - direction * shown.size.height * 0.4f);
            harness().touchDown(harness().toWindow(from));
            harness().step();
            for (int frame = 1; frame <= 12; ++frame) {
                harness().touchMove(harness().toWindow(from + Point(0, direction * 90.0f * frame)));
                harness().step();
            }
            harness().touchUp(harness().toWindow(from + Point(0, direction * 1080.0f)));
            harness().advance(2.0);
            int inSight = 0;
            for (std::size_t i = 0; i < picker->itemButtons->count(); ++i) {
                inSight += shown.intersectsRect(worldBox(box(picker, i))) ? 1 : 0;
            }
            EXPECT_GT(inSight, 0) << "after a swipe " << (direction > 0 ? "up" : "down");
        }
        const engine::Rect last = worldBox(box(picker, picker->itemButtons->count() - 1));
        EXPECT_GE(last.minY(), shown.minY() - 0.5f) << "the last row shows whole";
        EXPECT_TRUE(recorder_->choices.empty()) << "a swipe chooses nothing";
    }
}

TEST_F(PickerTest, OpensAtTheTopDropsInAndHoldsTheCallersMenu) {
    callerMenu_->setEnabled(true);
    PopupLayer* picker = openPicker("Cupboard", 9);

    EXPECT_FALSE(callerMenu_->isEnabled()) << "the caller's menu stays usable under the picker";
    EXPECT_EQ(picker->scrollView->contentOffset().y, picker->scrollView->minContainerOffset().y)
        << "the view must show the first rows, not the last";
    EXPECT_EQ(picker->position().y, harness().winSize().height) << "starts one window up";
    EXPECT_FLOAT_EQ(picker->gridBackground->scaleY(), 0.9f);
    EXPECT_FLOAT_EQ(picker->gridBackground->scaleX(), 1.0f);

    harness().advance(1.0);
    EXPECT_LT(picker->position().y, harness().winSize().height);
    harness().advance(2.1);
    EXPECT_NEAR(picker->position().y, 0, 0.01) << "the drop-in lands in place after 3 s";
}

// The drop-in is elastic: it overshoots and bounces back for most of its 3 s, carrying
// the boxes over whatever lies beneath. A tap before it has landed chooses nothing, and
// the cross waits as well; once landed a box hands its record over once and closes the
// picker at once.
TEST_F(PickerTest, BoxesAndCrossTakeTapsOnlyOnceThePickerHasLanded) {
    struct TapCase {
        const char* name;
        double secondsAfterOpening;
        bool onCross;
        bool takes;
    };
    const TapCase cases[] = {
        {"box at 0.2 s", 0.2, false, false},    {"box at 0.5 s", 0.5, false, false},
        {"box at 0.8 s", 0.8, false, false},    {"box at 2.9 s", 2.9, false, false},
        {"cross at 0.5 s", 0.5, true, false},   {"box once landed", 3.1, false, true},
        {"cross once landed", 3.1, true, true},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        recorder_->choices.clear();
        PopupLayer* picker = openPicker("Cupboard", 9);
        engine::RefPtr<PopupLayer> keep(picker);
        harness().advance(c.secondsAfterOpening);
        EXPECT_EQ(picker->isSettled(), c.takes);

        harness().tapNode(c.onCross ? picker->closeButton : box(picker, 4));
        harness().advance(0.2);

        const bool chose = !c.onCross && c.takes;
        ASSERT_EQ(recorder_->choices.size(), chose ? 1u : 0u);
        if (chose) {
            EXPECT_EQ(recorder_->choices[0], picker->items->at<BaseItem>(4));
        }
        EXPECT_EQ(picker->parent() == nullptr, c.takes) << "only a tap once landed closes it";
        EXPECT_EQ(callerMenu_->isEnabled(), c.takes);
        harness().advance(3.0);
        EXPECT_EQ(recorder_->choices.size(), chose ? 1u : 0u) << "one tap, one choice";
    }
}

// Nothing beneath the picker hears a touch while it is shown, beside the panel or on it,
// before and after it has landed; once the cross is tapped the scene has its touches back.
TEST_F(PickerTest, NoTouchReachesTheSceneBeneathUntilThePickerCloses) {
    int beneathTaps = 0;
    engine::MenuItem* beneath =
        engine::MenuItem::create([&beneathTaps](engine::MenuItem*) { ++beneathTaps; });
    beneath->setContentSize({1024, 768});
    beneath->setAnchorPoint({0, 0});
    callerMenu_->addChild(beneath);
    callerMenu_->setPosition(0, 0);
    PopupLayer* picker = openPicker("Cupboard", 9);
    engine::RefPtr<PopupLayer> keep(picker);
    callerMenu_->setEnabled(true);  // a menu the picker does not know of, like the arrows

    for (double wait : {0.2, 0.5, 3.0}) {
        harness().advance(wait);
        harness().tapAt({20, 20});  // beside the panel
        harness().tapAt({1000, 740});
    }
    EXPECT_EQ(beneathTaps, 0);
    EXPECT_TRUE(recorder_->choices.empty());

    harness().tapNode(picker->closeButton);
    harness().tapAt({20, 20});
    EXPECT_EQ(beneathTaps, 1) << "the scene takes touches again while the picker flies out";
}

TEST_F(PickerTest, TheBackKeyClosesThePickerLandedOrNot) {
    for (double wait : {0.3, 3.1}) {
        SCOPED_TRACE(wait);
        PopupLayer* picker = openPicker("Cupboard", 9);
        engine::RefPtr<PopupLayer> keep(picker);
        harness().advance(wait);

        harness().pressBack();
        harness().pressBack();  // a second press while it flies out changes nothing
        EXPECT_TRUE(callerMenu_->isEnabled());
        harness().advance(0.2);

        EXPECT_EQ(picker->parent(), nullptr);
        EXPECT_TRUE(recorder_->choices.empty());
        EXPECT_FALSE(harness().director().hasEnded());
    }
}

TEST_F(PickerTest, ABoxScrolledOutOfTheViewIgnoresATap) {
    PopupLayer* picker = openPicker("Cupboard", 9);
    engine::RefPtr<PopupLayer> keep(picker);
    harness().advance(3.1);
    // Scroll the first row up just past the view's top edge, still on screen above it
    // (within the grid menu's own offset of the edge, where a test that leaves that
    // offset out would still count the box as shown).
    engine::ScrollView* view = picker->scrollView;
    view->setContentOffset(Point(0, view->minContainerOffset().y + 175), false);
    engine::MenuItem* firstBox = box(picker, 0);
    const float boxBottom = firstBox->convertToWorldSpace(Point(0, 0)).y;
    const float viewTop = view->convertToWorldSpace(Point(0, view->viewSize().height)).y;
    ASSERT_GT(boxBottom, viewTop) << "the box must be wholly out of view";
    ASSERT_TRUE(onScreen(harness().worldCentreOf(firstBox), harness().winSize()));

    harness().tapNode(firstBox);

    EXPECT_TRUE(recorder_->choices.empty());
    EXPECT_NE(picker->parent(), nullptr);
    EXPECT_FALSE(callerMenu_->isEnabled());

    harness().tapNode(box(picker, 6));  // a box still in view does work
    ASSERT_EQ(recorder_->choices.size(), 1u);
    EXPECT_EQ(recorder_->choices[0], picker->items->at<BaseItem>(6));
}

TEST_F(PickerTest, ABoxCutByTheViewsEdgeTakesATapOnItsShownPart) {
    // The third utensil row stands on the view's lower edge, its top half showing.
    PopupLayer* picker = openPicker("Utencil", 20);
    engine::RefPtr<PopupLayer> keep(picker);
    harness().advance(3.1);
    engine::ScrollView* view = picker->scrollView;
    engine::MenuItem* cutBox = box(picker, 6);
    const float viewBottom = view->convertToWorldSpace(Point(0, 0)).y;
    const Point boxTop = cutBox->convertToWorldSpace(
        Point(cutBox->contentSize().width / 2, cutBox->contentSize().height * 0.9f));
    ASSERT_GT(boxTop.y, viewBottom);
    ASSERT_LT(cutBox->convertToWorldSpace(Point(0, 0)).y, viewBottom) << "the box must be cut";

    harness().tapAt(boxTop);

    ASSERT_EQ(recorder_->choices.size(), 1u);
    EXPECT_EQ(recorder_->choices[0], picker->items->at<BaseItem>(6));
}

TEST_F(PickerTest, TheCrossGivesTheMenuBackAtOnceAndFliesOut) {
    PopupLayer* picker = openPicker("Cupboard", 9);
    engine::RefPtr<PopupLayer> keep(picker);
    harness().advance(3.1);

    harness().tapNode(picker->closeButton);

    EXPECT_TRUE(callerMenu_->isEnabled()) << "usable before the fly-out has finished";
    EXPECT_NE(picker->parent(), nullptr);
    harness().advance(0.2);
    EXPECT_EQ(picker->parent(), nullptr);
    EXPECT_TRUE(recorder_->choices.empty());
}

TEST_F(PickerTest, AnEmptyCatalogueGivesAnEmptyGridThatTheCrossCloses) {
    PopupLayer* picker = openPicker("Cupboard", 0);
    engine::RefPtr<PopupLayer> keep(picker);
    EXPECT_EQ(picker->itemButtons->count(), 0u);
    harness().advance(3.1);
    harness().tapNode(picker->closeButton);
    harness().advance(0.2);
    EXPECT_EQ(picker->parent(), nullptr);
    EXPECT_TRUE(callerMenu_->isEnabled());
}

}  // namespace
