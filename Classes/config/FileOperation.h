// The configuration service's files in the app's writable directory: the cached answer
// ("ads.data", with the shipped "SampleJson.txt" as its fallback), the promoted games'
// icons and the list of icons the game has written. Static operations only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Containers.h"

class FileOperation {
public:
    static constexpr const char* kCacheFileName = "ads.data";
    static constexpr const char* kDefaultAnswerResource = "SampleJson.txt";
    // The names of the icons this game wrote, one a line, so that only those are removed.
    static constexpr const char* kIconListFileName = "icons.list";
    // A downloaded icon larger than this on either side is refused before it is decoded
    // (a store icon is 1024 a side), so decoding one on a transfer worker takes at most
    // 4 MB.
    static constexpr std::uint32_t kMaxIconSidePixels = 1024;
    // Icons are stored at most this large a side, aspect kept: the banner and the play
    // scene show an icon at its own size and are laid out for 64-point icons, the size of
    // the built-in ones (a taller one overflows the banner, a tenth of a 768-point screen,
    // and is clipped by the play scene's row). Decoding one then costs a fraction of a
    // millisecond and 16 KB, and only icons this small are shown.
    static constexpr std::uint32_t kMaxStoredIconSidePixels = 64;

    // Replaces the cache file with `text` atomically, so a crash or a full disk never
    // leaves a torn cache and a failed write keeps the last good answer. A failure is
    // logged and returns false.
    static bool saveToFile(engine::String* text);
    // The same on the HTTP client's file worker (a sync to disk may take longer than a
    // frame), and once the cache is replaced, removeIconsNotNamed(keptNames); the lines are
    // logged when done. Queued before exit, it still reaches the disk.
    static void saveAnswerInBackground(const std::string& text, std::set<std::string> keptNames);
    // The cache file's text, else the default answer's, else null (autoreleased). A cache
    // larger than the network body cap is treated as absent, with one log line.
    static engine::String* readFile();
    // Any thread: the cache's text up to its first zero byte; nullopt when it is missing,
    // unreadable or over the cap (then with a line for `logLines`).
    static std::optional<std::string> readCacheText(const std::string& path,
                                                    std::vector<std::string>& logLines);
    // Main thread: the shipped default answer (null when missing), logged as readFile does.
    static engine::String* readDefaultAnswer();
    // Main thread: logs a text read as the cache's or the default answer's and returns it.
    static engine::String* textRead(engine::String* text);

    static std::string cacheFilePath();
    // An answer's text as it goes into the log: whole up to kMaxLoggedAnswerBytes, else
    // its start and its length, so that logging a long answer costs no frame.
    static constexpr std::size_t kMaxLoggedAnswerBytes = 64 * 1024;
    static std::string answerForLog(const std::string& text);
    // Where the icon of `gameName` is kept: the writable directory + name + ".png"; empty
    // when the name would make the path leave that directory (see isSafeIconName).
    static std::string iconPathFor(const std::string& gameName);
    // False for an empty name and for one holding a path separator, ".." or a control
    // character: such a name cannot safely become a file name of its own.
    static bool isSafeIconName(const std::string& gameName);

    // An icon ready to be written: its PNG file, or why it is not stored.
    struct PreparedIcon {
        std::vector<std::uint8_t> png;
        std::string notStored;  // empty when `png` is to be written
    };
    // Any thread (a transfer worker). Only a 2xx answer's body may become an icon: an
    // error page, even one that is a picture, leaves the previous icon. Checks the
    // picture's declared size, decodes it (PNG, JPEG, TIFF), scales it down to
    // kMaxStoredIconSidePixels and encodes it as PNG without alpha. Frees `body`.
    static PreparedIcon prepareIcon(long responseCode, std::vector<char>& body);
    // Any thread (the file worker). Writes `png` atomically as the icon of `gameName` in
    // `directory` (the writable one, ending with '/'), whose icon list then names it.
    // Empty on success, else why it was not saved (the previous icon, if any, stays).
    static std::string writeIcon(const std::vector<std::uint8_t>& png, const std::string& gameName,
                                 const std::string& directory);
    // Whether the file at `path` (absolute, or resource-relative like a sprite's) is a
    // whole picture within kMaxStoredIconSidePixels a side, judged from its header and
    // chunks without decoding it; an icon saved by an older build may be far larger.
    static bool isIconWithinBounds(const std::string& path);
    // Any thread. Removes the icons the game wrote in `directory` whose names are not in
    // `keptNames`, and forgets them; no other file is touched. Returns the lines to log.
    static std::vector<std::string> removeIconsNotNamed(const std::set<std::string>& keptNames,
                                                        const std::string& directory);

private:
    // Any thread: replaces the cache at `path`; the failure line to log, if any.
    static std::vector<std::string> writeCache(const std::string& path, const std::string& text);
};
