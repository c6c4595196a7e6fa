// The promotion scene's row of games: scrolled to its end, the last icon lies whole inside
// the row (and so the window), however many games the list holds.
#include <string>

#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"
#include "promo/CrossPromo.h"
#include "promo/PlayGameScene.h"
#include "screens/MainMenuScene.h"
#include "screens_Fixture.h"

namespace {

class PlaySceneRowTest : public ScreensTest {};

// Builds a list of the asked length with ids counting from 1. The ten names are reused in turn
// through i % 10, so a count of 10 uses each once and an eleventh game would be named like the
// first.
engine::Array* gamesList(int count) {
    const char* icons[] = {"pipkinpets", "mossyfarm", "bloopsea",   "trundletrain",   "dinodabble",
                           "duckysuds",  "pizzaloo",  "scrawlyzoo", "sundaesprinkle", "starrynap"};
    engine::Array* list = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        const std::string name = icons[i % 10];
        list->addObject(CrossPromo::create(i + 1, name, "", "CrossPromoX/cpx_icon_" + name + ".png",
                                           "market://details?id=com.pelkoapps." + name, "",
                                           "com.pelkoapps." + name));
    }
    return list;
}

// Maps two opposite corners to world space, so offsets and scales of the parents are included.
// This holds for nodes that are not rotated.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Rect local(0, 0, node->contentSize().width, node->contentSize().height);
    const engine::Point low = node->convertToWorldSpace(local.origin);
    const engine::Point high = node->convertToWorldSpace({local.maxX(), local.maxY()});
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

TEST_F(PlaySceneRowTest, ScrolledToItsEndTheLastIconLiesWholeInsideTheRow) {
    for (int games : {1, 4, 5, 6, 10}) {
        SCOPED_TRACE(std::to_string(games) + " games");
        engine::Scene* scene = engine::Scene::create();
        PlayGameScene* play = PlayGameScene::create(MainMenuScene::create(), gamesList(games));
        scene->addChild(play);
        harness().runScene(scene);
        const auto views = harness().findAll<engine::ScrollView>(play);
        // Exactly one scroll view may exist, so the first found is surely the row.
        ASSERT_EQ(views.size(), 1u);
        engine::ScrollView* row = views.front();
        // Also guards the lookup of the last icon: with one game its index is 0, while an empty
        // list would make count - 1 wrap around.
        ASSERT_EQ(play->itemButtons->count(), static_cast<std::size_t>(games));
        // Scrolling comes before measuring, because the icon's world box moves with the row's
        // container.
        row->setContentOffset(row->minContainerOffset());
        const engine::Rect view = worldBox(row);
        const engine::Rect last =
            worldBox(play->itemButtons->at<engine::MenuItem>(play->itemButtons->count() - 1));
        EXPECT_GE(last.minX(), view.minX());
        EXPECT_LE(last.maxX(), view.maxX());
        // The window is checked apart from the row, since a row reaching past the window's edge
        // could still contain the icon.
        EXPECT_GE(last.minX(), 0);
        EXPECT_LE(last.maxX(), harness().winSize().width);
    }
}

}  // namespace
