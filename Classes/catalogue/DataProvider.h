// The game's fixed catalogue, compiled in: one builder per kind of item, each returning a
// new autoreleased array of records in display order (index i holds row i + 1, named
// "<kind>_<i + 1>"). The caller retains what it keeps.
#pragma once

#include "engine/base/Containers.h"

class DataProvider {
public:
    DataProvider() = delete;

    static engine::Array* getCupboardData();
    static engine::Array* getFrameData();
    static engine::Array* getOvenData();
    static engine::Array* getUtencilsData();
    static engine::Array* getWallpapersData();
    static engine::Array* getWindowsData();
    static engine::Array* getGlassesData();
    static engine::Array* getBowlsData();
    static engine::Array* getFruitsData();
    static engine::Array* getCandiesData();
    static engine::Array* getSoundsData();
};
