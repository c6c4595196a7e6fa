// The juice pouring scene played by injected taps in simulated time: the jug slides in and
// pours once, the glass fills in 118 ticks, the glasses and the next button wait for the
// end of the pour, the last glass tapped is the player's and the end scene serves it, and
// leaving by back mid-pour leaves nothing running.
#include <string>
#include <vector>

#include "catalogue/Glass.h"
#include "cooking/JuiceMaking.h"
#include "cooking/JuicePouringScene.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "juice_Fixture.h"
#include "screens/EndGameScene.h"

namespace {

constexpr const char* kSelectGlass = "Sounds/juice/select_ur_fav_Glass.wav";
constexpr const char* kPouring = "Sounds/water_pouring.wav";
constexpr const char* kClick = "Sounds/btn_click.wav";

class JuicePouringTest : public JuiceSceneTest {
protected:
    JuicePouringScene* start() {
        scene_ = run<JuicePouringScene>(&JuicePouringScene::scene);
        return scene_;
    }

    engine::Node* glassButton(std::size_t index) const {
        std::vector<engine::Node*> items;
        for (engine::Node* child : scene_->glassesMenu->children()) items.push_back(child);
        // Drawing order puts the front glass (z-order 1) last, as it was added.
        return items.at(index);
    }

    static Glass* catalogueGlass(std::size_t index) {
        return GameManager::sharedGameManager()->glassesData->at<Glass>(index);
    }

    // Taps the jug once it takes taps and waits for the pour to end.
    void pour() {
        harness().advance(1.0);
        harness().tapNode(scene_->juiceJug);
        ASSERT_TRUE(harness().advanceUntil([&] { return scene_->nextButton->isVisible(); }, 6));
    }

    std::vector<engine::ParticleSystem*> sparkleBursts() const {
        std::vector<engine::ParticleSystem*> bursts;
        for (engine::Node* child : scene_->background->children()) {
            auto* system = dynamic_cast<engine::ParticleSystem*>(child);
            if (system && system->zOrder() == 50) bursts.push_back(system);
        }
        return bursts;
    }

    JuicePouringScene* scene_ = nullptr;
};

TEST_F(JuicePouringTest, TheJugSlidesInAndTheGlassesWaitBehindADisabledMenu) {
    JuicePouringScene* scene = start();
    const engine::Size bg = scene->backgroundSize;
    EXPECT_EQ(screenViews(), (std::vector<std::string>{"Juice Pouring"}));
    EXPECT_EQ(scene->juiceJug->zOrder(), 2);
    EXPECT_TRUE(scene->juiceJug->isFlipX());
    EXPECT_FLOAT_EQ(scene->juiceJug->scaleX(), 0.85f);
    EXPECT_FLOAT_EQ(scene->juiceJug->position().x, static_cast<float>(bg.width * -1.5));
    EXPECT_EQ(pictureOf(scene->servingGlass), "7_JuicePouringScene/default.png");
    EXPECT_EQ(scene->juiceFill->parent(), scene->servingGlass);
    EXPECT_FLOAT_EQ(scene->juiceFill->percentage(), 0);
    EXPECT_FALSE(scene->nextButton->isVisible());
    EXPECT_FALSE(scene->glassesMenu->isEnabled());

    const struct {
        double x, y;
        int zOrder;
        const char* picture;
    } glasses[] = {
        {0.505, 0.45, 0, "7_JuicePouringScene/glass_1.png"},
        {0.77, 0.45, 0, "7_JuicePouringScene/glass_2.png"},
        {0.64, 0.24, 1, "7_JuicePouringScene/glass_3.png"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::Node* item = glassButton(i);
        EXPECT_FLOAT_EQ(item->position().x, static_cast<float>(bg.width * glasses[i].x));
        EXPECT_FLOAT_EQ(item->position().y, static_cast<float>(bg.height * glasses[i].y));
        EXPECT_EQ(item->zOrder(), glasses[i].zOrder);
        EXPECT_FLOAT_EQ(item->scaleX(), 0.7f);
        auto* picture = dynamic_cast<engine::Sprite*>(
            dynamic_cast<engine::MenuItemSprite*>(item)->normalImage());
        EXPECT_EQ(pictureOf(picture), glasses[i].picture);
    }

    harness().advance(0.75);
    EXPECT_EQ(scene->juiceJug->position(), engine::Point(static_cast<float>(bg.width * 0.18),
                                                         static_cast<float>(bg.height * 0.74)));
    harness().tapNode(scene->juiceJug);  // touch comes on only after a second
    harness().tapNode(glassButton(0));   // the glasses wait for the pour
    harness().advance(0.3);              // past the soft answer's wobble
    EXPECT_EQ(scene->juiceJug->rotation(), 0);
    EXPECT_EQ(GameManager::sharedGameManager()->player->selectedGlass, nullptr);
    EXPECT_TRUE(sparkleBursts().empty());
    harness().advance(0.3);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(scene->step, 6);
    EXPECT_TRUE(prompts().empty());  // no opening prompt here
}

TEST_F(JuicePouringTest, OneTapPoursTheJugAndFillsTheGlassInHundredAndEighteenTicks) {
    JuicePouringScene* scene = start();
    harness().advance(2.05);  // the pulse (to 0.85, then to 0.8) is half-way down
    EXPECT_LT(scene->juiceJug->scaleX(), 0.845f);
    harness().tapNode(scene->juiceJug);
    EXPECT_EQ(scene->step, -1);
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(scene->pointingArrow->isVisible());
    harness().advance(0.5);
    harness().tapNode(glassButton(1));  // still disabled while the jug moves
    EXPECT_EQ(GameManager::sharedGameManager()->player->selectedGlass, nullptr);

    // The pour starts 1.7 s after the tap; one tick a frame until the glass is full.
    ASSERT_TRUE(harness().advanceUntil([] { return timesPlayed(kPouring) == 1; }, 2));
    auto streams = harness().findAll<engine::ParticleSystem>(scene->background);
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_FLOAT_EQ(streams[0]->duration(), 3);
    int ticks = 0;
    while (scene->juiceFill->percentage() < 100 && ticks < 200) {
        harness().step();
        ++ticks;
    }
    EXPECT_EQ(ticks, 118);
    EXPECT_FLOAT_EQ(scene->juiceJug->rotation(), 90);  // still held in its pouring pose
    EXPECT_FALSE(scene->isScheduled(&JuicePouringScene::clippingWater));

    // The jug leaves, the next button sways, the glasses take taps, the prompt plays.
    ASSERT_TRUE(harness().advanceUntil([&] { return scene->nextButton->isVisible(); }, 2));
    harness().advance(BaseScene::kPraiseSeconds);       // the pour's praise, then the prompt
    EXPECT_FLOAT_EQ(scene->juiceJug->scaleX(), 0.85f);  // the hold brought back its rest scale
    EXPECT_TRUE(scene->glassesMenu->isEnabled());
    EXPECT_EQ(scene->nextButton->numberOfRunningActions(), 1u);
    EXPECT_EQ(prompts(), (std::vector<std::string>{kSelectGlass}));
    harness().advance(1.2);
    EXPECT_LT(scene->juiceJug->position().x, 0);
    harness().tapNode(scene->juiceJug);  // gone, and touch stays off
    harness().tapAt({scene->backgroundSize.width * 0.1f, scene->backgroundSize.height * 0.6f});
    EXPECT_EQ(timesPlayed(kPouring), 1);
    EXPECT_FALSE(scene->isTouchEnabled());
}

TEST_F(JuicePouringTest, TheLastGlassTappedIsThePlayersAndTheEndSceneServesIt) {
    GameManager::sharedGameManager()->selectedGame = 1;  // juice, as the dish card sets it
    JuicePouringScene* scene = start();
    pour();
    const engine::Size glassSize = scene->servingGlass->contentSize();
    const engine::Point glassAt = scene->servingGlass->position();
    for (std::size_t index : {std::size_t{1}, std::size_t{2}, std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(index);
        harness().tapNode(glassButton(index));
        EXPECT_EQ(GameManager::sharedGameManager()->player->selectedGlass, catalogueGlass(index));
        EXPECT_EQ(pictureOf(scene->servingGlass),
                  catalogueGlass(index)->getInGameImageName()->text());
        EXPECT_EQ(scene->servingGlass->contentSize(), glassSize);
        EXPECT_EQ(scene->servingGlass->position(), glassAt);
        EXPECT_EQ(scene->juiceFill->parent(), scene->servingGlass);
    }
    // A burst per tap, each at the glass, 1 s long; they stay after they end.
    harness().advance(3.0);
    auto bursts = sparkleBursts();
    ASSERT_EQ(bursts.size(), 4u);
    for (engine::ParticleSystem* burst : bursts) {
        EXPECT_EQ(burst->position(), glassAt);
        EXPECT_FLOAT_EQ(burst->duration(), 1);
    }

    harness().tapNode(scene->nextButton);
    auto* moveIn = dynamic_cast<engine::TransitionMoveInR*>(transition());
    ASSERT_TRUE(moveIn);
    EXPECT_TRUE(layerOf<EndGameScene>(moveIn));
    EXPECT_EQ(timesPlayed(kClick), 1);
    harness().advance(1.0);
    bool served = false;
    harness().forEachNode(nullptr, [&](engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (sprite && pictureOf(sprite) == "7_JuicePouringScene/glass_2.png") served = true;
    });
    EXPECT_TRUE(served) << "the end scene should draw the glass chosen last";
}

TEST_F(JuicePouringTest, NextWithoutAChoiceKeepsTheEarlierGlass) {
    const struct {
        const char* name;
        int earlierGlass;  // -1: none yet in this run
    } cases[] = {{"first juice of the run", -1}, {"after an earlier juice", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness().director().reset();
        Glass* earlier = c.earlierGlass < 0 ? nullptr : catalogueGlass(c.earlierGlass);
        GameManager::sharedGameManager()->player->selectedGlass = earlier;
        JuicePouringScene* scene = start();
        EXPECT_EQ(GameManager::sharedGameManager()->player->selectedGlass, earlier);
        pour();
        harness().tapNode(scene->nextButton);
        EXPECT_TRUE(layerOf<EndGameScene>(transition()));
        EXPECT_EQ(GameManager::sharedGameManager()->player->selectedGlass, earlier);
    }
}

TEST_F(JuicePouringTest, BackMidPourReturnsToTheMakingSceneWithNothingLeftRunning) {
    JuicePouringScene* scene = start();
    engine::RefPtr<JuicePouringScene> abandoned(scene);
    harness().advance(1.0);
    harness().tapNode(scene->juiceJug);
    harness().advance(2.0);  // pouring
    harness().tapNode(scene->backButton);
    auto* moveIn = dynamic_cast<engine::TransitionMoveInL*>(transition());
    ASSERT_TRUE(moveIn);
    EXPECT_TRUE(layerOf<JuiceMaking>(moveIn));
    harness().advance(5.0);
    EXPECT_FALSE(abandoned->isScheduled(&JuicePouringScene::clippingWater));
    EXPECT_EQ(abandoned->juiceJug->numberOfRunningActions(), 0u);
    EXPECT_FALSE(abandoned->nextButton->isVisible());
    EXPECT_EQ(timesPlayed(kSelectGlass), 0);
}

}  // namespace
