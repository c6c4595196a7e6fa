// The configuration service's records: a promoted game owns its strings (empty texts
// give empty strings, setters swap references cleanly), and an ad network entry keeps its
// texts by pointer into the answer document.
#include <gtest/gtest.h>

#include <string>

#include "ads/NetworkAdObj.h"
#include "engine/base/AutoreleasePool.h"
#include "promo/CrossPromo.h"

namespace {

// Builds promotion and ad network records directly, without a service answer, and compares what
// the getters return with what went in. Most of the checks are about ownership: draining the
// autorelease pool partway through a test leaves a promoted game's strings to their real holders,
// while an ad network entry is checked for handing back the caller's own pointer. The teardown
// drains whatever a test left in the pool.
class ServiceRecordsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(ServiceRecordsTest, AFullPromotedGameKeepsEveryTextEvenTheEmptyKey) {
    // The RefPtr holds the record across the drain below. The empty-record test can use a raw
    // pointer because it reads everything before its pool is drained.
    engine::RefPtr<CrossPromo> game =
        CrossPromo::create(3, "Bloop Sea", "http://127.0.0.1/icon.png", "/data/Bloop Sea.png",
                           "market://details?id=x.bloop", "", "x.bloop");
    engine::AutoreleasePool::current().drain();  // only the record keeps its strings now

    EXPECT_EQ(game->getPriority(), 3);
    // Rows follow the argument order of create(), so two swapped texts fail under the getter's
    // name.
    const struct {
        const char* getter;
        engine::String* value;
        const char* expected;
    } texts[] = {
        {"getName", game->getName(), "Bloop Sea"},
        {"getImageUrl", game->getImageUrl(), "http://127.0.0.1/icon.png"},
        {"getLocalImagePath", game->getLocalImagePath(), "/data/Bloop Sea.png"},
        {"getMarketUrl", game->getMarketUrl(), "market://details?id=x.bloop"},
        {"getGameImplementationKey", game->getGameImplementationKey(), ""},
        {"getPackageName", game->getPackageName(), "x.bloop"},
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.getter);
        // The key given as "" must come back as a string object, not null; the assert also stops
        // the test before text() would dereference a null.
        ASSERT_NE(text.value, nullptr);
        EXPECT_EQ(text.value->text(), text.expected);
    }
}

TEST_F(ServiceRecordsTest, AnEmptyPromotedGameHasPriorityZeroAndNoStrings) {
    CrossPromo* game = CrossPromo::create();
    EXPECT_EQ(game->getPriority(), 0);
    EXPECT_EQ(game->getName(), nullptr);
    EXPECT_EQ(game->getPackageName(), nullptr);
}

TEST_F(ServiceRecordsTest, ASetterLetsGoOfTheStringItReplacesAndKeepsTheNewOne) {
    engine::RefPtr<CrossPromo> game = CrossPromo::create(1, "Old", "", "", "", "", "");
    // Both names get a holder in the test, so their counts can still be read after the drain and
    // after the setter drops the old one.
    engine::RefPtr<engine::String> oldName = game->getName();
    engine::RefPtr<engine::String> newName = engine::String::create("New");
    engine::AutoreleasePool::current().drain();
    const int oldCount = oldName->referenceCount();
    const int newCount = newName->referenceCount();

    // With the test and the record as sole holders, the old name goes from 2 references to 1 and
    // the new one from 1 to 2.
    game->setName(newName);
    EXPECT_EQ(oldName->referenceCount(), oldCount - 1);
    EXPECT_EQ(newName->referenceCount(), newCount + 1);
    EXPECT_EQ(game->getName(), newName.get());
}

TEST_F(ServiceRecordsTest, AnAdNetworkEntryKeepsItsValuesAndPointsAtTheAnswersTexts) {
    const char* answerName = "ADMOB";
    const char* answerType = "Banner";
    for (NetworkAdObj* entry : {NetworkAdObj::create(answerName, 2, 1, answerType),
                                networkAdObj(answerName, 2, 1, answerType)}) {
        EXPECT_STREQ(entry->getAdName(), "ADMOB");
        EXPECT_EQ(entry->getAdID(), 2);
        EXPECT_EQ(entry->getAdPriority(), 1);
        EXPECT_STREQ(entry->getAdType(), "Banner");
        // Compares addresses, where the string checks above would also accept a copy. The caller's
        // text must therefore outlive the entry, as these literals do.
        EXPECT_EQ(entry->getAdName(), answerName) << "the text must not be copied";
    }
    NetworkAdObj* empty = NetworkAdObj::create();
    EXPECT_EQ(empty->getAdName(), nullptr);
    EXPECT_EQ(empty->getAdID(), 0);
}

}  // namespace
