// Start-up as a new player would see it, through the built launcher: offline, online
// against the local configuration server, and signed in. Each run goes from the splash
// through the play scene to the main menu (its script under tests/e2e/ takes a shot of
// each), and the host log and the server's record show what was asked on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LauncherProcess.h"
#include "support/LocalHttpServer.h"

namespace e2e {
namespace {

constexpr const char* kServerScript = "tools/config-server/serve.py";
// One promoted game that only the server offers, so a tap on the banner shows whose list
// it was built from.
constexpr const char* kServerAnswer = R"({
  "crossPromoMode": false,
  "adPlacementPriorities": [],
  "crossPromo": {"crossPromoDetails": [{"priority": 1, "gameImpl": {
    "gameImplementationName": "Server Only Game",
    "icon": "{{SERVER}}/icons/cpx_icon_pizzaloo.png",
    "link": "market://details?id=org.example.serveronly",
    "gameImplementationKey": "",
    "packageName": "org.example.serveronly"}}]}
})";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(PromoStartUp, EachStartReachesTheMainMenuThroughTheSplashAndThePlayScene) {
    const struct {
        const char* name;  // tests/e2e/promo_<name>.script, shots <name>_*.png
        std::vector<std::string> options;
        bool server;
        const char* requestPath;  // what the server is asked, when it is
        std::vector<std::string> shots;
        bool bannerTapped;  // the script taps the server's game on the icon banner
    } cases[] = {
        {"offline", {"--offline"}, false, nullptr, {"1_splash", "2_play", "3_menu"}, false},
        {"online",
         {"--parental-gate", "off"},  // the banner tap opens its link at once
         true,
         "/rest/game/impl/",
         {"1_splash", "2_play", "3_menu", "4_banner"},
         true},
        {"signedin",
         {"--signed-in"},
         true,
         "\"/rest/game/impl\"",
         {"1_splash", "2_play", "3_menu"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const std::string record = folder / "requests.jsonl";
        const std::string answer = folder.write("answer.json", kServerAnswer);
        plumcrest::test::LocalHttpServer server(
            kServerScript, {"--record", record, "--answer", answer, "--exit-on-stdin-eof"});
        ASSERT_TRUE(server.isRunning());
        std::vector<std::string> arguments = {
            "--headless",
            "--data-dir",
            folder / "data",
            "--shots",
            folder / "shots",
            "--script",
            std::string(PLUMCREST_SOURCE_DIR) + "/tests/e2e/promo_" + c.name + ".script"};
        if (c.server) {
            arguments.push_back("--server");
            arguments.push_back(server.baseUrl());
        }
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const LauncherResult run = runLauncher(arguments);
        ASSERT_EQ(run.exitStatus, 0) << run.standardError;

        for (const std::string& shot : c.shots) {
            const std::string file = "shots/" + std::string(c.name) + "_" + shot + ".png";
            EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
        }
        const std::string hostLog = readFile(folder / "data/host.jsonl");
        EXPECT_TRUE(contains(hostLog, "\"CrossPromoX Scene\"")) << "the play scene was shown";
        EXPECT_TRUE(contains(hostLog, "\"Scene>PlayNow\"")) << "its play button was pressed";
        if (c.bannerTapped) {
            EXPECT_TRUE(std::filesystem::exists(folder / "data/Server Only Game.png"));
            EXPECT_TRUE(contains(hostLog, "\"market://details?id=org.example.serveronly\""))
                << "the banner offers the server's game with its downloaded icon";
        }
        const std::string requests = readFile(record);
        if (c.requestPath) {
            EXPECT_TRUE(contains(requests, c.requestPath)) << requests;
        } else {
            EXPECT_TRUE(requests.empty()) << "offline, nothing reaches the server: " << requests;
        }
    }
}

}  // namespace
}  // namespace e2e
