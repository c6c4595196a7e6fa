// The shipped default configuration answer, read by the real configuration service the way a
// first offline run reads it (no cache yet): every placement tag gets networks the ad
// service knows, and the promoted games arrive in priority order with working links.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ads/NetworkAdObj.h"
#include "config/PelkoHTTPServiceX.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "promo/CrossPromo.h"
#include "services/ServiceTestSupport.h"

namespace {

using plumcrest::test::LogCapture;
using plumcrest::test::TemporaryDirectory;

// The server names the ad service turns into network numbers; any other name means none.
const std::set<std::string> kServerNetworkNames = {"iADS",   "LEADBOLT",   "PLAYHAVEN", "INMOBI",
                                                   "HEYZAP", "CHARTBOOST", "ADCOLONY",  "ADMOB",
                                                   "VUNGLE", "MOBIGIRL",   "AIRPUSH"};
// The limit applies to each word of a name, not to the name as a whole.
constexpr std::size_t kMaxLettersPerNameLine = 8;  // promo names show as two short lines

// Text copied out of an ad entry, so that it can still be read after the pool has been drained.
struct Placement {
    std::string network, type;
};

// Stands in for the game as the service's listener. It notes the order of the callbacks and keeps
// their contents for the tests, which look at them only after the service is gone.
class RecordingDelegate : public PelkoServiceDelegate {
public:
    std::vector<std::string> order;
    std::map<std::string, std::vector<Placement>> placements;
    // A counted reference: it keeps the list and its games alive past the drain that ends the
    // read.
    engine::RefPtr<engine::Array> games;

    void onAdMediationResponse(engine::Dictionary* dictionary) override {
        // Noted before the null check, so an answer without a dictionary still counts as a call.
        // It then leaves the placements empty, and the tests for networks fail.
        order.push_back("ads");
        if (!dictionary) return;
        for (const std::string& tag : dictionary->allKeys()) {
            auto* entries = dictionary->objectForKey<engine::Array>(tag);
            for (std::size_t i = 0; i < entries->count(); ++i) {
                auto* entry = entries->at<NetworkAdObj>(i);
                placements[tag].push_back({entry->getAdName(), entry->getAdType()});
            }
        }
    }
    void onCrossPromoResponse(engine::Array* items, bool) override {
        order.push_back("games");
        games = items;
    }
};

// The file system is shared by the whole process, so the fixture saves its three paths, points
// them at the shipped resources and a temporary directory, and puts them back afterwards.
class BundledDefaultAnswer : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = engine::FileSystem::shared();
        savedRoot_ = files.resourceRoot();
        savedDirectory_ = files.resourceDirectory();
        savedWritable_ = files.writablePath();
        files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
        files.setResourceDirectory("Images");
        files.setWritablePath(writable_.path());
    }
    // Runs before the members are destroyed, so the shared file system has stopped using the
    // temporary directory by the time that object goes.
    void TearDown() override {
        auto& files = engine::FileSystem::shared();
        files.setResourceRoot(savedRoot_);
        files.setResourceDirectory(savedDirectory_);
        files.setWritablePath(savedWritable_);
    }

    // A first run offline: no cache file, so the shipped answer is read for both parts.
    void readWithoutCache() {
        LogCapture log;
        engine::RefPtr<PelkoHTTPServiceX> service = PelkoHTTPServiceX::create();
        // The service gets a plain pointer to a fixture member, which outlives it. It must be set
        // before the read, or the callbacks would have no one to reach.
        service->setDelagate(&delegate);
        service->getGameImplementationFromFile(PelkoHTTPServiceX::kBothParts);
        // The icon downloads it starts fail offline; let them finish before the service goes.
        do {
            // Finished transfers leave work on the main thread queue, and that work may start more
            // transfers. The loop therefore waits and drains in turn until a drain finds nothing
            // to do.
            engine::HttpClient::shared().waitUntilIdle();
        } while (engine::MainThreadQueue::shared().drain() > 0);
        // This reference goes first, then the drain gives up those the pool holds, all while the
        // delegate still exists.
        service.reset();
        engine::AutoreleasePool::current().drain();
    }

    TemporaryDirectory writable_;
    RecordingDelegate delegate;

private:
    std::string savedRoot_, savedDirectory_, savedWritable_;
};

TEST_F(BundledDefaultAnswer, EveryPlacementHasKnownNetworksAndTheBannerIsSet) {
    readWithoutCache();
    // Comparing the whole list checks the order and the number of calls: a second answer for
    // either part would add an entry and fail. Nothing below makes sense without both, hence
    // ASSERT.
    ASSERT_EQ(delegate.order, (std::vector<std::string>{"ads", "games"}));
    for (const char* tag : {"at_launch", "at_mid", "at_end"}) {
        SCOPED_TRACE(tag);
        // A tag missing from the answer gives an empty list here, for which any_of is false, so it
        // fails as a placement without an interstitial.
        const auto& entries = delegate.placements[tag];
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const Placement& p) {
            return p.type == "Interstitial";
        })) << "each placement needs an interstitial network";
        for (const Placement& entry : entries) {
            EXPECT_TRUE(kServerNetworkNames.count(entry.network)) << entry.network;
        }
    }
    const auto& launch = delegate.placements["at_launch"];
    EXPECT_TRUE(std::any_of(launch.begin(), launch.end(), [](const Placement& p) {
        return p.type == "Banner";
    })) << "the banner list comes from the at_launch banners only";
}

TEST_F(BundledDefaultAnswer, PromotedGamesArriveInOrderWithTheirMarketLinks) {
    readWithoutCache();
    ASSERT_TRUE(delegate.games);
    ASSERT_GT(delegate.games->count(), 0u);
    // Starting at 0 and demanding a rise each time makes priorities positive and distinct but
    // allows gaps: 1, 2, 5 passes, while 1, 1 or 2, 1 fails.
    int previousPriority = 0;
    for (std::size_t i = 0; i < delegate.games->count(); ++i) {
        auto* game = delegate.games->at<CrossPromo>(i);
        const std::string name = game->getName()->text();
        SCOPED_TRACE(name);
        EXPECT_GT(game->getPriority(), previousPriority);
        previousPriority = game->getPriority();
        const std::string package = game->getPackageName()->text();
        EXPECT_FALSE(package.empty());
        EXPECT_EQ(game->getMarketUrl()->text(), "market://details?id=" + package);
        // The icon's file is named after the game as displayed, spaces included: a game called
        // "Jam Tarts" is kept as "Jam Tarts.png" directly in the writable directory. Two games
        // with one name would share a file.
        EXPECT_EQ(game->getLocalImagePath()->text(),
                  engine::FileSystem::shared().writablePath() + name + ".png");
        // Splits the name at white space. "Jam Tarts" gives words of 3 and 5 letters and passes; a
        // single word of 9 fails, however short the rest is.
        std::istringstream words(name);
        for (std::string word; words >> word;) {
            EXPECT_LE(word.size(), kMaxLettersPerNameLine) << word;
        }
    }
}

}  // namespace
