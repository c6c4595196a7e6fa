// The desktop Java host of host/java, loaded beside the recording host in the same JVM,
// driven through the library's own bridges: the host log, the sign-in report on game
// time, reachability, the ads modes, the gallery capture, callbacks only on tick, and a
// line for every operation of the bridges.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "BridgeCases.h"
#include "LoggedJvmHostTest.h"
#include "ads/ChartboostBridge.h"
#include "ads/PelkoAdServiceX.h"
#include "ads/PelkoHouseAdsX.h"
#include "ads/networks/AdMobX.h"
#include "ads/networks/HeyZapX.h"
#include "engine/base/Log.h"
#include "engine/platform/JniLookup.h"
#include "host/GameCenter.h"
#include "host/GoogleAnalyticsX.h"
#include "host/PelkoReachabilityX.h"
#include "host/ScreenshotX.h"
#include "promo/CrossPromoX.h"
#include "support/jvm_host.h"

namespace {

// The exported captureFrameToPng below spells this same class in its symbol name, with underscores
// for the dots, so the class name and the symbol have to change together or the native no longer
// binds.
constexpr const char* kActivity = "org.plumcrest.engine.EngineActivity";
// Two texts, two booleans and a text, in the order start() fills its five values: data folder,
// gallery folder, offline, signed in, ads mode. The values carry no type of their own, so the
// signature and the array must agree by position.
constexpr const char* kConfigureSignature =
    "(Ljava/lang/String;Ljava/lang/String;ZZLjava/lang/String;)V";

// Paths the host asked to capture, in call order. It is a global because the native below is a
// free function that Java calls with no fixture at hand; SetUp empties it so that a test sees its
// own captures alone.
std::vector<std::string> capturedPaths;

void appendJsonText(std::string& json, const std::string& text) {
    json += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                json += "\\\"";
                break;
            case '\\':
                json += "\\\\";
                break;
            case '\n':
                json += "\\n";
                break;
            case '\r':
                json += "\\r";
                break;
            case '\t':
                json += "\\t";
                break;
            default:
                // Where char is signed, UTF-8 bytes are negative and would count as below 0x20
                // without the cast; 0xC3 would then be escaped instead of copied.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    json += escaped;
                } else {
                    json += c;
                }
        }
    }
    json += '"';
}

// How the host log writes a call the recording host saw: class, method and the arguments,
// typed by the JNI signature (objects as texts, numbers bare), up to the closing bracket.
std::string hostLogLineOf(const jvmhost::RecordedCall& call) {
    std::string json = "\"class\":";
    appendJsonText(json, call.className);
    json += ",\"method\":";
    appendJsonText(json, call.method);
    json += ",\"args\":[";
    std::size_t argument = 0;
    for (std::size_t i = 1; i < call.signature.size() && call.signature[i] != ')'; ++i) {
        const bool isObject = call.signature[i] == 'L';
        if (isObject) i = call.signature.find(';', i);
        if (argument > 0) json += ',';
        // The conditional makes a temporary optional, which the const reference keeps alive for
        // the rest of the iteration. An argument that was not recorded is treated like a null one
        // and written as null.
        const std::optional<std::string>& value =
            argument < call.arguments.size() ? call.arguments[argument] : std::nullopt;
        if (!value) {
            json += "null";
        } else if (isObject) {
            appendJsonText(json, *value);
        } else {
            json += *value;
        }
        ++argument;
    }
    return json + "]";
}

}  // namespace

// The launcher's capture, as the host calls it; writes a stand-in file.
extern "C" JNIEXPORT jboolean JNICALL
Java_org_plumcrest_engine_EngineActivity_captureFrameToPng(JNIEnv* env, jclass, jstring path) {
    const std::string file = engine::jni::toStdString(env, path);
    capturedPaths.push_back(file);
    // The unnamed stream closes at the end of this statement, so the file is complete on disk
    // before the host is told that the capture succeeded.
    std::ofstream(file) << "png";
    return JNI_TRUE;
}

namespace {

// What one start() asks of the host. The defaults give an online, signed-out player whose ad loads
// are answered with failures. withAds picks which host is loaded; the other fields are passed to
// its configure method.
struct HostSettings {
    bool offline = false;
    bool signedIn = false;
    const char* adsMode = "fail";
    bool withAds = true;
};

// Each test gets a folder of its own for the host's log and gallery. Bridge calls reach the Java
// host only inside desktop->run; time reaches it only through tickBy, and what it did is then read
// back from host.jsonl or from the engine's log lines in logged.
class DesktopHostTest : public LoggedJvmHostTest {
protected:
    void SetUp() override {
        LoggedJvmHostTest::SetUp();
        capturedPaths.clear();
        // The cross promotion object is shared by the whole process, so an answer from an earlier
        // test would still be set here.
        CrossPromoX::sharedCrossPromoX()->isSignInAnswered = false;
        // The process id and this counter together keep the folders of parallel test processes and
        // of successive tests apart. A process id can come round again, so a folder left under the
        // same name is removed first.
        static int testNumber = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("plumcrest-desktop-host-" + std::to_string(getpid()) + "-" +
                  std::to_string(++testNumber));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        LoggedJvmHostTest::TearDown();
    }

    // Configures the host; false (and the test skipped) when host/java was not built.
    bool start(const HostSettings& settings) {
        // The result is null when the desktop host is not available, and no test may use the
        // pointer before this check has passed.
        desktop = host().desktopHost(settings.withAds);
        if (!desktop) return false;
        JNIEnv* env = host().env();
        // A jvalue is a union, so the member written for each position has to fit the signature: l
        // for a text, z for a boolean.
        std::vector<jvalue> arguments(5);
        arguments[0].l = host().javaString((folder / "data").string());
        arguments[1].l = host().javaString((folder / "gallery").string());
        arguments[2].z = settings.offline;
        arguments[3].z = settings.signedIn;
        arguments[4].l = host().javaString(std::string(settings.adsMode));
        desktop->callStaticVoid(kActivity, "configure", kConfigureSignature, arguments);
        // The test thread does not return to Java between calls, so local references would pile up
        // until it detached. The two booleans at positions 2 and 3 are not references and are left
        // alone.
        for (int i : {0, 1, 4}) env->DeleteLocalRef(arguments[i].l);
        return true;
    }

    // Game time runs on across tests in one process, as the host's own clock does.
    void tickBy(double seconds) {
        // The host is handed the running total, not the step: ticks of 0.25 and 0.2 from zero
        // arrive as 0.25 and 0.45. Starting again at zero for each test would make time run
        // backwards for a host that stays loaded.
        static double gameSeconds = 0;
        gameSeconds += seconds;
        std::vector<jvalue> arguments(1);
        arguments[0].d = gameSeconds;
        desktop->callStaticVoid(kActivity, "tick", "(D)V", arguments);
    }

    // Reads the file afresh on every call, so a line counts once the host has really written it
    // out. A file that does not exist yet gives an empty list, because the first getline fails.
    std::vector<std::string> hostLog() const {
        std::ifstream file(folder / "data" / "host.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    // The host log line of each call, from "class" on (the time differs between runs).
    std::vector<std::string> hostLogWithoutTimes() const {
        std::vector<std::string> lines = hostLog();
        // A line without a class entry makes substr throw std::out_of_range, which fails the test
        // rather than passing a malformed line on.
        for (std::string& line : lines) line = line.substr(line.find("\"class\""));
        return lines;
    }

    // Counts whole lines that are equal to the text; a line that merely contains it does not
    // count.
    std::size_t loggedCount(const std::string& line) const {
        return std::count(logged.begin(), logged.end(), line);
    }

    // Null until start() has succeeded.
    jvmhost::IsolatedHost* desktop = nullptr;
    std::filesystem::path folder;
};

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: inside a
// helper it would leave the helper only and the test body would run on with a null host.
#define START_OR_SKIP(settings) \
    if (!start(settings)) GTEST_SKIP() << "the desktop Java host was not built"

TEST_F(DesktopHostTest, EveryCallIsOneJsonLineInOrder) {
    START_OR_SKIP(HostSettings{});
    tickBy(12.5);
    desktop->run([] {
        GoogleAnalyticsX::GA_sendEvent("Engagement", "Button", "Home");
        // One text with everything the log must handle: quotes, a line break and a backslash,
        // which are escaped, and a two-byte letter and a four-byte emoji, which pass through as
        // UTF-8.
        GoogleAnalyticsX::GA_sendScreenMeasurement("Say \"cheese\"\n\\ Küche \xF0\x9F\x8E\x82");
        GameCenter::postScore("best", -7);
    });
    const std::vector<std::string> lines = hostLog();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(std::regex_match(
        lines[0],
        std::regex(R"(\{"t":[0-9]+(\.[0-9]+)?,"class":"AdsHandler","method":"GASendEvent",)"
                   R"("args":\["Engagement","Button","Home"\]\})")))
        << lines[0];
    // The raw literal holds the escapes exactly as they stand in the JSON. The emoji follows in an
    // ordinary literal, because \x sequences are not interpreted inside a raw one.
    EXPECT_EQ(hostLogWithoutTimes()[1],
              R"("class":"AdsHandler","method":"GASendScreenMeasure","args":["Say \"cheese\"\n\\ )"
              "Küche \xF0\x9F\x8E\x82\"]}");
    // The score is a number in the signature and therefore stands without quotes.
    EXPECT_EQ(hostLogWithoutTimes()[2],
              R"("class":"GameCenter","method":"postScore","args":["best",-7]})");
}

// The desktop host must keep up with the bridges: each operation of the game reaches a host
// method that writes its line, with the arguments as they left the library.
TEST_F(DesktopHostTest, EveryBridgeCallWritesItsLine) {
    START_OR_SKIP(HostSettings{});
    for (const bridgecases::BridgeCase& c : bridgecases::bridgeCases()) {
        // The file grows through the loop, so each case compares the count before and after its
        // own call and looks at the last line alone. This catches a call that writes nothing as
        // well as one that writes twice.
        const std::size_t linesBefore = hostLog().size();
        desktop->run(c.call);
        const std::vector<std::string> lines = hostLogWithoutTimes();
        const std::string expected = hostLogLineOf(c.expected);
        const std::string actual = lines.size() > linesBefore ? lines.back() : "(no line)";
        // The expected text stops at the bracket that closes the arguments. What follows must be
        // the end of the object or a comma, as in a line that goes on with a result entry; any
        // other character means the line is not of the expected form.
        const bool matches = actual.rfind(expected, 0) == 0 && actual.size() > expected.size() &&
                             (actual[expected.size()] == '}' || actual[expected.size()] == ',');
        EXPECT_TRUE(lines.size() == linesBefore + 1 && matches)
            << c.operation << "\n expected: " << expected << "\n actual:   " << actual;
    }
}

TEST_F(DesktopHostTest, SignInIsReportedHalfASecondOfGameTimeAfterStart) {
    struct SignInCase {
        bool signedIn;
        const char* expectedLog;
    };
    // Both cases run in one test on the same host, so the second configure must start the half
    // second anew although game time has already moved on by 1.5 seconds.
    for (const SignInCase c :
         {SignInCase{false, "GPS>> status failed"}, SignInCase{true, "GPS>> status connected"}}) {
        logged.clear();
        // SetUp ran only once for both cases, so the first case's answer is cleared by hand.
        CrossPromoX::sharedCrossPromoX()->isSignInAnswered = false;
        HostSettings settings;
        settings.signedIn = c.signedIn;
        START_OR_SKIP(settings);
        // The first two ticks add up to 0.45 seconds, short of the half second; the 0.05 further
        // down reaches it. The full second after that shows that the report is not repeated.
        tickBy(0.25);
        tickBy(0.2);
        EXPECT_FALSE(CrossPromoX::sharedCrossPromoX()->isSignInAnswered) << "reported too early";
        tickBy(0.05);
        EXPECT_TRUE(CrossPromoX::sharedCrossPromoX()->isSignInAnswered);
        EXPECT_EQ(loggedCount(c.expectedLog), 1u) << c.expectedLog;
        tickBy(1.0);
        EXPECT_EQ(loggedCount(c.expectedLog), 1u) << "reported once";
    }
}

TEST_F(DesktopHostTest, SignedInPlayerHasPlaceholdersThatTheLogMasks) {
    HostSettings settings;
    settings.signedIn = true;
    START_OR_SKIP(settings);
    std::string email;
    std::string token;
    desktop->run([&] {
        EXPECT_TRUE(GameCenter::isSignedIn());
        email = GameCenter::getUserEmailAddress();
        token = GameCenter::getUserGPAuthToken();
    });
    // A single space is the answer for a player who is not signed in, so anything else means that
    // a placeholder was given.
    EXPECT_NE(email, " ");
    EXPECT_NE(token, " ");
    const std::vector<std::string> lines = hostLogWithoutTimes();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], R"("class":"GameCenter","method":"getUserEmailAddress","args":[],)"
                        R"("result":"<email>"})");
    EXPECT_EQ(lines[2], R"("class":"GameCenter","method":"getUserGPAuthToken","args":[],)"
                        R"("result":"<token>"})");
    // Searches the complete lines, time included. An empty e-mail or token would be found at
    // position 0 of every line, so these checks also fail if a placeholder is empty.
    for (const std::string& line : hostLog()) {
        EXPECT_EQ(line.find(token), std::string::npos) << "token in the log: " << line;
        EXPECT_EQ(line.find(email), std::string::npos) << "e-mail in the log: " << line;
    }
}

TEST_F(DesktopHostTest, NotSignedInGivesNoAddressOrToken) {
    START_OR_SKIP(HostSettings{});
    desktop->run([] {
        EXPECT_FALSE(GameCenter::isSignedIn());
        // The answer for a missing address or token is one space, not an empty text, and callers
        // have to compare with that.
        EXPECT_EQ(GameCenter::getUserEmailAddress(), " ");
        EXPECT_EQ(GameCenter::getUserGPAuthToken(), " ");
        EXPECT_FALSE(GameCenter::isGameInstalled("com.pelkoapps.other"));
    });
}

TEST_F(DesktopHostTest, NetworkIsPresentUnlessOffline) {
    // The same host is configured twice, so the second setting has to replace the first. The
    // status is 0 without a network and 2 with one.
    for (bool offline : {false, true}) {
        HostSettings settings;
        settings.offline = offline;
        START_OR_SKIP(settings);
        desktop->run([&] {
            EXPECT_EQ(PelkoReachabilityX::ReturnNetworkStatus(), offline ? 0 : 2)
                << "offline " << offline;
        });
    }
}

TEST_F(DesktopHostTest, FailModeAnswersEachLoadOneFrameLater) {
    START_OR_SKIP(HostSettings{});
    // The ad service takes the reports only once it has its lists.
    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_Initialize();
    tickBy(1.0 / 60);
    desktop->run([] {
        // The host answers with the name used here, and the log shows it translated: main_menu is
        // reported as placement game_start, and cb_end_loop as game_end.
        HeyZapX::HZ_InitInterstitial("main_menu", 123456789);
        ChartboostBridge::sharedChartboostBridge()->cacheInterstitial("cb_end_loop");
        AdMobX::AM_initBanner("a1b2c3d4e5f6a7b", 0);
    });
    // The odd spelling of the ad type is what the service writes. Lines are compared whole, so it
    // has to be repeated exactly.
    const std::string heyzapGameStart =
        "Pelko Ad Services | Ad Type: Interstistial | Method: Failed to Load | Network: Heyzap | "
        "Placement: game_start";
    const std::string chartboostGameEnd =
        "Pelko Ad Services | Ad Type: Interstistial | Method: Failed to Load | Network: "
        "Chartboost | Placement: game_end";
    const std::string admobBanner =
        "Pelko Ad Services | Ad Type: Banner | Method: Failed to Load | Network: AdMob";
    // Checked between the requests and the tick: a host that answered from inside the call would
    // already have logged the failure.
    EXPECT_EQ(loggedCount(heyzapGameStart), 0u) << "callbacks wait for the tick";
    tickBy(1.0 / 60);
    EXPECT_EQ(loggedCount(heyzapGameStart), 1u);
    EXPECT_EQ(loggedCount(chartboostGameEnd), 1u);
    EXPECT_EQ(loggedCount(admobBanner), 1u);
    EXPECT_EQ(loggedCount("Pelko Ad Services | Ad Type: Interstistial | Method: Failed to Load | "
                          "Network: Chartboost | Placement: game_start"),
              0u)
        << "the Chartboost location names its placement";
    // The failed banner list left the house banner up.
    PelkoHouseAdsX::sharedPelkoHouseAdsX()->PHA_hideHouseBannerAd();
}

TEST_F(DesktopHostTest, FillModeLoadsBannersAndReportsNoFailure) {
    HostSettings settings;
    settings.adsMode = "fill";
    START_OR_SKIP(settings);
    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_Initialize();
    desktop->run([] {
        // Neither the load nor the show of this interstitial brings a report in fill mode; only
        // the banner does.
        HeyZapX::HZ_InitInterstitial("main_menu", 1);
        AdMobX::AM_initBanner("unit", 0);
        HeyZapX::HZ_ShowInterstitial("main_menu");
    });
    tickBy(1.0 / 60);
    // The list is compared whole and was not cleared after PAS_Initialize, so one unexpected line
    // from anywhere in this test is enough to fail it.
    EXPECT_EQ(logged,
              (std::vector<std::string>{
                  "Pelko Ad Services | Ad Type: Banner | Method: Loaded | Network: AdMob"}));
    // Showing comes back with no callback, but the call still reaches the host and is its last
    // line.
    EXPECT_EQ(hostLogWithoutTimes().back(),
              R"("class":"AdsHandler","method":"showHZInterstitial","args":["main_menu"]})");
}

TEST_F(DesktopHostTest, HostWithoutAdsOffersOnlyTheServices) {
    HostSettings settings;
    settings.adsMode = "off";
    settings.withAds = false;
    START_OR_SKIP(settings);
    desktop->run([] {
        HeyZapX::HZ_InitInterstitial("main_menu", 1);
        ChartboostBridge::sharedChartboostBridge()->cacheMoreApps();
        GoogleAnalyticsX::GA_sendEvent("Engagement", "Button", "Home");
    });
    tickBy(1.0 / 60);
    // The analytics call is logged under AdsHandler, so that class is still there without the ads.
    // The Heyzap and Chartboost calls before it leave no line and do no harm to the call that
    // follows.
    EXPECT_EQ(hostLogWithoutTimes(),
              (std::vector<std::string>{R"("class":"AdsHandler","method":"GASendEvent",)"
                                        R"("args":["Engagement","Button","Home"]})"}));
    // The tick has passed by now, so a load that had been queued in spite of the missing ads would
    // have been reported.
    EXPECT_EQ(loggedCount("Pelko Ad Services | Ad Type: Interstistial | Method: Failed to Load | "
                          "Network: Heyzap | Placement: game_start"),
              0u);
}

TEST_F(DesktopHostTest, ScreenshotIsCapturedIntoTheGalleryAtTheNextTick) {
    START_OR_SKIP(HostSettings{});
    desktop->run([] { ScreenshotX::saveScreenshotToGallery("plumcrest", 1024, 768); });
    EXPECT_TRUE(capturedPaths.empty()) << "the capture waits for the tick";
    tickBy(1.0 / 60);
    // A name with parent folders in it is still captured, which is why two paths are expected
    // below; only where the file lands is restricted.
    desktop->run([] { ScreenshotX::saveScreenshotToGallery("../../escape", 1024, 768); });
    tickBy(1.0 / 60);
    ASSERT_EQ(capturedPaths.size(), 2u);
    const std::string gallery = (folder / "gallery").string();
    // The folder goes into the pattern as plain text, so its dots and backslashes are escaped
    // first; $& stands for the matched character. The name is followed by eight digits, six digits
    // and a number, as in plumcrest-20260102-080000-1.png.
    EXPECT_TRUE(std::regex_match(
        capturedPaths[0], std::regex(std::regex_replace(gallery, std::regex(R"([.\\])"), R"(\$&)") +
                                     R"(/plumcrest-[0-9]{8}-[0-9]{6}-[0-9]+\.png)")))
        << capturedPaths[0];
    // parent_path works on the text and does not resolve parent steps, so a path that still
    // contained them would not equal the gallery either.
    EXPECT_EQ(std::filesystem::path(capturedPaths[1]).parent_path(), folder / "gallery")
        << "a name never leads out of the gallery: " << capturedPaths[1];
    // An output stream creates no folders, so the file can exist only if the host had made the
    // gallery before it asked for the capture.
    EXPECT_TRUE(std::filesystem::exists(capturedPaths[0]));
}

TEST_F(DesktopHostTest, SavedScreenshotsAreTheNamesPhotosNewestFirst) {
    START_OR_SKIP(HostSettings{});
    const std::filesystem::path gallery = folder / "gallery";
    // A folder whose name fits the pattern perfectly, to show that the listing checks for real
    // files and not just for names.
    std::filesystem::create_directories(gallery / "plumcrest-20260102-090000-1.png");
    // The first two share date and time and differ in the last number: 10 has to count as newer
    // than 2, which plain text order would get wrong. The temporary file, the other prefix, the
    // name without a date and the notes must all be dropped.
    for (const char* name : {"plumcrest-20260101-120000-2.png", "plumcrest-20260101-120000-10.png",
                             "plumcrest-20260102-080000-1.png", "plumcrest-20251231-235959-1.png",
                             "plumcrest-20260103-080000-1.png.4242.1.tmp",
                             "other-20260104-080000-1.png", "plumcrest-holiday.png", "notes.txt"})
        std::ofstream(gallery / name) << "png";
    std::vector<std::string> paths;
    desktop->run([&] { paths = Host::current().savedScreenshots("plumcrest"); });
    std::vector<std::string> names;
    for (const std::string& path : paths) {
        EXPECT_EQ(std::filesystem::path(path).parent_path(), gallery) << path;
        names.push_back(std::filesystem::path(path).filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "plumcrest-20260102-080000-1.png", "plumcrest-20260101-120000-10.png",
                         "plumcrest-20260101-120000-2.png", "plumcrest-20251231-235959-1.png"}))
        << "newest first; folders, temporary files and other names are left out";
    // Filled beforehand so that the empty list below proves that the call returned one, not merely
    // that the variable was never touched.
    std::vector<std::string> none = {"not asked"};
    desktop->run([&] { none = Host::current().savedScreenshots("elsewhere"); });
    EXPECT_TRUE(none.empty());
}

}  // namespace
