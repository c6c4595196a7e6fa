// The game manager: its defaults and catalogue, the width and height adjustments, the
// session keys over several simulated runs of an installation, and the configuration
// request (once per run, empty texts without sign-in, the key never logged).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/BuildSettings.h"
#include "app/GameManager.h"
#include "config/PelkoGRPServer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "support/HeadlessHarness.h"

namespace {

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        settingsPath_ =
            std::filesystem::path(::testing::TempDir()) /
            ("game-manager-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             ".settings");
        std::filesystem::remove(settingsPath_);
        engine::SettingsStore::shared().open(settingsPath_.string());
        PelkoGRPServer::instance()->clearRecordedRequests();
    }
    void TearDown() override {
        // A test's log sink captures its own locals, so it goes before anything else logs.
        engine::setLogSink({});
        // Runs made here are gone after the test; the facade must not point at them.
        PelkoGRPServer::instance()->setAdDelegate(GameManager::sharedGameManager());
        engine::AutoreleasePool::current().drain();
        std::filesystem::remove(settingsPath_);
    }

    // A manager as one run of the app builds it: the settings are read back from the file
    // the previous run flushed, and every in-memory flag starts over.
    static engine::RefPtr<GameManager> startRun(const std::filesystem::path& settingsPath) {
        engine::SettingsStore::shared().open(settingsPath.string());
        return engine::createAutoreleased<GameManager>();
    }

    std::filesystem::path settingsPath_;
};

TEST_F(GameManagerTest, StartsWithItsDefaultsTheWholeCatalogueAndAnEmptyPlayer) {
    GameManager* manager = GameManager::sharedGameManager();
    ASSERT_EQ(manager, GameManager::sharedGameManager());
    EXPECT_EQ(manager->publisherBrand, 1);
    EXPECT_EQ(manager->orientation, 2);
    EXPECT_EQ(manager->iconsBannerPosition, 1);
    EXPECT_EQ(manager->selectedGame, 0);
    EXPECT_EQ(manager->currentScene, 0);
    EXPECT_EQ(manager->currentMenu, nullptr);

    const struct {
        const char* field;
        engine::Array* rows;
        std::size_t count;
    } catalogue[] = {
        {"soundsData", manager->soundsData, 6},      {"cupboardData", manager->cupboardData, 9},
        {"frameData", manager->frameData, 9},        {"ovenData", manager->ovenData, 9},
        {"utencilsData", manager->utencilsData, 20}, {"wallpapersData", manager->wallpapersData, 9},
        {"windowsData", manager->windowsData, 9},    {"glassesData", manager->glassesData, 3},
        {"bowlsData", manager->bowlsData, 3},        {"fruitsData", manager->fruitsData, 6},
        {"candiesData", manager->candiesData, 9},
    };
    engine::AutoreleasePool::current().drain();  // the manager alone must keep them
    for (const auto& kind : catalogue) {
        SCOPED_TRACE(kind.field);
        ASSERT_NE(kind.rows, nullptr);
        EXPECT_EQ(kind.rows->count(), kind.count);
    }

    Player* player = manager->player;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->selectedCupboard, nullptr);
    EXPECT_EQ(player->selectedUtencil1, nullptr);
    EXPECT_EQ(player->selectedUtencil2, nullptr);
    ASSERT_NE(player->placedFruits, nullptr);
    ASSERT_NE(player->placedCandies, nullptr);
    EXPECT_EQ(player->placedFruits->count(), 0u);
    EXPECT_EQ(player->placedCandies->count(), 0u);
}

TEST_F(GameManagerTest, DesignDistancesScaleByWidthOver768AndHeightOver1024) {
    const struct {
        engine::Size window;
        float design;
        float width;
        float height;
    } cases[] = {
        {{1024, 768}, 20, 26.6666667f, 15.0f},
        {{1024, 768}, 90, 120.0f, 67.5f},
        {{2048, 1536}, 90, 240.0f, 135.0f},
        {{768, 1024}, 90, 90.0f, 90.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.window.width << "x" << c.window.height << " design " << c.design);
        plumcrest::headless::HeadlessHarness harness(c.window);
        EXPECT_FLOAT_EQ(GameManager::getWidthAdjustedPoint(c.design), c.width);
        EXPECT_FLOAT_EQ(GameManager::getHeightAdjustedPoint(c.design), c.height);
    }
}

TEST_F(GameManagerTest, TheRateUsPromptIsDueOnceOnTheFirstRunAfterTheFirstSession) {
    const struct {
        bool afterFirstSession;  // what checkAfterFisrtSession answers in that run
        bool firstAsk;           // launchRateUsAutoPopUp, first call of the run
    } runs[] = {
        {false, false},  // installation's first run
        {true, true},    // the one run the prompt is due
        {true, false},
        {true, false},
    };
    for (std::size_t run = 0; run < std::size(runs); ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run + 1);
        engine::RefPtr<GameManager> manager = startRun(settingsPath_);
        EXPECT_EQ(manager->checkAfterFisrtSession(), runs[run].afterFirstSession);
        EXPECT_EQ(manager->isAfterFirstSession, runs[run].afterFirstSession);
        EXPECT_EQ(manager->launchRateUsAutoPopUp(), runs[run].firstAsk);
        EXPECT_FALSE(manager->launchRateUsAutoPopUp()) << "decided once per run";
        EXPECT_TRUE(engine::SettingsStore::shared().boolForKey("isAfterFirstSession"));
        EXPECT_EQ(engine::SettingsStore::shared().intForKey("GameSessionCount", -1),
                  run == 0 ? 0 : 1);
    }
}

TEST_F(GameManagerTest, TheConfigurationRequestGoesOutOnceWithEmptyTextsWhenNotSignedIn) {
    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    engine::RefPtr<GameManager> manager = startRun(settingsPath_);
    ASSERT_TRUE(manager->isServiceRequestPending);
    ASSERT_EQ(manager->grpServer, nullptr);

    manager->initiatePelkoGRPSDK();
    manager->initiatePelkoGRPSDK();

    PelkoGRPServer* server = PelkoGRPServer::instance();
    ASSERT_EQ(server->recordedRequests().size(), 1u);
    const PelkoGRPServer::GameImplementationRequest& request = server->recordedRequests()[0];
    EXPECT_EQ(request.key, BuildSettings::kGameImplementationKey);
    EXPECT_EQ(request.email, "");
    EXPECT_EQ(request.token, "");
    EXPECT_EQ(manager->grpServer, server);
    EXPECT_EQ(server->adDelegate(), static_cast<PelkoServiceDelegate*>(manager.get()));
    EXPECT_FALSE(manager->isServiceRequestPending);

    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SDK::TEST::initiatePelkoGRPSDK()"), 1);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(BuildSettings::kGameImplementationKey), std::string::npos) << line;
    }
}

}  // namespace
