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

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(PromoStartUp, EachStartReachesTheMainMenuThroughTheSplashAndThePlayScene) {
    const struct {
        const char* name;  // tests/e2e/promo_<name>.script, shots <name>_*.png
        std::vector<std::string> options;
        bool server;
        const char* requestPath;  // what the server is asked, when it is
    } cases[] = {
        {"offline", {"--offline"}, false, nullptr},
        {"online", {}, true, "/rest/game/impl/"},
        {"signedin", {"--signed-in"}, true, "\"/rest/game/impl\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const std::string record = folder / "requests.jsonl";
        plumcrest::test::LocalHttpServer server(kServerScript,
                                                {"--record", record, "--exit-on-stdin-eof"});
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

        for (const char* shot : {"_1_splash", "_2_play", "_3_menu"}) {
            EXPECT_TRUE(
                std::filesystem::exists(folder / ("shots/" + std::string(c.name) + shot + ".png")))
                << shot;
        }
        const std::string hostLog = readFile(folder / "data/host.jsonl");
        EXPECT_TRUE(contains(hostLog, "\"CrossPromoX Scene\"")) << "the play scene was shown";
        EXPECT_TRUE(contains(hostLog, "\"Scene>PlayNow\"")) << "its play button was pressed";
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
