// The launcher as a person meets it: no display is a clear exit 2, --help names every
// option the parser takes, scripts that cannot be read are refused, a recorded session
// replays to the same host log, and wide or tall windows show no black beside the scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "LaunchOptions.h"
#include "LauncherProcess.h"
#include "engine/platform/ImageCodec.h"

namespace e2e {
namespace {

constexpr const char* kNoDisplayAdvice = "run with --headless, or start a display";
constexpr double kDesignWidth = 1024;
constexpr double kDesignHeight = 768;
// The cross-promotion icon banner is a black strip across the window's top, by its design.
constexpr double kIconBannerHeightFraction = 77.0 / 768.0;
// Bars would touch the window's sides and bottom: a tall window has no room outside the
// frame, so there (and on wide ones too) these edge pixels are looked at.
constexpr int kWindowEdgePixels = 8;

TEST(DesktopLauncher, WindowWithoutADisplaySaysSoAndExits2) {
    // No display variable at all, and a display variable with SDL forced onto its
    // offscreen driver (as the test environment sets it): both would show nothing.
    const std::vector<std::map<std::string, std::string>> environments = {
        {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
        {{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "offscreen"}},
    };
    for (const auto& environment : environments) {
        ScratchFolder data;
        const LauncherResult run =
            runLauncher({"--seconds", "1", "--data-dir", data.path().string()}, environment);
        EXPECT_EQ(run.exitStatus, 2) << "DISPLAY='" << environment.at("DISPLAY") << "'";
        EXPECT_NE(run.standardError.find(kNoDisplayAdvice), std::string::npos) << run.standardError;
        EXPECT_FALSE(std::filesystem::exists(data / "host.jsonl"))
            << "the game must not start without a display";
    }
}

TEST(DesktopLauncher, HelpNamesEveryOptionTheParserTakes) {
    const LauncherResult run = runLauncher({"--help"});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    for (const launcher::LaunchOption& option : launcher::launchOptionTable()) {
        std::string entry = std::string("\n  ") + option.name;
        if (option.valueName) entry += std::string(" ") + option.valueName;
        EXPECT_NE(run.standardOutput.find(entry), std::string::npos)
            << option.name << " has no line of its own in --help";
    }
    for (const char* topic : {"drag X1 Y1 X2 Y2 S", "key back", "F11", "Escape",
                              ".local/share/plumcrest", "game.log", "Pictures/Plumcrest"})
        EXPECT_NE(run.standardOutput.find(topic), std::string::npos) << topic;
}

TEST(DesktopLauncher, ScriptsThatCannotBeReadAreRefusedBeforeTheRun) {
    ScratchFolder folder;
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {"/dev/zero", "longer than 16 MiB"},
        {folder.path().string(), "is a folder"},
        {folder / "missing.script", "cannot read"},
        {folder.write("cycle.script", "wait 1\ninclude cycle.script\n"),
         folder / "cycle.script" + ":2: include cycle.script"},
    };
    for (const auto& refused : cases) {
        const LauncherResult run =
            runLauncher({"--headless", "--data-dir", folder / "data", "--script", refused.path});
        EXPECT_EQ(run.exitStatus, 2) << refused.path;
        EXPECT_NE(run.standardError.find(refused.reason), std::string::npos)
            << refused.path << ": " << run.standardError;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "data/host.jsonl"));
}

// The seed a recording names in its first lines for its replay.
std::string recordedSeed(const std::string& script) {
    const std::string key = "--seed ";
    const auto at = script.find(key);
    if (at == std::string::npos) return {};
    const auto from = at + key.size();
    return script.substr(from, script.find(' ', from) - from);
}

TEST(DesktopLauncher, RecordedSessionReplaysToTheSameHostLog) {
    // Taps, a drag that leaves the window, a back key, at uneven times: through the
    // promotion, the privacy notice and the main menu into the kitchen and its picker.
    ScratchFolder folder;
    // The opening comes from an included script: the recording has its commands, never an
    // include.
    folder.write("opening.script", "wait 4.01\ntap 0.605 0.586\nwait 3.5\n");
    const std::string played = folder.write("played.script",
                                            "include opening.script\n"
                                            "tap 0.5 0.28\nwait 1.3\ntap 0.67 0.3\nwait 2.75\n"
                                            "tap 0.25 0.1055\nwait 3.2\n"
                                            "drag 0.5 0.5 0.5 1.0 0.4\nwait 0.6\nkey back\n"
                                            "wait 1.1\nshot end\n");
    const std::string recording = folder / "recorded.script";
    const LauncherResult original = runLauncher(
        {"--headless", "--offline", "--draw", "shots", "--data-dir", folder / "original", "--shots",
         folder / "original", "--script", played, "--record", recording});
    ASSERT_EQ(original.exitStatus, 0) << original.standardError;
    const std::string recorded = readFile(recording);
    const std::string seed = recordedSeed(recorded);
    ASSERT_FALSE(seed.empty()) << recorded;
    for (const char* command : {"\ndown ", "\nmove ", "\nup ", "\nkey back\n", "\nshot end.png\n"})
        EXPECT_NE(recorded.find(command), std::string::npos) << command << " in\n" << recorded;
    EXPECT_EQ(recorded.find("include"), std::string::npos) << recorded;

    const LauncherResult replay =
        runLauncher({"--headless", "--offline", "--draw", "shots", "--seed", seed, "--data-dir",
                     folder / "replay", "--shots", folder / "replay", "--script", recording});
    ASSERT_EQ(replay.exitStatus, 0) << replay.standardError;
    const std::string originalLog = readFile(folder / "original/host.jsonl");
    EXPECT_FALSE(originalLog.empty());
    EXPECT_EQ(readFile(folder / "replay/host.jsonl"), originalLog);
    EXPECT_TRUE(readFile(folder / "replay/end.png") == readFile(folder / "original/end.png"))
        << "the replay ended on another frame";
}

// A step of a tour: a tap given on the 1024 x 768 design frame, then a wait and a shot.
struct TourStep {
    double x;
    double y;
    double waitSeconds;
    const char* shot;
};

// The design frame's scale in a window of `width` x `height`: fitted by height, or by width
// in a window relatively taller than the design frame.
double designScale(double width, double height) {
    return std::min(width / kDesignWidth, height / kDesignHeight);
}

// The tour's script for a window of `width` x `height`: the background is centred and fitted,
// so a design x moves toward the middle on a wide window and a design y on a tall one.
std::string tourScript(const std::vector<TourStep>& steps, double width, double height) {
    const double scale = designScale(width, height);
    std::ostringstream script;
    script << "wait 4\nshot promotion\n";
    for (const TourStep& step : steps) {
        const double x = 0.5 + (step.x - 0.5) * kDesignWidth * scale / width;
        const double y = 0.5 + (step.y - 0.5) * kDesignHeight * scale / height;
        script << "tap " << x << " " << y << "\nwait " << step.waitSeconds << "\n";
        if (step.shot) script << "shot " << step.shot << "\n";
    }
    return script.str();
}

TEST(DesktopLauncher, WideAndTallWindowsShowNoBlackBesideTheScenes) {
    const std::vector<TourStep> steps = {
        {0.605, 0.586, 4, nullptr},          // the promotion's play button
        {0.5, 0.28, 2, "main_menu"},         // accept the privacy notice
        {0.67, 0.3, 3, "kitchen"},           // play
        {0.865, 0.1, 2, "dish_selection"},   // next
        {0.7504, 0.48, 2.5, "cake_making"},  // the cake
    };
    const struct {
        int width;
        int height;
        std::size_t shots;
    } windows[] = {{2340, 1080, 4}, {1024, 1366, 4}, {768, 1024, 4}};
    for (const auto& window : windows) {
        ScratchFolder folder;
        const std::string script =
            folder.write("tour.script", tourScript(steps, window.width, window.height));
        const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
        const LauncherResult run = runLauncher(
            {"--headless", "--offline", "--seed", "3", "--size", size, "--draw", "shots",
             "--data-dir", folder / "data", "--shots", folder / "shots", "--script", script});
        ASSERT_EQ(run.exitStatus, 0) << size << ": " << run.standardError;

        // Outside the centred frame and along the window's edges, but for the icon banner
        // along the frame's top.
        const double scale = designScale(window.width, window.height);
        const int frameWidth = static_cast<int>(kDesignWidth * scale);
        const int frameHeight = static_cast<int>(kDesignHeight * scale);
        const int frameLeft = (window.width - frameWidth) / 2;
        const int frameRight = frameLeft + frameWidth;
        const int frameTop = (window.height - frameHeight) / 2;
        const int frameBottom = frameTop + frameHeight;
        const int bannerRows = static_cast<int>(frameHeight * kIconBannerHeightFraction) + 1;
        std::size_t shotsLookedAt = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "shots")) {
            const std::string bytes = readFile(entry.path().string());
            const engine::DecodeResult decoded = engine::decodeImage(
                reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ASSERT_TRUE(decoded.image) << entry.path() << ": " << decoded.error;
            const engine::Image& shot = *decoded.image;
            ASSERT_EQ(shot.width, window.width);
            ++shotsLookedAt;
            int blackPixels = 0;
            std::string first;
            for (int y = 0; y < shot.height; ++y) {
                if (y >= frameTop && y < frameTop + bannerRows) continue;
                for (int x = 0; x < shot.width; ++x) {
                    const bool outsideFrame =
                        x < frameLeft || x >= frameRight || y < frameTop || y >= frameBottom;
                    const bool nearEdge = x < kWindowEdgePixels ||
                                          x >= shot.width - kWindowEdgePixels ||
                                          y >= shot.height - kWindowEdgePixels;
                    if (!outsideFrame && !nearEdge) continue;
                    const engine::Color4B pixel = shot.pixelAt(x, y);
                    if (pixel.r > 8 || pixel.g > 8 || pixel.b > 8) continue;
                    if (blackPixels++ == 0)
                        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
            EXPECT_EQ(blackPixels, 0) << size << " " << entry.path().filename()
                                      << ": black pixels, the first at " << first;
        }
        EXPECT_EQ(shotsLookedAt, window.shots + 1) << size << ": the promotion and the tour's";
    }
}

}  // namespace
}  // namespace e2e
