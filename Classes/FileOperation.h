// The configuration service's files in the app's writable directory: the cached answer
// ("ads.data", with the shipped "SampleJson.txt" as its fallback) and the promoted games'
// icons. Static operations only; no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Containers.h"

class FileOperation {
public:
    static constexpr const char* kCacheFileName = "ads.data";
    static constexpr const char* kDefaultAnswerResource = "SampleJson.txt";

    // Replaces the cache file with `text`. The text goes to a temporary file first and is
    // renamed over the cache, so a crash or a full disk never leaves a torn cache and a
    // failed write keeps the last good answer. Failures are logged only.
    static void saveToFile(engine::String* text);
    // The cache file's text, else the default answer's, else null (autoreleased).
    static engine::String* readFile();

    static std::string cacheFilePath();
    // Where the icon of `gameName` is kept: the writable directory + name + ".png"; empty
    // when the name would make the path leave that directory (see isSafeIconName).
    static std::string iconPathFor(const std::string& gameName);
    // False for an empty name and for one holding a path separator, ".." or a control
    // character: such a name cannot safely become a file name of its own.
    static bool isSafeIconName(const std::string& gameName);
    // Decodes a picture (PNG, JPEG, TIFF, detected from the bytes) and saves it at `path`
    // as PNG without alpha. False when the bytes do not decode or the file cannot be written.
    static bool saveIconAsPng(const std::uint8_t* bytes, std::size_t length,
                              const std::string& path);
};
