// Every way out of the game a child can reach, against the JVM host: each source opens the
// parental gate and calls nothing until a grown-up solves it; solved it makes its one call,
// cancelled or answered wrong it makes none. The gate swallows every touch meant for the
// screen under it. Where the icon strip is shown the house banner is not, and each icon
// the child sees opens its own game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/PelkoHouseAdsX.h"
#include "app/GameManager.h"
#include "bridges/promo_Support.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "promo/HouseIconsBannerLayer.h"
#include "promo/PlayGameScene.h"
#include "safety/ExitGuard.h"
#include "safety/PelkoParentalGateX.h"
#include "safety/PelkoPrivacyPolicyX.h"
#include "screens/GamesSelection.h"
#include "screens/MainMenuScene.h"

namespace {

using promo_test::PromoTest;

constexpr double kGateDropInSeconds = 1.6;  // the gate has settled
constexpr double kGateFlyOutSeconds = 2.7;  // message, fly-out and removal, with a margin
constexpr double kOverlayDropInSeconds = 3.1;
constexpr double kPosterSlideSeconds = 1.1;
constexpr const char* kPublisherSearch = "market://search?q=pub:Pelko Apps";

// A call that leaves the game: what the gate stands in front of.
struct Exit {
    std::string method;
    std::string arguments;  // joined by "|", as argumentsOf gives them
    bool operator==(const Exit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Exit& exit) {
    return out << exit.method << "(" << exit.arguments << ")";
}

enum class Answer { Solved, Cancelled, Wrong };

class ParentalGateTest : public PromoTest {
protected:
    void SetUp() override {
        PromoTest::SetUp();
        ExitGuard::setGateOn(true);
        PelkoParentalGateX::wrongAnswersInARow = 0;
        houseAds().PHA_hideHouseBannerAd();
        houseAds().PHA_hideHouseInterstitialAd();
    }
    void TearDown() override {
        houseAds().PHA_hideHouseBannerAd();
        houseAds().PHA_hideHouseInterstitialAd();
        menu_.reset();
        PromoTest::TearDown();
    }

    static PelkoHouseAdsX& houseAds() { return *PelkoHouseAdsX::sharedPelkoHouseAdsX(); }

    // Every call out of the game the host received, oldest first.
    std::vector<Exit> exits() {
        std::vector<Exit> found;
        for (const char* method : {"openURL", "rateApp", "showMoreApps"}) {
            for (const std::string& arguments : argumentsOf(method)) {
                found.push_back({method, arguments});
            }
        }
        return found;
    }

    // `layer` alone in a new running scene, as screens are wrapped.
    engine::Scene* show(engine::Node* layer) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        harness().runScene(scene);
        harness().step();  // a scene run over another one takes over at the next frame
        return scene;
    }
    // An icon strip of `list` on a plain layer, as setBackground adds it.
    HouseIconsBannerLayer* showStrip(engine::Array* list) {
        engine::Layer* layer = engine::Layer::create();
        HouseIconsBannerLayer* strip = HouseIconsBannerLayer::create(list);
        layer->addChild(strip, 100);
        show(layer);
        return strip;
    }
    static engine::MenuItem* button(HouseIconsBannerLayer* strip, std::size_t index) {
        return strip->itemButtons->at<engine::MenuItem>(index);
    }
    // The main menu's button `index`: title, feedback (rating), more games, play, privacy.
    engine::MenuItem* showMainMenuButton(std::size_t index) {
        harness().runScene(MainMenuScene::scene());
        harness().step();
        const auto& items = GameManager::sharedGameManager()->currentMenu->children();
        return dynamic_cast<engine::MenuItem*>(items.at(index));
    }

    // The gate's answer typed key by key (`wrong`: one more than the answer), then Done.
    void answer(PelkoParentalGateX* gate, Answer how) {
        if (how == Answer::Cancelled) {
            harness().tapNode(gate->cancelButton);
            return;
        }
        const int typed = how == Answer::Solved ? gate->answer : gate->answer + 1;
        for (char digit : std::to_string(typed)) {
            harness().tapNode(gate->keypadButtons->at<engine::MenuItem>(digit - '0'));
        }
        harness().tapNode(gate->doneButton);
    }

    engine::RefPtr<engine::Layer> menu_ = engine::Layer::create();  // the play scene's next
};

// One way out: how to put it on screen and the node a child taps, and the call it makes.
struct ExitSource {
    const char* name;
    std::function<engine::Node*()> showAndFindButton;
    Exit exit;
};

TEST_F(ParentalGateTest, EverySourceWaitsForASolvedGateAndThenMakesItsOneCall) {
    const std::vector<ExitSource> sources = {
        {"icon strip: a game's icon",
         [this] { return button(showStrip(games(4)), 2); },
         {"openURL", "market://details?id=pkg.g2"}},
        {"icon strip: the publisher picture",
         [this] { return button(showStrip(games(0)), 0); },
         {"openURL", kPublisherSearch}},
        {"promotion scene: a game's icon",
         [this]() -> engine::Node* {
             PlayGameScene* play = PlayGameScene::create(menu_.get(), games(3));
             show(play);
             return play->itemButtons->at<engine::MenuItem>(1);
         },
         {"openURL", "market://details?id=pkg.g1"}},
        {"house banner",
         [this]() -> engine::Node* {
             show(engine::Layer::create());
             houseAds().PHA_showHouseBannerAd();
             harness().step();
             return houseAds().bannerMenu->children().front();
         },
         {"openURL", kPublisherSearch}},
        {"house poster",
         [this]() -> engine::Node* {
             show(engine::Layer::create());
             houseAds().PHA_showHouseInterstitialAd();
             harness().advance(kPosterSlideSeconds);
             return houseAds().interstitialMenu->children().front();
         },
         {"openURL", kPublisherSearch}},
        {"main menu: rating", [this] { return showMainMenuButton(1); }, {"rateApp", ""}},
        {"main menu: more games", [this] { return showMainMenuButton(2); }, {"showMoreApps", ""}},
        {"privacy notice: the policy link",
         [this]() -> engine::Node* {
             PelkoPrivacyPolicyX* overlay = PelkoPrivacyPolicyX::create(nullptr, nullptr);
             engine::Layer* layer = engine::Layer::create();
             layer->addChild(overlay);
             show(layer);
             harness().advance(kOverlayDropInSeconds);
             return harness().findFirst<engine::MenuItemLabel>(overlay);
         },
         {"openURL", "https://www.plumcrest.invalid/privacy"}},
    };
    for (const ExitSource& source : sources) {
        for (Answer how : {Answer::Solved, Answer::Cancelled, Answer::Wrong}) {
            SCOPED_TRACE(std::string(source.name) + (how == Answer::Solved      ? ", solved"
                                                     : how == Answer::Cancelled ? ", cancelled"
                                                                                : ", wrong"));
            engine::Node* button = source.showAndFindButton();
            ASSERT_TRUE(button);
            host().reset();
            harness().tapNode(button);
            PelkoParentalGateX* gate = ExitGuard::waitingGate();
            ASSERT_TRUE(gate) << "the tap opens the gate";
            EXPECT_EQ(harness().findFirst<PelkoParentalGateX>(harness().runningScene()), gate)
                << "the gate is in the scene tree";
            harness().advance(kGateDropInSeconds);
            EXPECT_TRUE(exits().empty()) << "nothing leaves the game before the answer";

            answer(gate, how);
            harness().advance(kGateFlyOutSeconds);
            const std::vector<Exit> expected =
                how == Answer::Solved ? std::vector<Exit>{source.exit} : std::vector<Exit>{};
            EXPECT_EQ(exits(), expected);
            EXPECT_FALSE(ExitGuard::waitingGate()) << "the gate has gone";
            houseAds().PHA_hideHouseBannerAd();
            houseAds().PHA_hideHouseInterstitialAd();
        }
    }
}

// The main menu's rating button behind the gate, each way a child or a grown-up meets it:
// what reaches the host, whether the gate is still up, and that the main menu (whose back
// key quits the game) is still running.
TEST_F(ParentalGateTest, EachAnswerMakesItsHostCallsAndTheMenuBeneathStays) {
    constexpr double kQuestionWaitSeconds = 5.0;
    enum class Step { Done, Wrong, Right, Back };
    const struct {
        const char* name;
        int wrongBefore;  // wrong answers in a row before this gate opens
        std::vector<Step> steps;
        std::vector<Exit> exits;
        bool gateStays;
    } cases[] = {
        {"Done on the empty box", 0, {Step::Done, Step::Done}, {}, true},
        {"a wrong answer", 0, {Step::Wrong}, {}, false},
        {"the right answer", 0, {Step::Right}, {{"rateApp", ""}}, false},
        {"the right answer after two wrong ones", 2, {Step::Right}, {{"rateApp", ""}}, false},
        {"the back key", 0, {Step::Back}, {}, false},
        {"the back key twice", 0, {Step::Back, Step::Back}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PelkoParentalGateX::wrongAnswersInARow = c.wrongBefore;
        engine::Node* rating = showMainMenuButton(1);
        engine::Scene* menu = harness().runningScene();
        host().reset();
        harness().tapNode(rating);
        PelkoParentalGateX* gate = ExitGuard::waitingGate();
        ASSERT_TRUE(gate);
        harness().advance(kGateDropInSeconds);
        EXPECT_TRUE(gate->isAsking());
        for (Step step : c.steps) {
            if (step == Step::Done) harness().tapNode(gate->doneButton);
            if (step == Step::Wrong) answer(gate, Answer::Wrong);
            if (step == Step::Right) answer(gate, Answer::Solved);
            if (step == Step::Back) harness().pressBack();
        }
        harness().advance(kGateFlyOutSeconds);
        EXPECT_EQ(exits(), c.exits);
        EXPECT_EQ(ExitGuard::waitingGate() != nullptr, c.gateStays);
        EXPECT_EQ(harness().runningScene(), menu);
        EXPECT_FALSE(harness().director().hasEnded()) << "the back key reached the main menu";
        if (c.gateStays) harness().tapNode(gate->cancelButton);
        harness().advance(kGateFlyOutSeconds);
    }

    SCOPED_TRACE("three wrong answers in a row");
    PelkoParentalGateX::wrongAnswersInARow = 0;
    engine::Node* rating = showMainMenuButton(1);
    for (int wrong = 0; wrong < 3; ++wrong) {
        harness().tapNode(rating);
        harness().advance(kGateDropInSeconds);
        ASSERT_TRUE(ExitGuard::waitingGate()->isAsking()) << "wrong answer " << wrong;
        answer(ExitGuard::waitingGate(), Answer::Wrong);
        harness().advance(kGateFlyOutSeconds);
    }
    host().reset();
    harness().tapNode(rating);
    PelkoParentalGateX* gate = ExitGuard::waitingGate();
    harness().advance(kGateDropInSeconds);
    EXPECT_FALSE(gate->isAsking()) << "the next question waits";
    EXPECT_EQ(gate->instructionLabel->string(), "For grown-ups: a new question in a moment");
    answer(gate, Answer::Solved);  // keys do nothing while it waits
    EXPECT_EQ(gate->typedAnswer(), "");
    harness().advance(kQuestionWaitSeconds - kGateDropInSeconds + 0.1);
    ASSERT_TRUE(gate->isAsking());
    answer(gate, Answer::Solved);
    harness().advance(kGateFlyOutSeconds);
    EXPECT_EQ(exits(), (std::vector<Exit>{{"rateApp", ""}}));
    EXPECT_EQ(PelkoParentalGateX::wrongAnswersInARow, 0);
}

// The back key over the dish choice, whose own back key goes back a screen: with the gate
// or the house poster up, the key closes that and the dish choice stays as it was.
TEST_F(ParentalGateTest, TheBackKeyClosesTheGateOrThePosterAndNothingBeneath) {
    for (const char* overlay : {"gate", "house poster"}) {
        SCOPED_TRACE(overlay);
        harness().runScene(GamesSelection::scene());
        harness().step();
        engine::Scene* choice = harness().runningScene();
        const std::size_t childrenBefore = choice->children().size();
        host().reset();
        if (std::string(overlay) == "gate") {
            ExitGuard::openURL("https://example.invalid/");
            harness().advance(kGateDropInSeconds);
        } else {
            houseAds().PHA_showHouseInterstitialAd();
            harness().advance(kPosterSlideSeconds);
        }
        harness().pressBack();
        harness().advance(kGateFlyOutSeconds);
        EXPECT_FALSE(ExitGuard::waitingGate());
        EXPECT_FALSE(houseAds().interstitialMenu);
        EXPECT_TRUE(exits().empty());
        EXPECT_EQ(harness().runningScene(), choice);
        EXPECT_EQ(choice->children().size(), childrenBefore);

        harness().pressBack();  // with nothing over it, the key is the screen's again
        harness().step();
        EXPECT_NE(harness().runningScene(), choice);
        harness().advance(1);
    }
}

TEST_F(ParentalGateTest, OffTheSourcesOpenAtOneTap) {
    ExitGuard::setGateOn(false);
    HouseIconsBannerLayer* strip = showStrip(games(4));
    harness().tapNode(button(strip, 0));
    EXPECT_FALSE(ExitGuard::waitingGate());
    EXPECT_EQ(exits(), (std::vector<Exit>{{"openURL", "market://details?id=pkg.g0"}}));
}

TEST_F(ParentalGateTest, TheGateSwallowsEveryTouchMeantForTheScreenUnderIt) {
    int pressed = 0;
    engine::Layer* layer = engine::Layer::create();
    const engine::Size window = harness().winSize();
    // One button the size of the window: any touch that gets through presses it.
    engine::MenuItem* under = engine::MenuItemSprite::create(
        engine::Sprite::create("PelkoParentalControls/pgx_background.png"), nullptr,
        [&pressed](engine::MenuItem*) { ++pressed; });
    under->setScale(4);
    under->setPosition(window.width / 2, window.height / 2);
    engine::Menu* menu = engine::Menu::create({under});
    menu->setPosition(0, 0);
    layer->addChild(menu);
    show(layer);
    harness().tapAt({window.width / 2, window.height / 2});
    ASSERT_EQ(pressed, 1) << "the button takes a tap anywhere";

    ExitGuard::openURL("https://example.invalid/");
    PelkoParentalGateX* gate = ExitGuard::waitingGate();
    ASSERT_TRUE(gate);
    harness().advance(kGateDropInSeconds);
    const engine::Rect panel = gate->gateBackground->boundingBox();
    const engine::Point panelCorner = gate->convertToWorldSpace(panel.origin);
    for (engine::Point point :
         {engine::Point(panelCorner.x + 20, panelCorner.y + panel.size.height - 20),
          engine::Point(window.width / 2, window.height - 10), engine::Point(10, 10)}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        harness().tapAt(point);
        EXPECT_EQ(pressed, 1) << "the tap stays with the gate";
    }
    harness().tapNode(gate->keypadButtons->at<engine::MenuItem>(7));
    EXPECT_EQ(gate->typedAnswer(), "7") << "its own keys still work";

    harness().tapNode(gate->cancelButton);
    harness().advance(kGateFlyOutSeconds);
    harness().tapAt({window.width / 2, window.height / 2});
    EXPECT_EQ(pressed, 2) << "once the gate has gone the screen takes taps again";
    EXPECT_TRUE(exits().empty());
}

TEST_F(ParentalGateTest, WhereTheStripIsShownTheHouseBannerIsNotAndEachIconOpensItsGame) {
    ExitGuard::setGateOn(false);         // what a tap opens, without the gate between
    houseAds().PHA_showHouseBannerAd();  // as a failed banner network leaves the slot
    HouseIconsBannerLayer* strip = showStrip(games(4));
    harness().step();
    engine::Menu* banner = houseAds().bannerMenu.get();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->parent(), nullptr) << "the banner stays out of a scene with the strip";
    EXPECT_EQ(harness().findFirst<HouseIconsBannerLayer>(harness().runningScene()), strip);

    for (std::size_t i = 0; i < strip->itemButtons->count(); ++i) {
        SCOPED_TRACE(i);
        engine::MenuItem* icon = button(strip, i);
        EXPECT_TRUE(harness().isShown(icon));
        host().reset();
        harness().tapNode(icon);
        EXPECT_EQ(
            exits(),
            (std::vector<Exit>{{"openURL", "market://details?id=pkg.g" + std::to_string(i)}}));
    }

    // A screen without the strip shows the banner again, from its first frame.
    show(engine::Layer::create());
    EXPECT_EQ(banner->parent(), harness().runningScene());
    showStrip(games(2));
    EXPECT_EQ(banner->parent(), nullptr);
}

}  // namespace
