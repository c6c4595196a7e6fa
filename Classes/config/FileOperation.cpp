// The cache file written atomically and read back with the shipped default answer as
// fallback; icons checked, decoded, scaled down and saved as opaque PNG; the list of icons
// written.
#include "config/FileOperation.h"

#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "config/IconPicture.h"
#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/ImageHeader.h"

namespace {

// Keeps the last answer and its icons in the writable directory. An answer is saved first and then
// icons it no longer names are removed; reading prefers the cached text and falls back to the
// shipped one. An icon goes through prepareIcon, which turns a response body into PNG bytes, and
// then writeIcon, which stores them and records the name in a list file. That list is the state
// shared by writing and removing, so both hold one mutex while they read and rewrite it.
constexpr const char* kIconSuffix = ".png";
// The cached answer once came over the network, so it may be no larger than a body.
constexpr std::size_t kMaxCacheBytes = engine::HttpClient::kMaxBodyBytes;
// Enough of a saved icon to hold its header (ours are PNG: the size is in byte 16).
constexpr std::size_t kIconHeaderProbeBytes = 4096;
// A stored icon is at most 64x64 RGB as PNG: some 12 KB, and never more than this.
constexpr std::size_t kMaxStoredIconBytes = 64 * 1024;

// The text up to its first zero byte, as a C reader of the file would see it.
std::string textOf(const std::vector<std::uint8_t>& bytes) {
    // The size bound ends the loop when there is no zero byte. Bytes 'a', 'b', 0, 'c' give "ab".
    std::size_t length = 0;
    while (length < bytes.size() && bytes[length] != 0) ++length;
    return std::string(reinterpret_cast<const char*>(bytes.data()), length);
}

// A size that cannot be read, as for a missing file, answers false, so callers must still deal
// with absence themselves. A file of exactly maxBytes passes.
bool isLargerThan(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    return !error && size > maxBytes;
}

// The file worker changes the icon list, and so may a caller on the main thread (a test).
std::mutex& iconListMutex() {
    // Allocated once and never deleted, so a worker still running while statics are destroyed at
    // exit can lock it.
    static auto* const mutex = new std::mutex();
    return *mutex;
}

// A missing or oversized list reads as empty. Names are checked again here because removal turns
// each one into a path to unlink.
std::set<std::string> readIconList(const std::string& path) {
    std::set<std::string> names;
    if (isLargerThan(path, kMaxCacheBytes)) return names;
    std::ifstream in(path);
    for (std::string name; std::getline(in, name);) {
        if (FileOperation::isSafeIconName(name)) names.insert(name);
    }
    return names;
}

// One name a line works because isSafeIconName refuses control characters, a line break among
// them; a name holding one would read back as two.
bool writeIconList(const std::string& path, const std::set<std::string>& names,
                   std::string& errorText) {
    std::string text;
    for (const std::string& name : names) text += name + "\n";
    return engine::replaceFileAtomically(path, text, errorText) == engine::ReplaceOutcome::Replaced;
}

std::string sizeText(const engine::ImageHeader& header) {
    return std::to_string(header.widthPixels) + "x" + std::to_string(header.heightPixels);
}

// Both sides must lie in 1 to maxSidePixels, so a picture with a zero side is refused too.
bool withinSide(const engine::ImageHeader& header, std::uint32_t maxSidePixels) {
    return header.widthPixels > 0 && header.heightPixels > 0 &&
           header.widthPixels <= maxSidePixels && header.heightPixels <= maxSidePixels;
}

}  // namespace

std::string FileOperation::cacheFilePath() {
    return engine::FileSystem::shared().writablePath() + kCacheFileName;
}

// The note gives the full length, so a shortened entry cannot be taken for the whole answer.
std::string FileOperation::answerForLog(const std::string& text) {
    if (text.size() <= kMaxLoggedAnswerBytes) return text;
    return text.substr(0, kMaxLoggedAnswerBytes) + "... (" + std::to_string(text.size()) +
           " bytes in all)";
}

// An empty result means success; otherwise it holds one line for the log, worded by whether the
// file could not be created or not be written.
std::vector<std::string> FileOperation::writeCache(const std::string& path,
                                                   const std::string& text) {
    std::string errorText;
    switch (engine::replaceFileAtomically(path, text, errorText)) {
        case engine::ReplaceOutcome::Replaced:
            return {};
        case engine::ReplaceOutcome::NotCreated:
            return {"can not create file " + path + " (" + errorText + ")"};
        case engine::ReplaceOutcome::NotWritten:
            break;
    }
    return {"can not write file " + path + " (" + errorText + ")"};
}

// A null text is saved as an empty file.
bool FileOperation::saveToFile(engine::String* text) {
    std::vector<std::string> failures = writeCache(cacheFilePath(), text ? text->text() : "");
    for (const std::string& line : failures) engine::log("%s", line.c_str());
    return failures.empty();
}

void FileOperation::saveAnswerInBackground(const std::string& text,
                                           std::set<std::string> keptNames) {
    // Both paths are worked out here, on the calling thread, and the job owns copies of all it
    // needs, so nothing of the caller's has to outlive this call.
    engine::HttpClient::shared().runOnFileWorker(
        [text, keptNames = std::move(keptNames), path = cacheFilePath(),
         directory = engine::FileSystem::shared().writablePath()]() -> std::any {
            std::vector<std::string> lines = writeCache(path, text);
            // Icons go only once the new answer is stored. After a failed write the old answer is
            // still the cached one, and its icons must stay.
            if (lines.empty()) lines = removeIconsNotNamed(keptNames, directory);
            return lines;
        },
        [](std::any& result) {
            // The cast must name exactly the type the job returned; a mismatch throws
            // std::bad_any_cast.
            for (const std::string& line : std::any_cast<std::vector<std::string>&>(result))
                engine::log("%s", line.c_str());
        });
}

std::optional<std::string> FileOperation::readCacheText(const std::string& path,
                                                        std::vector<std::string>& logLines) {
    // Checked before reading, so an oversized file is never loaded into memory.
    if (isLargerThan(path, kMaxCacheBytes)) {
        logLines.push_back("SDK::" + path + " is larger than " + std::to_string(kMaxCacheBytes) +
                           " bytes; read as absent");
        return std::nullopt;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    if (in.bad()) return std::nullopt;
    // With no zero byte find() gives npos, and substr then keeps the whole text.
    return text.substr(0, text.find('\0'));
}

engine::String* FileOperation::readFile() {
    std::vector<std::string> logLines;
    std::optional<std::string> cached = readCacheText(cacheFilePath(), logLines);
    for (const std::string& line : logLines) engine::log("%s", line.c_str());
    // The presence of a cache decides, not its content: an empty cache file is returned as an
    // empty text and the shipped answer is not used.
    return cached ? textRead(engine::String::create(*cached)) : readDefaultAnswer();
}

engine::String* FileOperation::readDefaultAnswer() {
    engine::FileSystem& files = engine::FileSystem::shared();
    // A first run has no cache; that is no reason for a message box.
    files.setPopupNotify(false);
    auto shipped = files.readFile(kDefaultAnswerResource);
    // Null here reaches the caller of readFile() when there is neither a cache nor a shipped
    // answer.
    if (!shipped) return nullptr;
    engine::String* text = engine::String::create(textOf(*shipped));
    engine::log("str %s", answerForLog(text->text()).c_str());
    return textRead(text);
}

// The shared last step of both read paths. The text must not be null, as it is dereferenced for
// the log.
engine::String* FileOperation::textRead(engine::String* text) {
    engine::FileSystem::shared().setPopupNotify(false);
    engine::log("%s", answerForLog(text->text()).c_str());
    return text;
}

bool FileOperation::isSafeIconName(const std::string& gameName) {
    if (gameName.empty() || gameName.find("..") != std::string::npos) return false;
    // The unsigned type matters: bytes of a UTF-8 name above 0x7f would be negative in a signed
    // char and fail the < 0x20 test. "a/b" and "a..b" are refused, "Tea Party 2" passes.
    for (unsigned char c : gameName) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

// An unsafe name gives an empty path, which callers must test for. The directory and name are
// joined without a separator, so writablePath() has to end with one.
std::string FileOperation::iconPathFor(const std::string& gameName) {
    if (!isSafeIconName(gameName)) return std::string();
    return engine::FileSystem::shared().writablePath() + gameName + kIconSuffix;
}

// Takes the bytes out of body, which is left empty whatever the outcome. The result carries either
// the PNG or a reason. Checks run from cheap to costly: status, header, declared size, chunks, and
// only then the decoder.
FileOperation::PreparedIcon FileOperation::prepareIcon(long responseCode, std::vector<char>& body) {
    std::vector<char> bytes = std::move(body);
    body = {};
    if (responseCode < 200 || responseCode > 299)
        return {{}, "the answer is HTTP " + std::to_string(responseCode) + ", not a picture"};
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::optional<engine::ImageHeader> header = engine::readImageHeader(data, bytes.size());
    if (!header) return {{}, "not a PNG, JPEG or TIFF picture"};
    // Tested on the header alone, so a small file declaring huge sides is refused before the
    // decoder would allocate its pixels.
    if (!withinSide(*header, kMaxIconSidePixels)) {
        return {{},
                "the picture declares " + sizeText(*header) + " pixels, over " +
                    std::to_string(kMaxIconSidePixels) + " a side"};
    }
    if (!engine::holdsEveryChunk(*header, data, bytes.size()))
        return {{}, "the picture's chunks run past its end"};
    engine::DecodeResult decoded =
        engine::decodeImage(data, bytes.size(), engine::decoderTypeOf(header->format));
    // The pointer data refers into bytes, so nothing after this line may read through it.
    bytes = {};
    if (!decoded.image) return {{}, "the picture does not decode: " + decoded.error};
    const engine::Image shown =
        icon_picture::fitWithin(*decoded.image, static_cast<int>(kMaxStoredIconSidePixels));
    decoded.image.reset();
    std::string errorText;
    std::optional<std::vector<std::uint8_t>> png =
        engine::encodePng(shown, /*keepAlpha=*/false, &errorText);
    if (!png) return {{}, "the picture does not encode: " + errorText};
    return {std::move(*png), {}};
}

// An empty result means the icon was saved. The directory must end with a separator, since the
// name is appended directly.
std::string FileOperation::writeIcon(const std::vector<std::uint8_t>& png,
                                     const std::string& gameName, const std::string& directory) {
    if (!isSafeIconName(gameName)) return "the game name is not a safe file name";
    const std::string path = directory + gameName + kIconSuffix;
    std::string errorText;
    std::string_view pngBytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (engine::replaceFileAtomically(path, pngBytes, errorText) !=
        engine::ReplaceOutcome::Replaced)
        return errorText;

    // Held over the whole read, insert and write. Otherwise two threads could read the same list,
    // and the later write would drop the other's name.
    std::lock_guard lock(iconListMutex());
    const std::string listPath = directory + kIconListFileName;
    std::set<std::string> names = readIconList(listPath);
    // The icon is saved; a list that cannot be written only keeps it from later removal.
    if (names.insert(gameName).second) writeIconList(listPath, names, errorText);
    return std::string();
}

bool FileOperation::isIconWithinBounds(const std::string& path) {
    const std::string located = engine::FileSystem::shared().locate(path);
    std::ifstream in(located, std::ios::binary);
    std::vector<char> probe(kIconHeaderProbeBytes);
    in.read(probe.data(), static_cast<std::streamsize>(probe.size()));
    // The count read is passed rather than the probe's size, because an icon shorter than the
    // probe leaves the rest of the buffer as zeros.
    std::optional<engine::ImageHeader> header = engine::readImageHeader(
        reinterpret_cast<const std::uint8_t*>(probe.data()), static_cast<std::size_t>(in.gcount()));
    if (!header || !withinSide(*header, kMaxStoredIconSidePixels) ||
        isLargerThan(located, kMaxStoredIconBytes))
        return false;
    // The chunks, read without decoding: a torn file would show as a missing picture.
    in.clear();
    // The clear() above has to come first: a read shorter than the probe sets the fail bit, and
    // seekg does not move a failed stream.
    in.seekg(0);
    std::vector<char> whole(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    return engine::holdsEveryChunk(*header, reinterpret_cast<const std::uint8_t*>(whole.data()),
                                   whole.size());
}

// Looks only at listed names, so other files in the directory are never touched. With a, b and c
// listed and b kept, a.png and c.png are unlinked and the list becomes b alone.
std::vector<std::string> FileOperation::removeIconsNotNamed(const std::set<std::string>& keptNames,
                                                            const std::string& directory) {
    std::vector<std::string> lines;
    std::lock_guard lock(iconListMutex());
    const std::string listPath = directory + kIconListFileName;
    std::set<std::string> written = readIconList(listPath);
    std::set<std::string> remaining;
    for (const std::string& name : written) {
        if (keptNames.count(name)) {
            remaining.insert(name);
            continue;
        }
        std::string path = directory + name + kIconSuffix;
        // A file that is already gone adds no log line, yet its name still leaves the list.
        if (::unlink(path.c_str()) == 0) lines.push_back("SDK::icon removed: " + path);
    }
    std::string errorText;
    // An unchanged list is not rewritten.
    if (remaining != written && !writeIconList(listPath, remaining, errorText))
        lines.push_back("SDK::icon list not written: " + errorText);
    return lines;
}
