// The launcher's command line: each option reaches its field, the XDG defaults apply
// only when an option is absent, and every bad command line is refused with a reason.
#include <gtest/gtest.h>

#include <map>

#include "LaunchOptions.h"

namespace launcher {
namespace {

// Gives the parser a fixed environment in place of the process's own. The returned function owns
// the table, so the pointers it hands out stay valid only while that function object lives. An
// unset name gives nullptr, as getenv does.
EnvironmentLookup tableEnvironment(std::map<std::string, std::string> table) {
    return [table = std::move(table)](const char* name) -> const char* {
        auto found = table.find(name);
        return found == table.end() ? nullptr : found->second.c_str();
    };
}

// No XDG variable is set here, so the folder defaults have to be derived from HOME, whoever runs
// the tests.
const EnvironmentLookup kHomeOnly = tableEnvironment({{"HOME", "/home/cook"}});

TEST(LaunchOptions, DefaultsMatchAPlainDesktopRun) {
    const ParsedOptions parsed = parseLaunchOptions({}, kHomeOnly);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const LaunchOptions& o = parsed.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frameWidthPixels, 1024);
    EXPECT_EQ(o.frameHeightPixels, 768);
    EXPECT_EQ(o.ads, AdsMode::Fail);
    EXPECT_EQ(o.draw, DrawMode::All);
    EXPECT_TRUE(o.parentalGate);
    // Both are optionals: an option that was not given stays distinct from one given as 0.
    EXPECT_FALSE(o.stopAfterSeconds.has_value());
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_EQ(o.dataDirectory, "/home/cook/.local/share/plumcrest");
    EXPECT_EQ(o.galleryDirectory, "/home/cook/Pictures/Plumcrest");
}

TEST(LaunchOptions, XdgDirectoriesWinOverHome) {
    const ParsedOptions parsed = parseLaunchOptions(
        {},
        tableEnvironment(
            {{"HOME", "/home/cook"}, {"XDG_DATA_HOME", "/data"}, {"XDG_PICTURES_DIR", "/photos"}}));
    // The XDG variables replace only the base folder, $HOME/.local/share or $HOME/Pictures. The
    // game's own folder name is still appended, lower case for data and capitalised for pictures.
    EXPECT_EQ(parsed.options.dataDirectory, "/data/plumcrest");
    EXPECT_EQ(parsed.options.galleryDirectory, "/photos/Plumcrest");
}

TEST(LaunchOptions, EveryOptionReachesItsField) {
    // All options share one command line, so one that took too many or too few arguments would
    // upset those after it. The values differ from the defaults (800x600 against 1024x768, fill
    // against fail, shots against all), so a setting that never arrived shows up.
    const ParsedOptions parsed =
        parseLaunchOptions({"--headless",  "--size",      "800x600",
                            "--data-dir",  "/d",          "--gallery",
                            "/g",          "--server",    "http://127.0.0.1:8081",
                            "--offline",   "--signed-in", "--ads",
                            "fill",        "--script",    "play.txt",
                            "--shots",     "/s",          "--seconds",
                            "2.5",         "--mute",      "--seed",
                            "42",          "--monkey",    "7",
                            "--timings",   "--draw",      "shots",
                            "--record",    "rec.script",  "--verbose",
                            "--sound-log", "sounds.log"},
                           kHomeOnly);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const LaunchOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frameWidthPixels, 800);
    EXPECT_EQ(o.frameHeightPixels, 600);
    EXPECT_EQ(o.dataDirectory, "/d");
    EXPECT_EQ(o.galleryDirectory, "/g");
    EXPECT_EQ(o.serverUrl, "http://127.0.0.1:8081");
    EXPECT_TRUE(o.offline);
    EXPECT_TRUE(o.signedIn);
    EXPECT_EQ(o.ads, AdsMode::Fill);
    EXPECT_EQ(o.scriptPath, "play.txt");
    EXPECT_EQ(o.shotsDirectory, "/s");
    // Comparing an optional with a plain value also checks presence, since an empty optional never
    // equals a value.
    EXPECT_EQ(o.stopAfterSeconds, 2.5);
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.seed, 42u);
    // The seeds 42 and 7 differ, so storing one in the other's field would fail.
    EXPECT_EQ(o.monkeySeed, 7u);
    EXPECT_TRUE(o.timings);
    EXPECT_EQ(o.draw, DrawMode::Shots);
    EXPECT_EQ(o.recordPath, "rec.script");
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.soundLogPath, "sounds.log");
    // --child is missing from the long command line because the parser refuses it together with
    // --monkey; it gets a command line of its own below.
    EXPECT_FALSE(o.childSeed);
    // The child plays instead of the monkey, never beside it.
    EXPECT_EQ(parseLaunchOptions({"--child", "5"}, kHomeOnly).options.childSeed, 5u);
}

TEST(LaunchOptions, HelpAndUsageComeFromTheTableTheParserReads) {
    const std::string help = launcherHelp();
    const std::string usage = launcherUsage();
    for (const LaunchOption& option : launchOptionTable()) {
        // Each option of the table is one the parser knows (it may want a value)...
        const ParsedOptions alone = parseLaunchOptions({option.name}, kHomeOnly);
        // An option that wants a value is still an error when given alone, so the test rules out
        // only the "unknown option" message rather than asking for no error.
        EXPECT_EQ(alone.error.find("unknown option"), std::string::npos)
            << option.name << ": " << alone.error;
        // ...and is listed in the usage and explained in the help.
        EXPECT_NE(usage.find(std::string("[") + option.name), std::string::npos) << option.name;
        // The leading newline and two spaces tie the match to the start of a help entry, so a
        // mention of the option inside another one's explanation does not count.
        EXPECT_NE(help.find(std::string("\n  ") + option.name), std::string::npos) << option.name;
        // Must stop the test on failure: the next check builds a std::string from this pointer,
        // which is undefined for null.
        ASSERT_NE(option.help, nullptr) << option.name;
        // Only the first 12 characters are looked for, so a line break further into the
        // explanation does not fail the check. A shorter text is compared whole.
        EXPECT_NE(help.find(std::string(option.help).substr(0, 12)), std::string::npos)
            << option.name;
    }
    EXPECT_TRUE(parseLaunchOptions({"-h"}, kHomeOnly).helpRequested);
}

TEST(LaunchOptions, ParentalGateIsOnUnlessTurnedOff) {
    // Both spellings are given explicitly, so "on" is known to be accepted and not merely the
    // default. Any other tried value, such as "maybe", is refused in the next test.
    EXPECT_TRUE(parseLaunchOptions({"--parental-gate", "on"}, kHomeOnly).options.parentalGate);
    EXPECT_FALSE(parseLaunchOptions({"--parental-gate", "off"}, kHomeOnly).options.parentalGate);
}

TEST(LaunchOptions, RefusesBadCommandLines) {
    // Some rows are near misses of valid input. "1024x768x2" starts with a good size, 99999999999
    // is above the largest 32-bit unsigned value, 4294967295, and --monkey and --child are each
    // fine alone but exclude each other. "--verbose yes" gives a value to a switch that takes
    // none, and the last row lacks its value after a valid option.
    const std::vector<std::vector<std::string>> refused = {{"--fullscreen"},
                                                           {"headless"},
                                                           {"--size"},
                                                           {"--size", "1024"},
                                                           {"--size", "0x768"},
                                                           {"--size", "1024x768x2"},
                                                           {"--size", "-5x10"},
                                                           {"--ads", "maybe"},
                                                           {"--ads"},
                                                           {"--draw", "none"},
                                                           {"--parental-gate", "maybe"},
                                                           {"--parental-gate"},
                                                           {"--seconds", "-1"},
                                                           {"--seconds", "forever"},
                                                           {"--seed", "-3"},
                                                           {"--seed", "1.5"},
                                                           {"--monkey", "99999999999"},
                                                           {"--child"},
                                                           {"--child", "seven"},
                                                           {"--monkey", "1", "--child", "2"},
                                                           {"--data-dir"},
                                                           {"--data-dir", ""},
                                                           {"--script"},
                                                           {"--record"},
                                                           {"--record", ""},
                                                           {"--sound-log"},
                                                           {"--verbose", "yes"},
                                                           {"--headless", "--seconds"}};
    for (const auto& arguments : refused) {
        std::string shown;
        // Quoting each argument keeps an empty one visible in the failure message.
        for (const auto& a : arguments) shown += "'" + a + "' ";
        // Only the presence of a reason is checked, so messages can be reworded without touching
        // this table.
        EXPECT_FALSE(parseLaunchOptions(arguments, kHomeOnly).error.empty()) << shown;
    }
}

}  // namespace
}  // namespace launcher
