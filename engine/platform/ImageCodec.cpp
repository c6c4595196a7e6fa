#include "engine/platform/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

namespace engine {
namespace {

constexpr int kAllFormats = IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF;

// SDL_image loads its format plug-ins once; decoding works without it for most formats
// but initialising keeps the first decode from paying for the load in a frame.
void initImageLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(kAllFormats); });
}

}  // namespace

DecodeResult decodeImage(const std::uint8_t* bytes, std::size_t length) {
    DecodeResult result;
    if (!bytes || length == 0) {
        result.error = "no data";
        return result;
    }
    initImageLibraryOnce();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(length));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        result.error = SDL_GetError();
        return result;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        result.error = SDL_GetError();
        return result;
    }
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(row) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    result.image = std::move(image);
    return result;
}

DecodeResult decodeImageFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return {std::nullopt, "unreadable file"};
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) return {std::nullopt, "unreadable file"};
    return decodeImage(bytes.data(), bytes.size());
}

bool savePng(const Image& image, const std::string& path, bool keepAlpha, std::string* error) {
    auto fail = [error](const char* reason) {
        if (error) *error = reason;
        return false;
    };
    if (image.empty()) return fail("empty image");
    initImageLibraryOnce();
    // SDL only reads the pixels through the surface, so a const_cast is safe here.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!source) return fail(SDL_GetError());
    SDL_Surface* toSave = source;
    if (!keepAlpha) {
        toSave = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGB24, 0);
        if (!toSave) {
            SDL_FreeSurface(source);
            return fail(SDL_GetError());
        }
    }
    bool saved = IMG_SavePNG(toSave, path.c_str()) == 0;
    if (!saved && error) *error = SDL_GetError();
    if (toSave != source) SDL_FreeSurface(toSave);
    SDL_FreeSurface(source);
    return saved;
}

}  // namespace engine
