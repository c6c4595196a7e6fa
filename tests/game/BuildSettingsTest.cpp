// The compiled-in settings have the forms the services and the host expect: a placeholder
// of the wrong length or alphabet would be rejected by them, not by the compiler.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/BuildSettings.h"
#include "engine/platform/FileSystem.h"

namespace {

// Each row pairs a setting with a regular expression for its text. The name in the row serves only
// the failure message.
TEST(BuildSettingsTest, EveryValueHasTheFormItsServiceExpects) {
    using namespace BuildSettings;
    const std::string hex24 = "[0-9a-f]{24}", hex32 = "[0-9a-f]{32}", hex40 = "[0-9a-f]{40}";
    // These settings are numbers turned into text, which never has leading zeros, so the form
    // admits 100000000 to 999999999. The section ids further down are text already and may start
    // with 0.
    const std::string nineDigits = "[1-9][0-9]{8}";
    // Forms such as ".{15}" fix the length alone and leave the alphabet open. The privacy policy
    // row takes its form from a second setting, so the address shown to the player and the link
    // that is opened have to change together.
    const struct {
        const char* setting;
        std::string value;
        std::string form;
    } cases[] = {
        {"kAnalyticsTrackingId", kAnalyticsTrackingId, "[A-Z]{2}-[0-9]{8}-[0-9]{2}"},
        {"kGameImplementationKey", kGameImplementationKey,
         "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"},
        {"kProductionBaseUrl", kProductionBaseUrl, "http://[a-z0-9.-]+\\.invalid:81"},
        {"kDevelopmentBaseUrl", kDevelopmentBaseUrl, "http://[0-9.]+:[0-9]+"},
        {"kChartboostAppId", kChartboostAppId, hex24},
        {"kChartboostAppSignature", kChartboostAppSignature, hex40},
        {"kPlayHavenToken", kPlayHavenToken, hex32},
        {"kPlayHavenSecret", kPlayHavenSecret, hex32},
        {"kInMobiPropertyId", kInMobiPropertyId, hex32},
        {"kInMobiInterstitialSlot", std::to_string(kInMobiInterstitialSlot), nineDigits},
        {"kInMobiBannerSlotLarge", std::to_string(kInMobiBannerSlotLarge), nineDigits},
        {"kInMobiBannerSlotMedium", std::to_string(kInMobiBannerSlotMedium), nineDigits},
        {"kInMobiBannerSlotSmall", std::to_string(kInMobiBannerSlotSmall), nineDigits},
        {"kHeyzapPublisherNumber", std::to_string(kHeyzapPublisherNumber), nineDigits},
        {"kLeadboltBannerSectionId", kLeadboltBannerSectionId, "[0-9]{9}"},
        {"kLeadboltPushNotificationSectionId", kLeadboltPushNotificationSectionId, "[0-9]{9}"},
        {"kLeadboltAppWallSectionId", kLeadboltAppWallSectionId, "[0-9]{9}"},
        {"kAdColonyAppId", kAdColonyAppId, ".{15}"},
        {"kAdMobBannerAdUnit", kAdMobBannerAdUnit, "[0-9a-f]{15}"},
        {"kVungleAppId", kVungleAppId, ".{16}"},
        {"kPrivacyPolicyUrl", kPrivacyPolicyUrl,
         std::string("https://") + kPrivacyPolicyDisplayAddress},
        {"kSupportEmailAddress", kSupportEmailAddress, "[a-z]+@[a-z.]+\\.invalid"},
    };
    for (const auto& c : cases) {
        // regex_match must cover the whole value, so one character too many fails just as one too
        // few does. EXPECT lets the loop go on, and one run reports every bad setting.
        EXPECT_TRUE(std::regex_match(c.value, std::regex(c.form)))
            << c.setting << " = \"" << c.value << "\" does not match " << c.form;
    }
}

// The icon check looks for real files, so the shared file system is pointed at the shipped
// resources before the table is walked.
TEST(BuildSettingsTest, TheBuiltInPromotedGamesAreTenInPriorityOrderWithTheirOwnLinksAndIcons) {
    engine::FileSystem& files = engine::FileSystem::shared();
    files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
    files.setResourceDirectory("Images");
    std::set<std::string> packages;
    for (std::size_t row = 0; row < BuildSettings::kPromotedGames.size(); ++row) {
        const BuildSettings::PromotedGame& game = BuildSettings::kPromotedGames[row];
        SCOPED_TRACE(game.name);
        // Rows count from 0 and priorities from 1: the first row must have priority 1, with no gap
        // or repeat after it. A game inserted in the middle means renumbering all the rows below
        // it.
        EXPECT_EQ(game.priority, static_cast<int>(row) + 1);
        EXPECT_EQ(std::string(game.marketUrl),
                  std::string("market://details?id=") + game.packageName);
        EXPECT_TRUE(std::string(game.iconPath).starts_with("CrossPromoX/"));
        // An empty path is how the lookup reports that no such picture was found.
        EXPECT_FALSE(files.fullPathForFilename(game.iconPath).empty()) << game.iconPath;
        // insert() gives false in second when the package is already in the set, so the trace
        // names the row that repeats it.
        EXPECT_TRUE(packages.insert(game.packageName).second) << "package listed twice";
    }
    // Repeats do not enlarge the set, so this pins the table at ten different packages: an
    // eleventh game gives 11, a repeat among ten gives 9.
    EXPECT_EQ(packages.size(), 10u);
}

}  // namespace
