// The loading splash against the JVM host answering sign-in and network status: when the
// configuration request starts (and with which token) and when the splash leaves, for a
// sign-in reported in time or late, none at all, and no network; a delivery during the
// fade-out; the back key; and the real local configuration server answering the
// request made at the deadline.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/BuildSettings.h"
#include "bridges/promo_Support.h"
#include "engine/director/Transitions.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "promo/HouseIconsBannerLayer.h"
#include "promo/PlayGameScene.h"
#include "screens/LoadingScene.h"
#include "services/ServiceTestSupport.h"
#include "support/LocalHttpServer.h"

namespace {

using plumcrest::test::LocalHttpServer;
using plumcrest::test::TemporaryDirectory;
using promo_test::kOnline;
using promo_test::PromoTest;

constexpr const char* kServerScript = "tools/config-server/serve.py";
constexpr const char* kToken = "gp-token-5f3a9c";
constexpr int kOffline = 1;
constexpr int kSignInConnected = 0;
constexpr double kFrame = 1.0 / 60.0;

class SplashTest : public PromoTest {
protected:
    void SetUp() override {
        PromoTest::SetUp();
        engine::FileSystem::shared().setWritablePath(writable_.path());
        // A cached answer without promoted games: reading it starts no icon downloads
        // (the shipped default answer's would wait on name lookups of unreachable hosts).
        writable_.write("ads.data", R"({"adPlacementPriorities": []})");
    }
    void TearDown() override {
        // The held-back request ends when its server goes; its failure delivery is taken
        // here, not in the next test.
        server_.reset();
        finishTransfers();
        PelkoGRPServer::instance()->setServerBaseUrl(BuildSettings::kProductionBaseUrl);
        PromoTest::TearDown();
    }
    static void finishTransfers() {
        do {
            engine::HttpClient::shared().waitUntilIdle();
        } while (engine::MainThreadQueue::shared().drain() > 0);
    }
    // A local configuration server with `fault`, used by the service from now on.
    LocalHttpServer& startServer(const char* fault) {
        server_ = std::make_unique<LocalHttpServer>(
            kServerScript, std::vector<std::string>{"--fault", fault, "--exit-on-stdin-eof"});
        EXPECT_TRUE(server_->isRunning());
        PelkoGRPServer::instance()->setServerBaseUrl(server_->baseUrl());
        return *server_;
    }
    // The splash as the launch runs it, in front of a stand-in main menu layer.
    void launch() {
        menu_ = engine::Layer::create();
        harness().runScene(CrossPromoX::sharedCrossPromoX()->CPX_showLoadingScene(menu_.get()));
    }
    struct Timeline {
        std::optional<double> requestAt;  // seconds after launch
        std::optional<double> leaveAt;    // the fade to the play scene started
    };
    // Steps frame by frame up to `untilSeconds`, running each `events` entry at its time.
    Timeline run(double untilSeconds,
                 const std::vector<std::pair<double, std::function<void()>>>& events = {}) {
        Timeline timeline;
        std::size_t nextEvent = 0;
        const double start = harness().director().totalSeconds();
        for (double now = 0; now < untilSeconds + kFrame / 2;) {
            while (nextEvent < events.size() && events[nextEvent].first <= now + kFrame / 2) {
                events[nextEvent++].second();
            }
            harness().step();
            // A cache read asked for in this frame is delivered in the next, as headless.
            engine::HttpClient::shared().waitForFileJobs();
            now = harness().director().totalSeconds() - start;
            if (!timeline.requestAt && !PelkoGRPServer::instance()->recordedRequests().empty()) {
                timeline.requestAt = now;
            }
            if (!timeline.leaveAt &&
                dynamic_cast<engine::TransitionFade*>(harness().runningScene())) {
                timeline.leaveAt = now;
            }
        }
        return timeline;
    }
    void signInReport() {
        host().callStaticVoid(jvmhost::kAdsHandlerClass, "signInStatus", "(I)V",
                              {jvalue{.i = kSignInConnected}});
    }
    static void deliver() {
        GameManager::sharedGameManager()->onCrossPromoResponse(engine::Array::create(), false);
    }

    TemporaryDirectory writable_;
    std::unique_ptr<LocalHttpServer> server_;
    engine::RefPtr<engine::Layer> menu_;
};

void expectAt(const std::optional<double>& actual, std::optional<double> expected,
              const char* what) {
    if (!expected) {
        EXPECT_FALSE(actual) << what << " happened at " << actual.value_or(0) << " s";
        return;
    }
    ASSERT_TRUE(actual) << what << " never happened";
    EXPECT_NEAR(*actual, *expected, 1.5 * kFrame) << what;
}

TEST_F(SplashTest, RequestAndLeaveTimesForEachSignInAndNetworkCase) {
    const struct {
        const char* name;
        int network;
        bool signedIn;
        std::optional<double> reportAt;  // the host's sign-in report
        std::optional<double> answerAt;  // the configuration delivery
        double runSeconds;
        std::optional<double> requestAt;
        const char* token;
        std::optional<double> leaveAt;
    } cases[] = {
        {"report at 1 s, answer at 5 s", kOnline, true, 1.0, 5.0, 6, 2.0, kToken, 5.0},
        {"no report, not signed in", kOnline, false, std::nullopt, std::nullopt, 9, 8.0, "", 8.0},
        {"signed in late: request at the deadline, leave on its answer", kOnline, true, 4.0, 9.0,
         10, 8.0, kToken, 9.0},
        {"report in time but no answer by 10 s: leave at the splash deadline all the same", kOnline,
         true, 1.0, std::nullopt, 11, 2.0, kToken, 10.0},
        // Offline the cache, read on a worker at 3 s, is delivered in the next frame and
        // moves the splash on.
        {"offline", kOffline, false, std::nullopt, std::nullopt, 4, 3.0, "", 3.0 + kFrame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host().reset();
        resetController();
        GameManager::sharedGameManager()->isServiceRequestPending = true;
        PelkoGRPServer::instance()->clearRecordedRequests();
        if (c.network == kOnline) startServer("never");  // the answer comes when the case says
        host().setIntResult("NetworkIsPresent", c.network);
        host().setBooleanResult("isSignedIn", c.signedIn);
        host().setStringResult("getUserGPAuthToken", kToken);
        host().setStringResult("getUserEmailAddress", "kid@family.invalid");

        launch();
        std::vector<std::pair<double, std::function<void()>>> events;
        if (c.reportAt) events.push_back({*c.reportAt, [this] { signInReport(); }});
        if (c.answerAt) events.push_back({*c.answerAt, [] { deliver(); }});
        std::sort(events.begin(), events.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        Timeline timeline = run(c.runSeconds, events);

        expectAt(timeline.requestAt, c.requestAt, "request");
        expectAt(timeline.leaveAt, c.leaveAt, "leave");
        const auto& requests = PelkoGRPServer::instance()->recordedRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].token, c.token);
        if (c.leaveAt) {
            harness().advance(0.6);
            EXPECT_TRUE(harness().findFirst<PlayGameScene>()) << "the fade ends on the play scene";
            EXPECT_EQ(CrossPromoX::sharedCrossPromoX()->loadingScene, nullptr)
                << "the splash is gone and says so";
        }
        server_.reset();
        finishTransfers();
    }
}

// Offline, the answer is the cache's, read on a worker: the splash waits for it and
// leaves once, onto a play scene offering the cached games rather than the built-in ones.
TEST_F(SplashTest, AnOfflineStartWithACacheShowsTheCachedGamesAfterOneSceneChange) {
    const std::string icon = plumcrest::test::readWholeFile(
        std::string(PLUMCREST_RESOURCE_DIR) + "/Images/CrossPromoX/cpx_icon_duckysuds.png");
    writable_.write("Cached Duck.png", icon);
    writable_.write("Cached Farm.png", icon);
    writable_.write("ads.data", R"({"adPlacementPriorities": [], "crossPromo": {
        "crossPromoDetails": [
          {"priority": 2, "gameImpl": {"gameImplementationName": "Cached Farm", "icon": ""}},
          {"priority": 1, "gameImpl": {"gameImplementationName": "Cached Duck", "icon": ""}}]}})");
    host().setIntResult("NetworkIsPresent", kOffline);
    host().setBooleanResult("isSignedIn", false);
    launch();
    std::set<const engine::Scene*> transitions;
    for (double now = 0; now < 4.5; now += kFrame) {
        harness().step();
        engine::HttpClient::shared().waitForFileJobs();
        if (auto* fade = dynamic_cast<engine::TransitionFade*>(harness().runningScene()))
            transitions.insert(fade);
    }
    EXPECT_EQ(transitions.size(), 1u);
    PlayGameScene* play = harness().findFirst<PlayGameScene>();
    ASSERT_TRUE(play);
    std::vector<std::string> offered;
    for (std::size_t i = 0; i < play->gameItems->count(); ++i)
        offered.push_back(play->gameItems->at<CrossPromo>(i)->getName()->text());
    EXPECT_EQ(offered, (std::vector<std::string>{"Cached Duck", "Cached Farm"}));
}

// A cache without placements delivers no promotion list, so nothing would move the
// splash on until its 10 s deadline: it leaves half a second after the 3 s one.
TEST_F(SplashTest, OfflineACacheThatDeliversNoPromotionListStillLeavesSoon) {
    writable_.write("ads.data", "{}");
    host().setIntResult("NetworkIsPresent", kOffline);
    host().setBooleanResult("isSignedIn", false);
    launch();
    Timeline timeline = run(4.5);
    expectAt(timeline.leaveAt, 3.5, "leave");
}

TEST_F(SplashTest, ShowsThePublishersPictureAndASpinningCircleWithoutABanner) {
    const struct {
        int brand;
        int orientation;
        const char* picture;
    } cases[] = {
        {1, 2, "CrossPromoX/splash-pelkoapps-landscape.png"},
        {1, 1, "CrossPromoX/splash-pelkoapps-portrait.png"},
        {2, 2, "CrossPromoX/splash-kokomalu-landscape.png"},
        {3, 0, "CrossPromoX/splash-kokomalu-portrait.png"},
    };
    host().setIntResult("NetworkIsPresent", kOffline);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        GameManager::sharedGameManager()->publisherBrand = c.brand;
        GameManager::sharedGameManager()->orientation = c.orientation;
        LoadingScene* splash = LoadingScene::create(nullptr);
        ASSERT_TRUE(splash && splash->background && splash->background->texture());
        EXPECT_NE(splash->background->texture()->sourcePath().find(c.picture), std::string::npos);
        EXPECT_EQ(harness().findFirst<HouseIconsBannerLayer>(splash), nullptr);
        // Besides its surround for wide windows, the background holds one picture: the circle.
        std::vector<engine::Sprite*> pictures;
        for (engine::Node* child : splash->background->children())
            if (auto* picture = dynamic_cast<engine::Sprite*>(child)) pictures.push_back(picture);
        ASSERT_EQ(pictures.size(), 1u);
        engine::Sprite* circle = pictures.front();
        ASSERT_TRUE(circle && circle->texture());
        EXPECT_NE(circle->texture()->sourcePath().find("CrossPromoX/loading_circle.png"),
                  std::string::npos);
        EXPECT_NEAR(circle->position().x, 0.5f * splash->backgroundSize.width, 0.01f);
        EXPECT_NEAR(circle->position().y, 0.225f * splash->backgroundSize.height, 0.01f);
        EXPECT_FLOAT_EQ(circle->scaleX(), 0.45f);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(splash);
        harness().runScene(scene);
        harness().step();
        const float before = circle->rotation();
        harness().advance(0.25);
        EXPECT_NEAR(circle->rotation() - before, 90, 2) << "a turn a second";
    }
    GameManager::sharedGameManager()->orientation = 2;
}

TEST_F(SplashTest, ADeliveryDuringTheFadeOutDoesNotMoveASecondTime) {
    startServer("never");
    host().setIntResult("NetworkIsPresent", kOnline);
    host().setBooleanResult("isSignedIn", true);
    launch();
    run(2.5, {{1.0, [this] { signInReport(); }}});
    deliver();
    harness().step();
    auto* fade = dynamic_cast<engine::TransitionFade*>(harness().runningScene());
    ASSERT_TRUE(fade);
    harness().advance(0.2);
    deliver();  // a second delivery while the splash is still fading out
    harness().step();
    EXPECT_EQ(harness().runningScene(), fade);
    EXPECT_EQ(harness().director().nextScene(), nullptr);
    harness().advance(0.5);
    EXPECT_EQ(harness().findAll<PlayGameScene>().size(), 1u);
}

TEST_F(SplashTest, TheBackKeyIsIgnoredOnTheSplashAndOnThePlayScene) {
    host().setIntResult("NetworkIsPresent", kOffline);
    launch();
    engine::Scene* splash = harness().runningScene();
    harness().pressBack();
    harness().step();
    EXPECT_FALSE(harness().director().hasEnded());
    EXPECT_EQ(harness().runningScene(), splash);

    run(3.7);
    ASSERT_TRUE(harness().findFirst<PlayGameScene>());
    engine::Scene* play = harness().runningScene();
    harness().pressBack();
    harness().advance(1.0);
    EXPECT_FALSE(harness().director().hasEnded());
    EXPECT_EQ(harness().runningScene(), play);
}

TEST_F(SplashTest, AtTheDeadlineASignedInPlayersRequestGoesToTheServerAndItsAnswerMovesOn) {
    startServer("none");
    host().setIntResult("NetworkIsPresent", kOnline);
    host().setBooleanResult("isSignedIn", true);
    host().setStringResult("getUserGPAuthToken", kToken);
    launch();
    Timeline timeline = run(8.0, {{3.0, [this] { signInReport(); }}});
    expectAt(timeline.requestAt, 8.0, "request");
    expectAt(timeline.leaveAt, std::nullopt, "leave before the answer");

    finishTransfers();  // the server's answer (and the icon downloads it starts)
    harness().step();
    EXPECT_TRUE(dynamic_cast<engine::TransitionFade*>(harness().runningScene()));
    EXPECT_TRUE(CrossPromoX::sharedCrossPromoX()->serverGameItems);
}

TEST_F(SplashTest, ASilentOrTricklingServerKeepsTheSplashNoLongerThanItsDeadline) {
    // The answer that finally comes (here the cache, once the server goes) still reaches
    // the controller for the scenes that follow. Its icon address is refused at once.
    writable_.write("ads.data", R"({"adPlacementPriorities": [], "crossPromo": {
        "crossPromoDetails": [{"priority": 1, "gameImpl": {"gameImplementationName": "Late",
        "icon": "http://127.0.0.1:1/late.png"}}]}})");
    for (const char* fault : {"never", "trickle"}) {
        SCOPED_TRACE(fault);
        host().reset();
        resetController();
        GameManager::sharedGameManager()->isServiceRequestPending = true;
        PelkoGRPServer::instance()->clearRecordedRequests();
        startServer(fault);
        host().setIntResult("NetworkIsPresent", kOnline);
        host().setBooleanResult("isSignedIn", true);
        host().setStringResult("getUserGPAuthToken", kToken);
        launch();
        Timeline timeline = run(10.5, {{1.0, [this] { signInReport(); }}});
        expectAt(timeline.requestAt, 2.0, "request");
        expectAt(timeline.leaveAt, 10.0, "leave");
        harness().advance(0.6);
        EXPECT_TRUE(harness().findFirst<PlayGameScene>());
        EXPECT_FALSE(CrossPromoX::sharedCrossPromoX()->serverGameItems) << "nothing came yet";

        server_.reset();
        finishTransfers();
        engine::Array* late = CrossPromoX::sharedCrossPromoX()->serverGameItems.get();
        ASSERT_TRUE(late);
        ASSERT_EQ(late->count(), 1u);
        EXPECT_EQ(late->at<CrossPromo>(0)->getName()->text(), "Late");
    }
}

}  // namespace
