// Headless message boxes: each one is a log line and a record, in the order shown.
#include <gtest/gtest.h>

#include "ServiceTestSupport.h"
#include "engine/platform/MessageBox.h"

using plumcrest::test::LogCapture;

namespace {

// The record of shown boxes outlives a single test, so it is cleared before the first box and
// again at the end.
TEST(MessageBoxTest, HeadlessBoxesAreLoggedAndRecordedInOrder) {
    engine::setMessageBoxesUseWindows(false);
    engine::clearShownMessageBoxes();
    // Capture starts before the first box, so both log lines land in it.
    LogCapture log;
    engine::showMessageBox("Ads are not available", "Notice");
    engine::showMessageBox("Ünïcode ✓", "Second");

    const auto& shown = engine::shownMessageBoxes();
    // ASSERT rather than EXPECT: a wrong size ends the test here, before the indexing below could
    // run past the end.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Notice");
    EXPECT_EQ(shown[0].message, "Ads are not available");
    EXPECT_EQ(shown[1].message, "Ünïcode ✓");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("Ads are not available"), std::string::npos);

    engine::clearShownMessageBoxes();
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
}

}  // namespace
