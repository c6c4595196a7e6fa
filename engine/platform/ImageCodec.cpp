#include "engine/platform/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

constexpr int kAllFormats = IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF;

// SDL_image loads its format plug-ins once; decoding works without it for most formats
// but initialising keeps the first decode from paying for the load in a frame.
void initImageLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(kAllFormats); });
}

std::mutex& observerMutex() {
    static auto* const mutex = new std::mutex();
    return *mutex;
}

std::function<void()>& decodeObserver() {
    static auto* const observer = new std::function<void()>();
    return *observer;
}

void notifyDecodeObserver() {
    std::function<void()> observer;
    {
        std::lock_guard lock(observerMutex());
        observer = decodeObserver();
    }
    if (observer) observer();
}

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* openVectorWriter(std::vector<std::uint8_t>& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 { return self->size(self); };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* target = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        target->insert(target->end(), from, from + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

SDL_Surface* surfaceOf(const Image& image) {
    // SDL only reads the pixels through the surface, so a const_cast is safe here.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                              image.width, image.height, 32, image.width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

// Hands `save` the surface to save, the pixels as they are or converted to opaque RGB;
// false, with SDL's reason in `error` when given, when that or `save` fails.
template <typename Save>
bool saveThroughSurface(const Image& image, bool keepAlpha, std::string* error, Save save) {
    auto fail = [error](const char* reason) {
        if (error) *error = reason;
        return false;
    };
    if (image.empty()) return fail("empty image");
    initImageLibraryOnce();
    SDL_Surface* source = surfaceOf(image);
    if (!source) return fail(SDL_GetError());
    SDL_Surface* toSave =
        keepAlpha ? source : SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGB24, 0);
    if (!toSave) {
        SDL_FreeSurface(source);
        return fail(SDL_GetError());
    }
    bool saved = save(toSave);
    if (!saved && error) *error = SDL_GetError();
    if (toSave != source) SDL_FreeSurface(toSave);
    SDL_FreeSurface(source);
    return saved;
}

// SDL_image's picture in its own pixel format, or null with SDL's reason set.
SDL_Surface* decodeSurface(const std::uint8_t* bytes, std::size_t length, const char* decoderType) {
    initImageLibraryOnce();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(length));
    if (!stream) return nullptr;
    return decoderType ? IMG_LoadTyped_RW(stream, 1, decoderType) : IMG_Load_RW(stream, 1);
}

// Frees `decoded`. Direct formats are converted straight into the image's pixels, so a
// decode holds two copies of a picture at most; indexed ones (whose colour key SDL turns
// into alpha) go through an RGBA surface.
DecodeResult imageOf(SDL_Surface* decoded) {
    DecodeResult result;
    Image image;
    image.width = decoded->w;
    image.height = decoded->h;
    image.rgba.resize(static_cast<std::size_t>(decoded->w) * decoded->h * 4);
    const int rowBytes = decoded->w * 4;
    SDL_Surface* source = decoded;
    if (SDL_ISPIXELFORMAT_INDEXED(decoded->format->format)) {
        source = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
        if (!source) {
            result.error = SDL_GetError();
            return result;
        }
    }
    SDL_LockSurface(source);
    const int converted =
        SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels,
                          source->pitch, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), rowBytes);
    SDL_UnlockSurface(source);
    if (converted != 0) result.error = SDL_GetError();
    SDL_FreeSurface(source);
    if (converted == 0) result.image = std::move(image);
    return result;
}

}  // namespace

DecodeResult decodeImage(const std::uint8_t* bytes, std::size_t length, const char* decoderType) {
    notifyDecodeObserver();
    if (!bytes || length == 0) return {std::nullopt, "no data"};
    SDL_Surface* decoded = decodeSurface(bytes, length, decoderType);
    if (!decoded) return {std::nullopt, SDL_GetError()};
    return imageOf(decoded);
}

void setDecodeObserver(std::function<void()> observer) {
    std::lock_guard lock(observerMutex());
    decodeObserver() = std::move(observer);
}

DecodeResult decodeImageFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return {std::nullopt, "unreadable file"};
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) return {std::nullopt, "unreadable file"};
    notifyDecodeObserver();
    if (bytes.empty()) return {std::nullopt, "no data"};
    SDL_Surface* decoded = decodeSurface(bytes.data(), bytes.size(), nullptr);
    if (!decoded) return {std::nullopt, SDL_GetError()};
    // The file's bytes are not needed once decoded: freed before the pixels are copied.
    std::vector<std::uint8_t>().swap(bytes);
    return imageOf(decoded);
}

// SDL_image's own file writer reports success though its writes fail on a full disk and
// leaves a truncated file at the path: the picture is encoded whole in memory first, and
// the file replaced atomically, so the path holds the whole picture or what it held before.
bool savePng(const Image& image, const std::string& path, bool keepAlpha, std::string* error) {
    const std::optional<std::vector<std::uint8_t>> png = encodePng(image, keepAlpha, error);
    if (!png) return false;
    std::string errorText;
    const std::string_view bytes(reinterpret_cast<const char*>(png->data()), png->size());
    if (replaceFileAtomically(path, bytes, errorText) == ReplaceOutcome::Replaced) return true;
    if (error) *error = errorText;
    return false;
}

std::optional<std::vector<std::uint8_t>> encodePng(const Image& image, bool keepAlpha,
                                                   std::string* error) {
    std::vector<std::uint8_t> bytes;
    bool encoded = saveThroughSurface(image, keepAlpha, error, [&bytes](SDL_Surface* surface) {
        SDL_RWops* stream = openVectorWriter(bytes);
        return stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
    });
    if (!encoded) return std::nullopt;
    return bytes;
}

}  // namespace engine
