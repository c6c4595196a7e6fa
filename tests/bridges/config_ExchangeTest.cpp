// The configuration exchange against the local configuration server over real sockets,
// with the real JVM host answering the reachability query: per answer kind and fault, the
// deliveries the delegate receives, the cache file afterwards, the icons written, the
// "error: " lines on standard error, and that no log line holds a secret.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <sys/mount.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ads/NetworkAdObj.h"
#include "bridges/config_Answers.h"
#include "config/FileOperation.h"
#include "config/PelkoHTTPServiceX.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/ImageHeader.h"
#include "engine/platform/MainThreadQueue.h"
#include "promo/CrossPromo.h"
#include "services/ServiceTestSupport.h"
#include "support/LocalHttpServer.h"
#include "support/jvm_host.h"

namespace {

using namespace config_test;
using plumcrest::test::LocalHttpServer;
using plumcrest::test::LogCapture;
using plumcrest::test::readWholeFile;
using plumcrest::test::TemporaryDirectory;

constexpr const char* kServerScript = "tools/config-server/serve.py";
// These three values go into the exchange, and expectNoSecrets searches for them in the log and on
// standard error. Each must therefore stay distinctive: a short or common text would also match
// harmless lines.
constexpr const char* kKey = "1b4e28ba-2fa1-4d2e-883f-0016d3cca427";
constexpr const char* kEmail = "young.chef@example.org";
constexpr const char* kToken = "ya29.secret-token-4711";
// The JVM host returns one of these as the result of "NetworkIsPresent". With kOffline the table
// below expects the cache or the default answer, and no request for an answer.
constexpr int kOnline = 2;
constexpr int kOffline = 1;
// The "never" fault holds the answer back; a short read time-out ends it in a second.
constexpr double kReadTimeoutSeconds = 1;
// TearDown puts this value back, because the HTTP client is shared by the whole process and the
// one second above would otherwise reach later tests.
constexpr double kDefaultReadTimeoutSeconds = 60;
// Counted from the start of the file: 8 signature bytes, 4 for the chunk length, 4 for the chunk
// type, 4 each for width and height and 1 for the bit depth fill offsets 0 to 24, so the colour
// type is the byte at 25.
constexpr int kPngColourTypeOffset = 25;  // in the IHDR chunk
// Colour type 2 is plain RGB; the types with an alpha channel, 4 and 6, differ from it and so end
// up in iconsWithAlpha.
constexpr int kPngColourTypeRgb = 2;

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not replaced again. The pattern must not be empty: an empty one matches at every position,
// and with a non-empty replacement the text would grow without end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Every delivery as one line of text, taken when it arrives (the dictionary is shared
// and may change later).
class RecordingDelegate : public PelkoServiceDelegate {
public:
    // In order of arrival, which the tests compare too: placements come before promotions in each
    // expected list that has both.
    std::vector<std::string> deliveries;
    std::vector<std::string> localImagePaths;  // of every promoted game delivered

    // Writes a dictionary as "ads:tag=name/type/priority,...;tag=...". Tags appear in the order
    // allKeys gives them, and the expected texts list them alphabetically; the entries of a tag
    // keep their list order, so a priority 2 may stand before a priority 1.
    void onAdMediationResponse(engine::Dictionary* placements) override {
        // Null and empty are different results: null becomes "ads:null", the failure delivery,
        // while a dictionary without tags becomes "ads:", as for an answer whose placement array
        // is empty.
        if (!placements) {
            deliveries.push_back("ads:null");
            return;
        }
        std::string text = "ads:";
        for (const std::string& tag : placements->allKeys()) {
            // "ads:" is 4 characters long, so a longer text already holds a tag and needs a
            // separator before the next one.
            if (text.size() > 4) text += ";";
            text += tag + "=";
            auto* entries = placements->objectForKey<engine::Array>(tag);
            for (std::size_t i = 0; i < entries->count(); ++i) {
                auto* entry = entries->at<NetworkAdObj>(i);
                if (i > 0) text += ",";
                text += std::string(entry->getAdName()) + "/" + entry->getAdType() + "/" +
                        std::to_string(entry->getAdPriority());
            }
        }
        deliveries.push_back(text);
    }
    // Writes "promo:", then the mode, then the games in list order. Unlike the placements, a
    // failure arrives here as an empty list and reads "promo:plain:", so the list itself must not
    // be null.
    void onCrossPromoResponse(engine::Array* items, bool superCrossPromo) override {
        std::string text = std::string("promo:") + (superCrossPromo ? "super" : "plain") + ":";
        for (std::size_t i = 0; i < items->count(); ++i) {
            auto* game = items->at<CrossPromo>(i);
            if (i > 0) text += ",";
            text += game->getName()->text() + "/" + std::to_string(game->getPriority());
            // Kept apart from the delivery text because the path contains the temporary folder,
            // which differs from run to run and could not stand in a constant expected text.
            localImagePaths.push_back(game->getLocalImagePath()->text());
        }
        deliveries.push_back(text);
    }
};

// Standard error redirected into a file while alive.
class StandardErrorCapture {
public:
    // Works on the descriptor, not on the stream, so code that writes straight to descriptor 2 is
    // caught as well. The flush comes first: text still buffered from before would otherwise land
    // in the capture file.
    explicit StandardErrorCapture(const std::string& path) : path_(path) {
        std::fflush(stderr);
        // The duplicate keeps the original target open while descriptor 2 points at the file;
        // restore() needs it to switch back.
        saved_ = ::dup(STDERR_FILENO);
        // O_TRUNC matters when one folder serves several captures, as in the cache-reading test,
        // where each row opens the same "stderr.txt" and must not see the lines of the row before.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    // Covers a scope left without finish(). After finish() it does nothing, since restore() acts
    // only once.
    ~StandardErrorCapture() { restore(); }
    // Restores standard error and returns the lines written to it.
    std::vector<std::string> finish() {
        // Restoring comes before reading, because it flushes the stream into the file; read
        // earlier, the last buffered lines could be missing.
        restore();
        std::vector<std::string> lines;
        std::istringstream in(readWholeFile(path_));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    void restore() {
        // A negative value means there is nothing to put back, either because standard error was
        // restored before or because duplicating it failed.
        if (saved_ < 0) return;
        // The flush must happen while descriptor 2 still points at the file, or captured text
        // would come out on the real standard error.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        // Marks the work as done, so the destructor does not close a descriptor number that may by
        // then belong to something else.
        saved_ = -1;
    }
    std::string path_;
    int saved_ = -1;
};

// What "data/ads.data" holds before the exchange: nothing written by run(), the cached answer, or
// a text that does not parse.
enum class CacheSeed { kNone, kCached, kNotJson };
// What the same file must hold afterwards. kUnchanged refers to the seed, so its expected text
// depends on the CacheSeed of the row.
enum class CacheAfter { kAbsent, kUnchanged, kLiveAnswer };

// One exchange; a row names only what differs from the usual one: the live answer served
// without a fault, online, over a cache from an earlier run, with the default answer shipped.
struct ExchangeCase {
    // Shown by SCOPED_TRACE with each failure, which is how a failing row of the table is found.
    const char* name;
    const char* fault = "none";  // serve.py --fault
    const char* answer = kLiveAnswer;
    int networkStatus = kOnline;
    CacheSeed cache = CacheSeed::kCached;
    bool defaultAnswerShipped = true;
    std::vector<std::string> deliveries;
    // Has no initializer of its own, so each row should name it: a row that left it out would get
    // the first enumerator and expect kAbsent.
    CacheAfter cacheAfter;
    std::vector<std::string> errorLines = {};  // each a prefix of one "error: " line, in order
    std::vector<std::string> icons = {};       // PNG files in the writable directory
    // Concerns the request for the answer only. Icons may still be fetched in a row that sets this
    // to false.
    bool requestSent = true;
};

// What a single test adds to an exchange: server options, and work once the server runs
// (a resource limit set earlier would bind the server too).
struct ExchangeExtras {
    // Appended behind the options that run() sets itself.
    std::vector<std::string> serverArguments = {};
    // Called on the test's thread after the files are seeded and both captures have begun, just
    // before the service is created. An empty function is skipped.
    std::function<void()> beforeExchange = {};
};

// Everything a test inspects after run() has returned. The members are copies, because the
// service, the delegate and the server are gone by then; only the folder behind dir() still
// exists.
struct ExchangeOutcome {
    std::vector<std::string> deliveries;
    std::vector<std::string> localImagePaths;
    std::optional<std::string> cacheText;  // nullopt: no cache file
    // The subset of standardError that starts with "error: "; the full list is kept for failure
    // messages.
    std::vector<std::string> errorLines;
    std::vector<std::string> icons;
    // File names whose colour type is not plain RGB, and also files too short to have that byte.
    std::vector<std::string> iconsWithAlpha;
    std::vector<std::string> logLines;
    std::vector<std::string> standardError;
    std::string recordedRequests;  // serve.py's record, one JSON object a line
    std::string serverBaseUrl;
};

// The HTTP client and the file system are shared objects of the process, so the fixture saves or
// resets what it changes in them. run() performs one complete exchange and gathers its traces; the
// tests differ in what they plant in the folder before it and what they check after it.
class ConfigExchangeTest : public jvmhost::JvmHostTest {
protected:
    void SetUp() override {
        JvmHostTest::SetUp();
        // The base class is set up first and torn down last, so the JVM host is there for as long
        // as the fixture's own settings apply.
        engine::HttpClient::shared().setTimeoutForRead(kReadTimeoutSeconds);
        savedRoot_ = engine::FileSystem::shared().resourceRoot();
        savedWritable_ = engine::FileSystem::shared().writablePath();
    }
    void TearDown() override {
        engine::HttpClient::shared().setTimeoutForRead(kDefaultReadTimeoutSeconds);
        engine::FileSystem::shared().setResourceRoot(savedRoot_);
        engine::FileSystem::shared().setWritablePath(savedWritable_);
        engine::FileSystem::shared().setPopupNotify(true);
        JvmHostTest::TearDown();
    }

    // Runs one exchange until every transfer and completion (icons too) is done. A null
    // answer: the server's built-in one.
    ExchangeOutcome run(const char* fault, const char* answer, int networkStatus, CacheSeed cache,
                        bool defaultAnswerShipped, const std::string& token,
                        const ExchangeExtras& extras = {}) {
        ExchangeOutcome outcome;
        std::string recordPath = dir().file("requests.jsonl");
        std::vector<std::string> arguments = {"--fault", fault, "--record", recordPath,
                                              "--exit-on-stdin-eof"};
        arguments.insert(arguments.end(), extras.serverArguments.begin(),
                         extras.serverArguments.end());
        // The answer is written with "{{SERVER}}" still in it, because the server has no address
        // before it starts; the server fills the place in when it serves the text. The cached and
        // default texts are read straight from disk, so forServer fills them in here.
        if (answer) {
            arguments.push_back("--answer");
            arguments.push_back(dir().write("answer.json", answer));
        }
        // Has to run before the seeds are written, since their icon addresses contain its base
        // URL, and lives to the end of run(), so icon requests that follow the answer still reach
        // it.
        LocalHttpServer server(kServerScript, arguments);
        EXPECT_TRUE(server.isRunning());
        outcome.serverBaseUrl = server.baseUrl();
        auto forServer = [&](const char* text) {
            return replaceAll(text, "{{SERVER}}", server.baseUrl());
        };

        std::string resources = dir().file("resources");
        // Created in either case, so that a run without a default answer has a resource folder
        // that merely lacks "SampleJson.txt".
        std::filesystem::create_directories(resources);
        if (defaultAnswerShipped) {
            dir().write("resources/SampleJson.txt", forServer(kDefaultAnswer));
        }
        engine::FileSystem::shared().setResourceRoot(resources);
        engine::FileSystem::shared().setWritablePath(writable());
        // With kNone nothing is written and nothing is removed: a file a test planted beforehand
        // stays, which the test with the oversized cache relies on.
        if (cache == CacheSeed::kCached) dir().write("data/ads.data", forServer(kCachedAnswer));
        if (cache == CacheSeed::kNotJson) dir().write("data/ads.data", "{ not json");
        host().setIntResult("NetworkIsPresent", networkStatus);

        // Declared outside the block below because the service is handed its bare address; the
        // service is released inside the block, so the delegate outlives it.
        RecordingDelegate delegate;
        {
            // The captures cover only the exchange, so lines from starting the server or writing
            // the seeds cannot disturb the counts the tests make.
            LogCapture log;
            StandardErrorCapture standardError(dir().file("stderr.txt"));
            // Runs once the seeds are on disk, so a folder made read-only here still contains its
            // cache.
            if (extras.beforeExchange) extras.beforeExchange();
            engine::RefPtr<PelkoHTTPServiceX> service = PelkoHTTPServiceX::create();
            service->setDelagate(&delegate);
            service->setProdBaseUrl(server.baseUrl());
            service->makeGameImplementationCall(kKey, kEmail, token);
            // One wait is not enough: the completions run in drain(), and the answer's completion
            // starts the icon transfers. So the first round delivers the answer, the next waits
            // for the icons and runs their completions, and the loop ends when a drain has found
            // nothing to run.
            do {
                engine::HttpClient::shared().waitUntilIdle();
            } while (engine::MainThreadQueue::shared().drain() > 0);
            // Released before the captures end, so that anything written while the service goes
            // away is still recorded and searched for the three values.
            service.reset();
            engine::AutoreleasePool::current().drain();
            outcome.standardError = standardError.finish();
            outcome.logLines = log.lines();
        }
        outcome.deliveries = delegate.deliveries;
        outcome.localImagePaths = delegate.localImagePaths;
        for (const std::string& line : outcome.standardError) {
            // rfind with position 0 can only match at the start, which makes it a prefix test; a
            // line with "error: " further in is not counted.
            if (line.rfind("error: ", 0) == 0) outcome.errorLines.push_back(line);
        }
        if (std::filesystem::exists(dir().file("data/ads.data"))) {
            outcome.cacheText = readWholeFile(dir().file("data/ads.data"));
        }
        // Looks at the top level of the folder only, and the extension check passes over the cache
        // and "icons.list".
        for (const auto& entry : std::filesystem::directory_iterator(writable())) {
            if (entry.path().extension() != ".png") continue;
            outcome.icons.push_back(entry.path().filename().string());
            std::string png = readWholeFile(entry.path().string());
            // The size test keeps the index in range. A text of 17 bytes stored under a PNG name,
            // for example, has no byte 25 and is listed here rather than read past its end.
            if (png.size() <= kPngColourTypeOffset ||
                png[kPngColourTypeOffset] != kPngColourTypeRgb)
                outcome.iconsWithAlpha.push_back(entry.path().filename().string());
        }
        // The directory iterator gives no particular order, so the names are sorted to compare
        // equal to the alphabetical expected lists.
        std::sort(outcome.icons.begin(), outcome.icons.end());
        outcome.recordedRequests = readWholeFile(recordPath);
        return outcome;
    }

    // The same folder that tests address as "data/..." through dir().write, so files planted that
    // way are the ones the exchange finds.
    std::string writable() const { return dir().file("data"); }
    const TemporaryDirectory& dir() const { return *directory_; }

    // Checks each captured line against each value and goes on after a hit, so one run shows all
    // offending lines.
    static void expectNoSecrets(const ExchangeOutcome& outcome) {
        for (const auto* lines : {&outcome.logLines, &outcome.standardError}) {
            for (const std::string& line : *lines) {
                for (const char* secret : {kKey, kEmail, kToken}) {
                    EXPECT_EQ(line.find(secret), std::string::npos)
                        << "a log line shows a secret: " << line;
                }
            }
        }
    }

    // Optional only so that table tests can replace it: emplace() destroys the old folder object
    // and makes a new one, and a row then starts without the files of the row before.
    std::optional<TemporaryDirectory> directory_{std::in_place};
    std::string savedRoot_;
    std::string savedWritable_;
};

// What is written to the cache by a good answer: the served body, byte for byte.
std::string servedLiveAnswer(const ExchangeOutcome& outcome) {
    return replaceAll(kLiveAnswer, "{{SERVER}}", outcome.serverBaseUrl);
}

// Each row is an exchange of its own in a fresh folder. Beyond the deliveries it checks the cache
// text, leftover temporary files, error lines, icons, whether the answer was requested and that
// none of the three values was written out.
TEST_F(ConfigExchangeTest, AnswerKindsAndFaults) {
    const std::vector<std::string> liveIcons(std::begin(kLiveIcons), std::end(kLiveIcons));
    const std::vector<std::string> cachedIcons = {"Cached Game.png"};
    // Expected both when the placements are taken out of the answer and when the whole body is an
    // empty object.
    const std::string placementsNotArray =
        "error: Ad Placement Priorities is not a valid JSON Array";
    // Super or plain tells how far the live answer was read. Where it was refused as a whole,
    // "Cached Game" arrives as plain, since the cached text has no mode; where only its promotions
    // were missing, the mode was already set and the same game arrives as super. The bad-network
    // row shows the placements merging: the live at_launch stays, the cached at_mid takes the
    // place of the live one and at_end is added.
    const ExchangeCase cases[] = {
        {.name = "good answer replaces the cache",
         .deliveries = {kLivePlacements, kLivePromotions},
         .cacheAfter = CacheAfter::kLiveAnswer,
         .icons = liveIcons},
        {.name = "good answer creates the cache",
         .cache = CacheSeed::kNone,
         .deliveries = {kLivePlacements, kLivePromotions},
         .cacheAfter = CacheAfter::kLiveAnswer,
         .icons = liveIcons},
        {.name = "slow answer",
         .fault = "slow",
         .deliveries = {kLivePlacements, kLivePromotions},
         .cacheAfter = CacheAfter::kLiveAnswer,
         .icons = liveIcons},
        {.name = "HTTP 500 with an empty object: both parts from the cache",
         .fault = "status500",
         .deliveries = {kCachedPlacements, kCachedPromotions},
         .cacheAfter = CacheAfter::kUnchanged,
         .errorLines = {placementsNotArray},
         .icons = cachedIcons},
        {.name = "body not JSON: whole cache",
         .fault = "not-json",
         .deliveries = {kCachedPlacements, kCachedPromotions},
         .cacheAfter = CacheAfter::kUnchanged,
         .errorLines = {"error: on line 1: "},
         .icons = cachedIcons},
        // Found by fuzzing: an empty body once reached memchr with no buffer at all.
        {.name = "empty body: whole cache",
         .answer = "",
         .deliveries = {kCachedPlacements, kCachedPromotions},
         .cacheAfter = CacheAfter::kUnchanged,
         .errorLines = {"error: on line 1: "},
         .icons = cachedIcons},
        {.name = "root not an object: whole cache",
         .fault = "root-array",
         .deliveries = {kCachedPlacements, kCachedPromotions},
         .cacheAfter = CacheAfter::kUnchanged,
         .errorLines = {"error: root is not a valid JSON object"},
         .icons = cachedIcons},
        {.name = "no placements: that part from the cache",
         .fault = "no-placements",
         .deliveries = {kCachedPlacements, kLivePromotions},
         .cacheAfter = CacheAfter::kUnchanged,
         .errorLines = {placementsNotArray},
         .icons = liveIcons},
        {.name = "second network entry a number: earlier tags stay, placements from the cache",
         .fault = "bad-network",
         .deliveries = {"ads:at_end=ADCOLONY/Interstitial/1;at_launch=CHARTBOOST/Interstitial/1,"
                        "ADMOB/Banner/1;at_mid=VUNGLE/Video/1",
                        kLivePromotions},
         .cacheAfter = CacheAfter::kUnchanged,
         .errorLines = {"error: commit data 2 is not an object"},
         .icons = liveIcons},
        {.name = "no cross promotion: that part from the cache",
         .fault = "no-crosspromo",
         .deliveries = {kLivePlacements, "promo:super:Cached Game/1"},
         .cacheAfter = CacheAfter::kUnchanged,
         .icons = cachedIcons},
        {.name = "empty promotion details: that part from the cache",
         .fault = "empty-details",
         .deliveries = {kLivePlacements, "promo:super:Cached Game/1"},
         .cacheAfter = CacheAfter::kUnchanged,
         .icons = cachedIcons},
        {.name = "answer never comes: whole cache",
         .fault = "never",
         .deliveries = {kCachedPlacements, kCachedPromotions},
         .cacheAfter = CacheAfter::kUnchanged,
         .icons = cachedIcons},
        {.name = "connection closed mid-body: whole cache, nothing cached",
         .fault = "cut",
         .deliveries = {kCachedPlacements, kCachedPromotions},
         .cacheAfter = CacheAfter::kUnchanged,
         .icons = cachedIcons},
        {.name = "body over the cap: whole cache",
         .fault = "huge",
         .deliveries = {kCachedPlacements, kCachedPromotions},
         .cacheAfter = CacheAfter::kUnchanged,
         .icons = cachedIcons},
        {.name = "icons 404: nothing written",
         .fault = "icons-404",
         .deliveries = {kLivePlacements, kLivePromotions},
         .cacheAfter = CacheAfter::kLiveAnswer},
        {.name = "an icon declaring 16000x16000 pixels: refused, the others written",
         .fault = "icon-bomb",
         .deliveries = {kLivePlacements, kLivePromotions},
         .cacheAfter = CacheAfter::kLiveAnswer,
         .icons = {"Bloop Sea.png", "Pipkin Pets.png"}},
        {.name = "a redirect to another host: not followed, whole cache",
         .fault = "redirect-host",
         .deliveries = {kCachedPlacements, kCachedPromotions},
         .cacheAfter = CacheAfter::kUnchanged,
         .icons = cachedIcons},
        {.name = "icons 404 with a picture body: nothing written",
         .fault = "icons-404-png",
         .deliveries = {kLivePlacements, kLivePromotions},
         .cacheAfter = CacheAfter::kLiveAnswer},
        {.name = "icons 500 with a picture body: nothing written",
         .fault = "icons-500-png",
         .deliveries = {kLivePlacements, kLivePromotions},
         .cacheAfter = CacheAfter::kLiveAnswer},
        {.name = "gzip answer: decoded, and cached decoded",
         .fault = "gzip",
         .deliveries = {kLivePlacements, kLivePromotions},
         .cacheAfter = CacheAfter::kLiveAnswer,
         .icons = liveIcons},
        {.name = "gzip bomb: refused at the cap, whole cache",
         .fault = "gzip-bomb",
         .deliveries = {kCachedPlacements, kCachedPromotions},
         .cacheAfter = CacheAfter::kUnchanged,
         .icons = cachedIcons},
        {.name = "icons not pictures: nothing written",
         .fault = "icons-not-png",
         .deliveries = {kLivePlacements, kLivePromotions},
         .cacheAfter = CacheAfter::kLiveAnswer},
        {.name = "offline: the cache, no request",
         .networkStatus = kOffline,
         .deliveries = {kCachedPlacements, kCachedPromotions},
         .cacheAfter = CacheAfter::kUnchanged,
         .icons = cachedIcons,
         .requestSent = false},
        {.name = "first run offline: the default answer, no cache created",
         .networkStatus = kOffline,
         .cache = CacheSeed::kNone,
         .deliveries = {kDefaultPlacements, kDefaultPromotions},
         .cacheAfter = CacheAfter::kAbsent,
         .icons = {"Default Game.png"},
         .requestSent = false},
        {.name = "first run offline without a default: failure deliveries",
         .networkStatus = kOffline,
         .cache = CacheSeed::kNone,
         .defaultAnswerShipped = false,
         .deliveries = {"ads:null", "promo:plain:"},
         .cacheAfter = CacheAfter::kAbsent,
         .requestSent = false},
        {.name = "offline with a cache that is not JSON: failure deliveries",
         .networkStatus = kOffline,
         .cache = CacheSeed::kNotJson,
         .deliveries = {"ads:null", "promo:plain:"},
         .cacheAfter = CacheAfter::kUnchanged,
         .errorLines = {"error: on line 1: "},
         .requestSent = false},
        {.name = "string crossPromoMode and no placements: flag unchanged, no cache read",
         .answer = kStringModeAnswer,
         .deliveries = {"ads:", "promo:plain:Only Game/1"},
         .cacheAfter = CacheAfter::kLiveAnswer,
         .icons = {"Only Game.png"}},
    };
    for (const ExchangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        directory_.emplace();
        ExchangeOutcome outcome =
            run(c.fault, c.answer, c.networkStatus, c.cache, c.defaultAnswerShipped, kToken);
        EXPECT_EQ(outcome.deliveries, c.deliveries);
        switch (c.cacheAfter) {
            case CacheAfter::kAbsent:
                EXPECT_FALSE(outcome.cacheText.has_value());
                break;
            // A seed that is not JSON must survive too: failing to read a cache is no reason to
            // remove or rewrite it.
            case CacheAfter::kUnchanged:
                // An assertion and not an expectation, because the next statement dereferences the
                // optional. It leaves the test function, so the remaining rows do not run after
                // such a failure.
                ASSERT_TRUE(outcome.cacheText.has_value());
                EXPECT_EQ(*outcome.cacheText,
                          c.cache == CacheSeed::kNotJson
                              ? std::string("{ not json")
                              : replaceAll(kCachedAnswer, "{{SERVER}}", outcome.serverBaseUrl));
                break;
            case CacheAfter::kLiveAnswer:
                ASSERT_TRUE(outcome.cacheText.has_value());
                // For the gzip row this proves that the decoded text was stored, since the
                // expected value is the plain answer.
                EXPECT_EQ(*outcome.cacheText,
                          c.answer == kLiveAnswer
                              ? servedLiveAnswer(outcome)
                              : replaceAll(c.answer, "{{SERVER}}", outcome.serverBaseUrl));
                break;
        }
        // Files are written under a name ending in ".tmp" first; none of those may remain, whether
        // the row succeeded or fell back.
        for (const auto& entry : std::filesystem::directory_iterator(dir().file("data")))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        // Equal sizes are required before the loop below indexes both lists with one counter.
        ASSERT_EQ(outcome.errorLines.size(), c.errorLines.size())
            << "standard error:\n"
            << ::testing::PrintToString(outcome.standardError);
        for (std::size_t i = 0; i < c.errorLines.size(); ++i) {
            EXPECT_EQ(outcome.errorLines[i].rfind(c.errorLines[i], 0), 0u) << outcome.errorLines[i];
        }
        EXPECT_EQ(outcome.icons, c.icons);
        EXPECT_TRUE(outcome.iconsWithAlpha.empty())
            << ::testing::PrintToString(outcome.iconsWithAlpha);
        // Compares two truth values, so a missing request fails as well as an unwanted one. It
        // looks for the path instead of an empty record, because an offline row with a cache still
        // fetches the cached icon and that request is recorded.
        EXPECT_EQ(outcome.recordedRequests.find("/rest/game/impl") != std::string::npos,
                  c.requestSent);
        expectNoSecrets(outcome);
    }
}

// Covers the two request forms: with a token the path is bare and the key travels in a header,
// without one the key becomes the last part of the path and neither custom header is sent.
TEST_F(ConfigExchangeTest, RequestFormFollowsTheToken) {
    struct RequestCase {
        const char* name;
        std::string token;
        std::string path;
        std::vector<std::string> extraHeaders;  // after curl's own, in order
    };
    // curl sends a header with a blank value in its empty form; the server sees
    // "Authorization:" either way.
    const RequestCase cases[] = {
        {"signed in",
         kToken,
         "/rest/game/impl",
         {std::string("Authorization:") + kToken, std::string("GIK:") + kKey}},
        {"token of one space counts as signed in",
         " ",
         "/rest/game/impl",
         {"Authorization:", std::string("GIK:") + kKey}},
        {"no token: the key in the path", "", std::string("/rest/game/impl/") + kKey, {}},
        {"a token holding CR LF: no Authorization line, nothing injected",
         std::string(kToken) + "\r\nX-Injected: yes",
         "/rest/game/impl",
         {std::string("GIK:") + kKey}},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        directory_.emplace();
        ExchangeOutcome outcome =
            run("none", kLiveAnswer, kOnline, CacheSeed::kNone, true, c.token);
        std::istringstream records(outcome.recordedRequests);
        std::string first;
        // The first record belongs to the answer request, because the icon addresses are known
        // only once the answer has arrived.
        std::getline(records, first);
        // The closing quote belongs to the searched text: without it the bare path would also
        // match the form that has the key behind it.
        EXPECT_NE(first.find("\"path\": \"" + c.path + "\""), std::string::npos) << first;
        std::string expectedHeaders;
        for (const std::string& header : c.extraHeaders) expectedHeaders += ", \"" + header + "\"";
        // The bracket at the end closes the header list, so nothing may follow the expected
        // headers. This is what shows that the token holding CR LF added neither an "X-Injected"
        // line nor an Authorization line.
        EXPECT_NE(first.find("\"Accept: */*\", \"Accept-Encoding: gzip\"" + expectedHeaders + "]"),
                  std::string::npos)
            << first;
        // Every request, the icons' too, names the game and its version.
        std::size_t named = 0;
        std::size_t requests = 0;
        // A second stream over the same record, since the first one has already consumed a line
        // and the count must include it.
        std::istringstream all(outcome.recordedRequests);
        for (std::string line; std::getline(all, line); ++requests)
            named += line.find("\"User-Agent: Plumcrest/1.0\"") != std::string::npos;
        EXPECT_EQ(named, requests) << outcome.recordedRequests;
        EXPECT_EQ(outcome.deliveries, (std::vector<std::string>{kLivePlacements, kLivePromotions}));
        expectNoSecrets(outcome);
    }
}

TEST_F(ConfigExchangeTest, UnsafeGameNamesAreNotDownloaded) {
    ExchangeOutcome outcome =
        run("none", kUnsafeNamesAnswer, kOnline, CacheSeed::kNone, true, kToken);
    EXPECT_EQ(outcome.icons, (std::vector<std::string>{"Safe Game.png"}));
    // From the "data" folder, "../Escaped" plus ".png" would lead one level up, which is the
    // folder looked at here.
    EXPECT_FALSE(std::filesystem::exists(dir().file("Escaped.png")));
    std::size_t refusals = 0;
    for (const std::string& line : outcome.logLines) {
        refusals += line.find("SDK::icon not downloaded") != std::string::npos;
    }
    // One refusal each for "../Escaped", "sub/Dir", the empty name and the name with a tab; the
    // fifth name is accepted.
    EXPECT_EQ(refusals, 4u);
    // The name is checked before the transfer starts, so the server does not even see a request
    // for the first icon.
    EXPECT_EQ(outcome.recordedRequests.find("/icons/a.png"), std::string::npos);
    ASSERT_EQ(outcome.deliveries.size(), 2u);
    // Refusing a name concerns files only: all five games are still delivered, and the one without
    // a name shows as "/3".
    EXPECT_EQ(outcome.deliveries[1],
              "promo:plain:../Escaped/1,sub/Dir/2,/3,Tab\tName/4,Safe Game/5");
    // A refused name has no picture to look for; the safe one has its icon's path.
    EXPECT_EQ(outcome.localImagePaths,
              (std::vector<std::string>{"", "", "", "", writable() + "/Safe Game.png"}));
}

TEST_F(ConfigExchangeTest, TheServersBuiltInAnswerPlays) {
    // What a player gets from "serve.py" without options: placements, the super mode and
    // three games whose icons the server itself serves.
    ExchangeOutcome outcome = run("none", nullptr, kOnline, CacheSeed::kNone, true, kToken);
    ASSERT_EQ(outcome.deliveries.size(), 2u);
    // Only the first tag is fixed here, so the built-in placements may change without breaking the
    // test, while the games below are compared in full.
    EXPECT_EQ(outcome.deliveries[0].rfind("ads:at_end=", 0), 0u) << outcome.deliveries[0];
    EXPECT_EQ(outcome.deliveries[1], "promo:super:Pipkin Pets/1,Mossy Farm/2,Bloop Sea/3");
    EXPECT_EQ(outcome.icons,
              (std::vector<std::string>{"Bloop Sea.png", "Mossy Farm.png", "Pipkin Pets.png"}));
    EXPECT_TRUE(outcome.iconsWithAlpha.empty());
    EXPECT_TRUE(outcome.cacheText.has_value());
}

TEST_F(ConfigExchangeTest, FailedCacheWriteKeepsTheLastGoodAnswer) {
    // The data folder mounted read-only over itself once the cache is seeded: the temporary
    // file cannot be created, even by root.
    if (::geteuid() != 0) GTEST_SKIP() << "a read-only bind mount needs root";
    const std::string data = dir().file("data");
    // Set inside the callback and looked at after run(), because a failed mount should skip
    // neither the end of the exchange nor the unmount.
    bool readOnly = false;
    ExchangeOutcome outcome =
        run("none", kLiveAnswer, kOnline, CacheSeed::kCached, true, kToken, {.beforeExchange = [&] {
                // Two steps are needed: the bind mount turns the folder into a mount point of its
                // own, and only then can a remount make just that mount read-only, leaving the
                // file system around it writable.
                readOnly = ::mount(data.c_str(), data.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                           ::mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                                   nullptr) == 0;
            }});
    ::umount2(data.c_str(), MNT_DETACH);
    // Checked after the unmount, so leaving the test here does not leave the folder mounted.
    ASSERT_TRUE(readOnly) << "the data folder could not be mounted read-only";
    // The live answer is delivered although it could not be stored; saving it is not a condition
    // for using it.
    EXPECT_EQ(outcome.deliveries, (std::vector<std::string>{kLivePlacements, kLivePromotions}));
    ASSERT_TRUE(outcome.cacheText.has_value());
    EXPECT_EQ(*outcome.cacheText, replaceAll(kCachedAnswer, "{{SERVER}}", outcome.serverBaseUrl));
    std::size_t reports = 0;
    for (const std::string& line : outcome.logLines) {
        reports += line.rfind("can not create file ", 0) == 0;
    }
    EXPECT_EQ(reports, 1u);
}

// Calls the cache reader directly, without server or network query, and so shows the choice of
// parts apart from the exchange.
TEST_F(ConfigExchangeTest, CacheReadsDeliverOnlyTheSelectedParts) {
    // Icons without an address fail at once, so no server is needed here.
    const std::string placementsOnly = R"({"adPlacementPriorities": [
        {"adPlacementTag": "at_end", "adPriorities": [
          {"adNetworkName": "ADMOB", "adTypeTag": "Banner", "priority": 3}]}]})";
    const std::string promotionsOnly = R"({"crossPromoMode": true, "crossPromo": {
        "crossPromoDetails": [{"priority": 4, "gameImpl": {"gameImplementationName": "Solo"}}]}})";
    const std::string placementsNotArray =
        "error: Ad Placement Priorities is not a valid JSON Array";
    struct PartCase {
        const char* name;
        // Points at one of the two texts above, which outlive the table.
        const std::string* text;
        // As the rows use it, 0 asks for both parts, 1 for the placements and 2 for the
        // promotions.
        int part;
        std::vector<std::string> deliveries;
        std::vector<std::string> errorLines;
    };
    // The two parts are not treated alike. With 0 and no placements, reading ends after the null
    // dictionary, although the text does hold a promotion; with 0 and no promotions, the
    // placements arrive and an empty list follows.
    const PartCase cases[] = {
        {"both parts, no placements: only the null dictionary",
         &promotionsOnly,
         0,
         {"ads:null"},
         {placementsNotArray}},
        {"placements, none there", &promotionsOnly, 1, {"ads:null"}, {placementsNotArray}},
        {"promotions, placements missing do not matter",
         &promotionsOnly,
         2,
         {"promo:super:Solo/4"},
         {}},
        {"both parts, no promotions: an empty list",
         &placementsOnly,
         0,
         {"ads:at_end=ADMOB/Banner/3", "promo:plain:"},
         {}},
        {"placements only: never a promotion list",
         &placementsOnly,
         1,
         {"ads:at_end=ADMOB/Banner/3"},
         {}},
        {"promotions, none there: an empty list", &placementsOnly, 2, {"promo:plain:"}, {}},
    };
    // Needed because run(), which normally sets this, is not used here; TearDown restores the
    // earlier path.
    engine::FileSystem::shared().setWritablePath(writable());
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDelegate delegate;
        std::vector<std::string> standardErrorLines;
        {
            LogCapture log;
            StandardErrorCapture standardError(dir().file("stderr.txt"));
            engine::RefPtr<PelkoHTTPServiceX> service = PelkoHTTPServiceX::create();
            service->setDelagate(&delegate);
            service->parseResponseFromFile(engine::String::create(*c.text), c.part);
            do {
                engine::HttpClient::shared().waitUntilIdle();
            } while (engine::MainThreadQueue::shared().drain() > 0);
            standardErrorLines = standardError.finish();
        }
        EXPECT_EQ(delegate.deliveries, c.deliveries);
        EXPECT_EQ(standardErrorLines.size(), c.errorLines.size());
        // The sizes are only expected to be equal, so a mismatch does not end the test and the
        // loop has to stop at the shorter list.
        for (std::size_t i = 0; i < std::min(c.errorLines.size(), standardErrorLines.size()); ++i)
            EXPECT_EQ(standardErrorLines[i], c.errorLines[i]);
        EXPECT_FALSE(std::filesystem::exists(dir().file("data/ads.data")))
            << "reading the cache never writes it";
    }
    engine::AutoreleasePool::current().drain();
}

// The main thread never decodes an icon, and a bomb is refused before any decoder sees
// it: the process's peak memory stays where it was.
TEST_F(ConfigExchangeTest, IconBombIsRefusedOffTheMainThreadWithoutGrowingMemory) {
    // 51200 kilobytes, the unit ru_maxrss has on Linux. A decoded picture of 16000 by 16000 pixels
    // at 4 bytes each would take 1,024,000,000 bytes, about twenty times as much, so decoding it
    // cannot stay below the limit.
    constexpr long kMaxGrowthKilobytes = 50 * 1024;
    std::mutex mutex;
    std::vector<std::thread::id> decodingThreads;
    // The observer runs on whichever thread decodes, possibly on several at once, hence the lock
    // around the list.
    engine::setDecodeObserver([&] {
        std::lock_guard lock(mutex);
        decodingThreads.push_back(std::this_thread::get_id());
    });
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    ExchangeOutcome outcome =
        run("icon-bomb", kLiveAnswer, kOnline, CacheSeed::kNone, true, kToken);
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // The observer refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    engine::setDecodeObserver({});

    EXPECT_EQ(outcome.icons, (std::vector<std::string>{"Bloop Sea.png", "Pipkin Pets.png"}));
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, kMaxGrowthKilobytes);
    // Three icons are offered and one is the bomb. Exactly two decodes show that it was turned
    // down from its header, before its pixels were touched.
    EXPECT_EQ(decodingThreads.size(), 2u) << "the two good icons, and never the bomb";
    for (std::thread::id thread : decodingThreads)
        EXPECT_NE(thread, std::this_thread::get_id()) << "an icon was decoded on the main thread";
    std::size_t refusals = 0;
    for (const std::string& line : outcome.logLines)
        refusals += line.find("16000x16000 pixels, over 1024 a side") != std::string::npos;
    EXPECT_EQ(refusals, 1u);
}

TEST_F(ConfigExchangeTest, HugeAnswerIsTakenCappedAndSortedWithABoundedLog) {
    ExchangeOutcome outcome =
        run("huge-answer", kLiveAnswer, kOnline, CacheSeed::kNone, true, kToken);
    ASSERT_EQ(outcome.deliveries.size(), 2u);
    // The first 32 of 3000 entries, whose priorities run from 3000 down to 2969: the
    // networks as listed (the ad service sorts them), the games sorted up.
    std::string placements = "ads:at_launch=";
    std::string promotions = "promo:super:";
    // With i = 0 the networks start at priority 3000 and the games at "Huge Game 31/2969"; with i
    // = 31 they end at 2969 and "Huge Game 0/3000". The games run backwards because the highest
    // index taken has the lowest priority.
    for (int i = 0; i < 32; ++i) {
        placements +=
            (i ? ",ADMOB/Interstitial/" : "ADMOB/Interstitial/") + std::to_string(3000 - i);
        promotions += (i ? ",Huge Game " : "Huge Game ") + std::to_string(31 - i) + "/" +
                      std::to_string(2969 + i);
    }
    EXPECT_EQ(outcome.deliveries[0], placements);
    EXPECT_EQ(outcome.deliveries[1], promotions);
    std::size_t dropReports = 0;
    std::size_t comparisons = 0;
    for (const std::string& line : outcome.logLines) {
        // 3000 entries less the 32 taken leave 2968. Networks and games are cut separately, so the
        // line appears twice.
        dropReports +=
            line.find("3000 entries, the first 32 taken, 2968 dropped") != std::string::npos;
        comparisons += line.rfind("Sorted Array y==", 0) == 0;
    }
    EXPECT_EQ(dropReports, 2u) << "once for the networks, once for the games";
    EXPECT_EQ(comparisons, 0u) << "a long list is sorted without a line per comparison";
    // Well below the 3000 entries sent, so even one log line per entry would break this bound.
    EXPECT_LT(outcome.logLines.size(), 1000u);
}

TEST_F(ConfigExchangeTest, TrickledIconHoldsBackNoOtherIcon) {
    // The trickled icon ends by its whole-transfer deadline; the others finish first.
    engine::HttpClient::shared().setTimeoutForTransfer(2);
    // Half a second is below the read time-out of one second, so a transfer that keeps trickling
    // is not ended by that time-out but by the deadline of 2 seconds set above.
    ExchangeOutcome outcome = run("trickle-icon", kLiveAnswer, kOnline, CacheSeed::kNone, true,
                                  kToken, {.serverArguments = {"--trickle-seconds", "0.5"}});
    // Restored here because TearDown resets only the read time-out; the client would carry the 2
    // seconds into the tests that follow.
    engine::HttpClient::shared().setTimeoutForTransfer(
        engine::HttpClient::kDefaultTransferTimeoutSeconds);
    EXPECT_EQ(outcome.icons, (std::vector<std::string>{"Bloop Sea.png", "Pipkin Pets.png"}));
    // Transfers complete in the order they finish; the saves follow on the file worker.
    std::vector<std::string> completions;
    std::size_t saved = 0;
    for (const std::string& line : outcome.logLines) {
        if (line.rfind("name == ", 0) == 0) completions.push_back("received");
        if (line == "response failed") completions.push_back("failed");
        // Counted apart from the completions, as saving happens on another thread and its lines
        // have no fixed place among them.
        saved += line == "Image saved successfully";
    }
    // The failure has to come last. If the slow transfer held up the others, it would appear
    // before one of them.
    EXPECT_EQ(completions, (std::vector<std::string>{"received", "received", "failed"}));
    EXPECT_EQ(saved, 2u);
}

TEST_F(ConfigExchangeTest, FullFolderKeepsThePreviousIconAndSaysSo) {
    // Shorter than any icon or answer served here, so each write breaks off part-way, as it would
    // on a full disk.
    constexpr rlim_t kFullAfterBytes = 16;  // any icon or cache write fails
    const std::string previous = "the previous icon";
    // Written before the limit is set, since these 17 bytes would already exceed it.
    for (const char* icon : kLiveIcons) dir().write(std::string("data/") + icon, previous);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process. Ignored, it lets write() return an error, which is
    // the path under test.
    auto* savedHandler = std::signal(SIGXFSZ, SIG_IGN);  // a write over the limit fails instead
    ExchangeOutcome outcome =
        run("none", kLiveAnswer, kOnline, CacheSeed::kNone, true, kToken, {.beforeExchange = [&] {
                // Starts from a copy of the saved limits and lowers only the soft one, so the hard
                // limit stays and the old value can be set again without special rights.
                rlimit full = saved;
                full.rlim_cur = kFullAfterBytes;
                ::setrlimit(RLIMIT_FSIZE, &full);
            }});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Put back after the limit is raised again, so no write can meet the low limit with the
    // default action in force.
    std::signal(SIGXFSZ, savedHandler);

    // The old text survives because new data goes to a temporary file first and takes the icon's
    // name only when complete.
    for (const char* icon : kLiveIcons)
        EXPECT_EQ(readWholeFile(writable() + "/" + icon), previous) << icon;
    std::size_t failures = 0;
    for (const std::string& line : outcome.logLines) {
        EXPECT_NE(line, "Image saved successfully");
        failures += line == "Image saved unsuccessfully";
    }
    EXPECT_EQ(failures, std::size(kLiveIcons));
    // A write that failed part-way must also clear away its temporary file.
    for (const auto& entry : std::filesystem::directory_iterator(writable()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// An error page may well be a picture (a server's 404 page for images): only a 2xx answer
// may replace an icon, so an earlier run's icons and their list stay byte for byte.
TEST_F(ConfigExchangeTest, ErrorAnswersWithAPictureBodyLeaveThePreviousIcons) {
    for (const char* fault : {"icons-404-png", "icons-500-png"}) {
        SCOPED_TRACE(fault);
        directory_.emplace();
        // A real picture, so that a wrongly accepted error body would show as changed bytes and
        // not as an unreadable old file.
        const std::string previous = readWholeFile(std::string(PLUMCREST_RESOURCE_DIR) +
                                                   "/Images/CrossPromoX/cpx_icon_duckysuds.png");
        // Planted after the folder is renewed and before run(), which with kNone leaves existing
        // files alone.
        for (const char* icon : kLiveIcons) dir().write(std::string("data/") + icon, previous);
        const std::string list = "Bloop Sea\nMossy Farm\nPipkin Pets\n";
        dir().write("data/icons.list", list);
        ExchangeOutcome outcome = run(fault, kLiveAnswer, kOnline, CacheSeed::kNone, true, kToken);
        EXPECT_EQ(outcome.deliveries, (std::vector<std::string>{kLivePlacements, kLivePromotions}));
        for (const char* icon : kLiveIcons)
            EXPECT_EQ(readWholeFile(writable() + "/" + icon), previous) << icon;
        EXPECT_EQ(readWholeFile(writable() + "/icons.list"), list);
        std::size_t failed = 0;
        for (const std::string& line : outcome.logLines) {
            EXPECT_NE(line, "Image saved successfully");
            failed += line == "response failed";
        }
        // One failure per icon, three in all; the answer itself arrives normally, as the
        // deliveries above show.
        EXPECT_EQ(failed, std::size(kLiveIcons));
    }
}

// Store icons come 1024 pixels a side; they are kept no larger than the scenes show them,
// so a later start reads a few kilobytes per icon and decodes only small pictures.
TEST_F(ConfigExchangeTest, LargeIconsAreStoredScaledDownToTheShownSize) {
    ExchangeOutcome outcome =
        run("icons-large", kLiveAnswer, kOnline, CacheSeed::kNone, true, kToken);
    ASSERT_EQ(outcome.icons,
              std::vector<std::string>(std::begin(kLiveIcons), std::end(kLiveIcons)));
    for (const char* icon : kLiveIcons) {
        SCOPED_TRACE(icon);
        const std::string path = writable() + "/" + icon;
        const std::string png = readWholeFile(path);
        std::optional<engine::ImageHeader> header =
            engine::readImageHeader(reinterpret_cast<const std::uint8_t*>(png.data()), png.size());
        ASSERT_TRUE(header);
        // Both sides equal the limit because the served icons are square.
        EXPECT_EQ(header->widthPixels, FileOperation::kMaxStoredIconSidePixels);
        EXPECT_EQ(header->heightPixels, FileOperation::kMaxStoredIconSidePixels);
        // A side exactly at the limit has to count as within bounds; otherwise the game would
        // reject the icons it has just stored.
        EXPECT_TRUE(FileOperation::isIconWithinBounds(path));
    }
}

TEST_F(ConfigExchangeTest, PlantedLinksAtTemporaryNamesAreNeverWrittenThrough) {
    const std::string outside = dir().write("outside/victim.txt", "not yours");
    // The links are planted before the exchange, so the folder must exist already.
    std::filesystem::create_directories(writable());
    // One link for each kind of file the exchange writes: the cache, an icon and the list of
    // icons. Each sits at the name used for the temporary copy.
    for (const std::string name : {"ads.data.tmp", "Bloop Sea.png.tmp", "icons.list.tmp"})
        std::filesystem::create_symlink(outside, writable() + "/" + name);
    ExchangeOutcome outcome = run("none", kLiveAnswer, kOnline, CacheSeed::kNone, true, kToken);
    // Opening such a link for writing would empty or overwrite this file, so unchanged text shows
    // that no write went through it.
    EXPECT_EQ(readWholeFile(outside), "not yours");
    ASSERT_TRUE(outcome.cacheText.has_value());
    // The planted links must not block the save either: the new answer still ends up in the cache.
    EXPECT_EQ(*outcome.cacheText, servedLiveAnswer(outcome));
    EXPECT_EQ(outcome.icons,
              std::vector<std::string>(std::begin(kLiveIcons), std::end(kLiveIcons)));
    EXPECT_TRUE(std::filesystem::is_regular_file(writable() + "/Bloop Sea.png"));
}

TEST_F(ConfigExchangeTest, RedirectToAnotherHostCarriesNoCustomHeader) {
    ExchangeOutcome outcome =
        run("redirect-host", kLiveAnswer, kOnline, CacheSeed::kCached, true, kToken);
    std::size_t answerRequests = 0;
    std::istringstream records(outcome.recordedRequests);
    for (std::string line; std::getline(records, line);) {
        // Icon requests are in the same record, for the cached game too, and are left out of the
        // count.
        if (line.find("/rest/game/impl") == std::string::npos) continue;
        ++answerRequests;
        EXPECT_NE(line.find("Host: 127.0.0.1"), std::string::npos) << line;
    }
    EXPECT_EQ(answerRequests, 1u) << "the redirect to \"localhost\" is never followed";
    EXPECT_EQ(outcome.deliveries, (std::vector<std::string>{kCachedPlacements, kCachedPromotions}));
}

TEST_F(ConfigExchangeTest, CacheOverTheBodyCapIsReadAsAbsent) {
    // Valid JSON that is longer than the cap by the characters around the padding. Its mode is
    // true, so if it were read, the promotions would arrive as super; the expected delivery is
    // plain.
    const std::string padded = std::string(R"({"crossPromoMode": true, "padding": ")") +
                               std::string(engine::HttpClient::kMaxBodyBytes, 'x') + "\"}";
    dir().write("data/ads.data", padded);
    // Offline, so the cache would be the first source; kNone keeps run() from replacing the
    // planted file.
    ExchangeOutcome outcome = run("none", kLiveAnswer, kOffline, CacheSeed::kNone, true, kToken);
    EXPECT_EQ(outcome.deliveries,
              (std::vector<std::string>{kDefaultPlacements, kDefaultPromotions}));
    std::size_t reports = 0;
    // 4194304 is 4 x 1024 x 1024.
    for (const std::string& line : outcome.logLines)
        reports += line.find("ads.data is larger than 4194304 bytes") != std::string::npos;
    EXPECT_EQ(reports, 1u);
    EXPECT_EQ(outcome.cacheText->size(), padded.size()) << "the file itself is left alone";
}

TEST_F(ConfigExchangeTest, NewAnswerRemovesOnlyTheIconsOfGamesItNoLongerNames) {
    // The folder holds three cases: "Old Game" is in the list but not in the new answer and has to
    // go, the second is in both and is replaced, and "Not Ours" is missing from the list and
    // therefore stays, although the answer does not name it.
    dir().write("data/Old Game.png", "an icon of an earlier answer");
    dir().write("data/Pipkin Pets.png", "about to be replaced");
    dir().write("data/Not Ours.png", "a file the game never wrote");
    dir().write("data/icons.list", "Old Game\nPipkin Pets\n");
    ExchangeOutcome outcome = run("none", kLiveAnswer, kOnline, CacheSeed::kCached, true, kToken);
    EXPECT_EQ(outcome.icons, (std::vector<std::string>{"Bloop Sea.png", "Mossy Farm.png",
                                                       "Not Ours.png", "Pipkin Pets.png"}));
    // The list is rewritten for the new answer, one name a line in alphabetical order rather than
    // by priority. The file that is not the game's own is not taken into it, so later answers
    // leave it alone as well.
    EXPECT_EQ(readWholeFile(writable() + "/icons.list"), "Bloop Sea\nMossy Farm\nPipkin Pets\n");
}

}  // namespace
