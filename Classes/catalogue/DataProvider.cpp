// The catalogue tables: how many rows each kind has, and the tray places of the fruits
// and candies (fractions of the cake decoration tray's width and height).
#include "catalogue/DataProvider.h"

#include <array>
#include <cstddef>
#include <string>

#include "catalogue/Bowl.h"
#include "catalogue/Candy.h"
#include "catalogue/Cupboard.h"
#include "catalogue/Frame.h"
#include "catalogue/Fruit.h"
#include "catalogue/Glass.h"
#include "catalogue/Oven.h"
#include "catalogue/Sound.h"
#include "catalogue/Utencil.h"
#include "catalogue/Wallpaper.h"
#include "catalogue/Window.h"

namespace {

// Turns row counts and position tables into arrays of catalogue records. The getters choose a
// record type, a kind word and a category, and two templates do the building: one for plain kinds,
// driven by a count, and one for kinds with a tray place, driven by the length of their table. No
// array is cached, so two calls give separate records.
constexpr int kCupboardCount = 9;
constexpr int kFrameCount = 9;
constexpr int kOvenCount = 9;
constexpr int kUtencilCount = 20;
constexpr int kWallpaperCount = 9;
constexpr int kWindowCount = 9;
constexpr int kGlassCount = 3;
constexpr int kBowlCount = 3;
constexpr int kSoundCount = 6;

// The order matters: the entry at index 0 belongs to "fruit_1", index 1 to "fruit_2", and so on.
// Adding an entry also adds a fruit to the catalogue.
constexpr std::array<engine::Point, 6> kFruitTrayPositions = {{
    {0.1f, 0.06f},
    {0.07f, 0.1f},
    {0.166f, 0.07f},
    {0.055f, 0.019f},
    {0.065f, 0.09f},
    {0.05f, 0.08f},
}};

constexpr std::array<engine::Point, 9> kCandyTrayPositions = {{
    {0.8f, 0.2f},
    {0.7f, 0.22f},
    {0.78f, 0.21f},
    {0.71f, 0.2f},
    {0.76f, 0.19f},
    {0.75f, 0.24f},
    {0.695f, 0.2f},
    {0.74f, 0.19f},
    {0.73f, 0.19f},
}};

// "<kindWord>_<row>", rows counted from 1; used as both item name and base name.
std::string rowName(const char* kindWord, std::size_t row) {
    // The number is written without padding, so row 12 of "utencil" is "utencil_12". Picture and
    // sound paths are built from this text and must match the resource names.
    return std::string(kindWord) + "_" + std::to_string(row);
}

// Item needs a static create() taking three texts. The loop includes count itself, so a count of 3
// gives rows 1, 2 and 3.
template <class Item>
engine::Array* buildRows(const char* kindWord, const char* category, int count) {
    engine::Array* rows = engine::Array::createWithCapacity(static_cast<std::size_t>(count));
    for (int row = 1; row <= count; ++row) {
        const std::string name = rowName(kindWord, static_cast<std::size_t>(row));
        rows->addObject(Item::create(name, category, name));
    }
    return rows;
}

// Count is deduced from the table passed in, so the number of records cannot drift from the number
// of positions.
template <class Item, std::size_t Count>
engine::Array* buildPlacedRows(const char* kindWord, const char* category,
                               const std::array<engine::Point, Count>& trayPositions) {
    engine::Array* rows = engine::Array::createWithCapacity(Count);
    for (std::size_t index = 0; index < Count; ++index) {
        // The index counts from 0 for the table and the row from 1 for the name: index 2 pairs
        // "candy_3" with the third position.
        const std::string name = rowName(kindWord, index + 1);
        rows->addObject(Item::create(name, category, name, trayPositions[index]));
    }
    return rows;
}

}  // namespace

engine::Array* DataProvider::getCupboardData() {
    return buildRows<Cupboard>("cupboard", "Cupboard", kCupboardCount);
}

engine::Array* DataProvider::getFrameData() {
    return buildRows<Frame>("frame", "Frame", kFrameCount);
}

engine::Array* DataProvider::getOvenData() {
    return buildRows<Oven>("oven", "Oven", kOvenCount);
}

engine::Array* DataProvider::getUtencilsData() {
    return buildRows<Utencil>("utencil", "Utencil", kUtencilCount);
}

engine::Array* DataProvider::getWallpapersData() {
    return buildRows<Wallpaper>("wallpaper", "Wallpaper", kWallpaperCount);
}

engine::Array* DataProvider::getWindowsData() {
    return buildRows<Window>("window", "Window", kWindowCount);
}

engine::Array* DataProvider::getGlassesData() {
    return buildRows<Glass>("glass", "Glass", kGlassCount);
}

engine::Array* DataProvider::getBowlsData() {
    return buildRows<Bowl>("bowl", "Bowl", kBowlCount);
}

engine::Array* DataProvider::getFruitsData() {
    return buildPlacedRows<Fruit>("fruit", "Fruit", kFruitTrayPositions);
}

engine::Array* DataProvider::getCandiesData() {
    return buildPlacedRows<Candy>("candy", "Candy", kCandyTrayPositions);
}

engine::Array* DataProvider::getSoundsData() {
    return buildRows<Sound>("sound", "Sound", kSoundCount);
}
