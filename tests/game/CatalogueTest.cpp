// The fixed catalogue: sizes, index order, categories, record classes, the file names
// built from every row, the tray positions, and that arrays and records keep what they
// hold once the autorelease pool has drained.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogue/Bowl.h"
#include "catalogue/Candy.h"
#include "catalogue/Cupboard.h"
#include "catalogue/DataProvider.h"
#include "catalogue/Frame.h"
#include "catalogue/Fruit.h"
#include "catalogue/Glass.h"
#include "catalogue/Oven.h"
#include "catalogue/Sound.h"
#include "catalogue/Utencil.h"
#include "catalogue/Wallpaper.h"
#include "catalogue/Window.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileSystem.h"

namespace {

// What one builder of DataProvider must return. The tests that walk the whole catalogue run the
// same checks on every row, so a new kind needs only a new entry in the table.
struct CatalogueCase {
    const char* builderName;
    std::function<engine::Array*()> build;
    // Checked before any record is read, so the loop over the rows cannot pass on a short or empty
    // array.
    std::size_t count;
    const char* kindWord;  // rows are "<kindWord>_<n>"
    const char* category;
    // Wraps a cast to the expected class, so that one table can hold a class check for unrelated
    // record types.
    std::function<bool(engine::Ref*)> isRecordClass;
    const char* gridFormat;    // "" when the kind has no grid picture
    const char* inGameFormat;  // "" when the kind has no in-game picture
};

// Also true for classes derived from Item, and false for a null object. Each instance has the same
// plain signature, which lets the table store it as a function.
template <class Item>
bool isA(engine::Ref* object) {
    return dynamic_cast<Item*>(object) != nullptr;
}

// Builds the expected name independently of the records' own code: "Grid/Oven/%s.png" with
// "oven_3" gives "Grid/Oven/oven_3.png". Only the first "%s" is replaced, and a pattern without
// one comes back unchanged.
std::string format(const char* pattern, const std::string& baseName) {
    std::string text = pattern;
    if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, baseName);
    return text;
}

// Two kinds stand out. Sounds give the same file for both names, and bowls give neither here
// because their three pictures have getters of their own, which a separate test checks.
const CatalogueCase kCatalogue[] = {
    {"getCupboardData", DataProvider::getCupboardData, 9, "cupboard", "Cupboard", isA<Cupboard>,
     "Grid/Cupboards/%s_grid.png", "Grid/Cupboards/%s.png"},
    {"getFrameData", DataProvider::getFrameData, 9, "frame", "Frame", isA<Frame>,
     "Grid/Frame/%s_grid.png", "Grid/Frame/%s.png"},
    {"getOvenData", DataProvider::getOvenData, 9, "oven", "Oven", isA<Oven>,
     "Grid/Oven/%s_grid.png", "Grid/Oven/%s.png"},
    {"getUtencilsData", DataProvider::getUtencilsData, 20, "utencil", "Utencil", isA<Utencil>,
     "Grid/Utencils/%s_grid.png", "Grid/Utencils/%s.png"},
    {"getWallpapersData", DataProvider::getWallpapersData, 9, "wallpaper", "Wallpaper",
     isA<Wallpaper>, "Grid/Wallpapers/%s_grid.png", "Grid/Wallpapers/%s.png"},
    {"getWindowsData", DataProvider::getWindowsData, 9, "window", "Window", isA<Window>,
     "Grid/Windows/%s_grid.png", "Grid/Windows/%s.png"},
    {"getGlassesData", DataProvider::getGlassesData, 3, "glass", "Glass", isA<Glass>, "",
     "7_JuicePouringScene/%s.png"},
    {"getBowlsData", DataProvider::getBowlsData, 3, "bowl", "Bowl", isA<Bowl>, "", ""},
    {"getFruitsData", DataProvider::getFruitsData, 6, "fruit", "Fruit", isA<Fruit>, "",
     "5_CakeDecoration/fruit/%s.png"},
    {"getCandiesData", DataProvider::getCandiesData, 9, "candy", "Candy", isA<Candy>, "",
     "5_CakeDecoration/candies/%s.png"},
    {"getSoundsData", DataProvider::getSoundsData, 6, "sound", "Sound", isA<Sound>, "Sounds/%s.wav",
     "Sounds/%s.wav"},
};

// Arrays and records that a test holds through raw pointers live in the autorelease pool. Draining
// it after each test frees them there and not in the middle of a later one.
class CatalogueTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

// Covers order as well as content: the expected name is worked out from the index, so two swapped
// rows fail even though both records are valid.
TEST_F(CatalogueTest, EveryKindHasItsRowsInIndexOrderWithItsNamesAndPictures) {
    for (const CatalogueCase& kind : kCatalogue) {
        SCOPED_TRACE(kind.builderName);
        // Kept only by our reference, so a record or string the array or record failed to
        // retain is gone after the drain and the reads below catch it.
        engine::RefPtr<engine::Array> rows = kind.build();
        engine::AutoreleasePool::current().drain();

        ASSERT_EQ(rows->count(), kind.count);
        for (std::size_t index = 0; index < rows->count(); ++index) {
            auto* item = rows->at<BaseItem>(index);
            ASSERT_NE(item, nullptr) << "index " << index;
            // Indexes start at 0 and names at 1, so index 0 of the cupboards must be "cupboard_1".
            const std::string expectedName =
                std::string(kind.kindWord) + "_" + std::to_string(index + 1);
            EXPECT_TRUE(kind.isRecordClass(item)) << "index " << index;
            // Stops the test on a missing name, because the next line reads through the pointer.
            ASSERT_NE(item->getItemName(), nullptr);
            EXPECT_EQ(item->getItemName()->text(), expectedName);
            // Item name and base name are separate fields that start out equal; the picture names
            // are expected to follow from the same text.
            EXPECT_EQ(item->getBaseName()->text(), expectedName);
            EXPECT_EQ(item->getCategory()->text(), kind.category);
            EXPECT_EQ(item->getGridImageName()->text(), format(kind.gridFormat, expectedName));
            EXPECT_EQ(item->getInGameImageName()->text(), format(kind.inGameFormat, expectedName));
        }
    }
}

// First gathers the names from every kind, then looks each one up on disk, so a single run lists
// all the missing files.
TEST_F(CatalogueTest, EveryFileTheCatalogueNamesIsShippedWithTheGame) {
    engine::FileSystem& files = engine::FileSystem::shared();
    files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
    files.setResourceDirectory("Images");
    std::vector<std::string> names;
    for (const CatalogueCase& kind : kCatalogue) {
        // No reference is taken and none is needed: the pool is not drained until TearDown, and
        // the names are copied out as std::string.
        engine::Array* rows = kind.build();
        for (std::size_t index = 0; index < rows->count(); ++index) {
            auto* item = rows->at<BaseItem>(index);
            for (engine::String* name : {item->getGridImageName(), item->getInGameImageName()}) {
                // An empty name means that the kind has no such picture, so there is no file to
                // look for.
                if (name->length() > 0) names.push_back(name->text());
            }
            // Bowls leave both common names empty, so without this branch none of their pictures
            // would be looked up.
            if (auto* bowl = dynamic_cast<Bowl*>(item)) {
                names.push_back(bowl->getBowlBackImageName()->text());
                names.push_back(bowl->getBowlGridImageName()->text());
                names.push_back(bowl->getBowlInGameImageName()->text());
            }
        }
    }
    for (const std::string& name : names) {
        // An empty path is the lookup's answer for a file it cannot find.
        EXPECT_FALSE(files.fullPathForFilename(name).empty()) << name << " is not in Resources/";
    }
}

// Written out in full without the format helper, so a mistake shared by the helper and the table
// cannot hide here. Index 2 is the third window and index 4 the fifth sound.
TEST_F(CatalogueTest, TheSpokenExamplesOfTheTablesComeOut) {
    engine::Array* windows = DataProvider::getWindowsData();
    auto* thirdWindow = windows->at<Window>(2);
    EXPECT_EQ(thirdWindow->getGridImageName()->text(), "Grid/Windows/window_3_grid.png");
    EXPECT_EQ(thirdWindow->getInGameImageName()->text(), "Grid/Windows/window_3.png");
    auto* fifthSound = DataProvider::getSoundsData()->at<Sound>(4);
    EXPECT_EQ(fifthSound->getInGameImageName()->text(), "Sounds/sound_5.wav");
}

// For index 0 the names are "bowl_1_back.png", "bowl_1_grid.png" and "bowl_1.png", all in the
// noodle bowl scene's folder. The front picture is the one without a suffix.
TEST_F(CatalogueTest, BowlsNameTheirBackGridAndFrontPictures) {
    engine::Array* bowls = DataProvider::getBowlsData();
    for (std::size_t index = 0; index < bowls->count(); ++index) {
        const std::string name = "bowl_" + std::to_string(index + 1);
        auto* bowl = bowls->at<Bowl>(index);
        EXPECT_EQ(bowl->getBowlBackImageName()->text(), "9_NoodlesBowlScene/" + name + "_back.png");
        EXPECT_EQ(bowl->getBowlGridImageName()->text(), "9_NoodlesBowlScene/" + name + "_grid.png");
        EXPECT_EQ(bowl->getBowlInGameImageName()->text(), "9_NoodlesBowlScene/" + name + ".png");
    }
}

// The places are fractions below 1, unlike the larger coordinates a drop writes into the same
// field. Entry i is compared with row i, so the lists must stay in catalogue order.
TEST_F(CatalogueTest, FruitsAndCandiesStartOnTheirTrayPlaces) {
    struct TrayCase {
        const char* name;
        engine::Point position;
    };
    const TrayCase fruits[] = {{"fruit_1", {0.1f, 0.06f}},   {"fruit_2", {0.07f, 0.1f}},
                               {"fruit_3", {0.166f, 0.07f}}, {"fruit_4", {0.055f, 0.019f}},
                               {"fruit_5", {0.065f, 0.09f}}, {"fruit_6", {0.05f, 0.08f}}};
    const TrayCase candies[] = {
        {"candy_1", {0.8f, 0.2f}},   {"candy_2", {0.7f, 0.22f}},  {"candy_3", {0.78f, 0.21f}},
        {"candy_4", {0.71f, 0.2f}},  {"candy_5", {0.76f, 0.19f}}, {"candy_6", {0.75f, 0.24f}},
        {"candy_7", {0.695f, 0.2f}}, {"candy_8", {0.74f, 0.19f}}, {"candy_9", {0.73f, 0.19f}}};
    engine::Array* fruitRows = DataProvider::getFruitsData();
    // Runs over the expected places, not the rows; the number of rows is checked by the catalogue
    // test.
    for (std::size_t i = 0; i < std::size(fruits); ++i) {
        SCOPED_TRACE(fruits[i].name);
        EXPECT_EQ(fruitRows->at<Fruit>(i)->getPosition(), fruits[i].position);
    }
    engine::Array* candyRows = DataProvider::getCandiesData();
    for (std::size_t i = 0; i < std::size(candies); ++i) {
        SCOPED_TRACE(candies[i].name);
        EXPECT_EQ(candyRows->at<Candy>(i)->getPosition(), candies[i].position);
    }
}

// A getter that edited the stored base name in place would still answer correctly the first time
// and go wrong on the second call, which is why it is called twice and the base name is read
// afterwards.
TEST_F(CatalogueTest, BuildingANameGivesAFreshStringAndLeavesTheRecordAsItWas) {
    auto* cupboard = DataProvider::getCupboardData()->at<Cupboard>(0);
    engine::String* first = cupboard->getInGameImageName();
    engine::String* second = cupboard->getInGameImageName();
    // Both strings are still alive at this point, so different addresses prove that they are
    // different objects.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->text(), second->text());
    EXPECT_EQ(cupboard->getBaseName()->text(), "cupboard_1");
}

// Arrays hold references to records, not copies, so the catalogue and a list of placed fruits
// share one object and a drop has to be written only once.
TEST_F(CatalogueTest, AFruitPositionWrittenThroughOneHolderIsSeenByEveryHolder) {
    engine::RefPtr<engine::Array> catalogue = DataProvider::getFruitsData();
    engine::RefPtr<engine::Array> placed = engine::Array::create();
    // The third fruit now sits at index 2 of the catalogue and at index 0 of the second array.
    placed->addObject(catalogue->objectAtIndex(2));

    placed->at<Fruit>(0)->setPosition({312.5f, 40.0f});
    EXPECT_EQ(catalogue->at<Fruit>(2)->getPosition(), engine::Point(312.5f, 40.0f));
}

// A later visit of the decoration scene builds its tray from the tray place, so a drop must
// never overwrite it, while the end scene reads the drop point from the position.
TEST_F(CatalogueTest, ADropMovesThePositionButNotTheTrayPlace) {
    Fruit* fruit = DataProvider::getFruitsData()->at<Fruit>(0);
    // Index 8 is the last candy, candy_9, whose tray place is (0.73, 0.19).
    Candy* candy = DataProvider::getCandiesData()->at<Candy>(8);
    fruit->setPosition({312.5f, 40.0f});
    // A negative coordinate has to be stored as given, without being clamped. These values are
    // exact in binary, so rounding plays no part in the comparison.
    candy->setPosition({-20.0f, 415.25f});
    EXPECT_EQ(fruit->getTrayPosition(), engine::Point(0.1f, 0.06f));
    EXPECT_EQ(fruit->getPosition(), engine::Point(312.5f, 40.0f));
    EXPECT_EQ(candy->getTrayPosition(), engine::Point(0.73f, 0.19f));
    EXPECT_EQ(candy->getPosition(), engine::Point(-20.0f, 415.25f));
}

// The getters must cope with a record that was never given its texts. The missing base name counts
// as empty, so the in-game pattern still yields its folder and extension with nothing between
// them.
TEST_F(CatalogueTest, ARecordMadeWithoutTextsHasNoneAndEmptyPictureNames) {
    Glass* glass = Glass::create();
    EXPECT_EQ(glass->getItemName(), nullptr);
    EXPECT_EQ(glass->getGridImageName()->text(), "");
    EXPECT_EQ(glass->getInGameImageName()->text(), "7_JuicePouringScene/.png");
}

}  // namespace
