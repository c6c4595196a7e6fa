/*
 * Draws text with SDL_ttf into a texture that the label then shows as a sprite. Each setter stores
 * its value and calls render, which finds the font file, opens it at a pixel size, renders the
 * wrapped text and copies it into a canvas for a new texture. Changing several properties
 * therefore renders several times. Open fonts are shared by all labels through one table, and
 * sizes given in points become pixels by the content scale factor read at each render.
 */
#include "engine/scene/Label.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

// Family names the game asks for, and the bundled font that stands in for each.
struct FontFamily {
    const char* name;
    const char* file;
};
constexpr FontFamily kFontFamilies[] = {
    {"Arial", "fonts/LiberationSans-Regular.ttf"},
};
constexpr const char* kDefaultFontFile = "fonts/LiberationSans-Regular.ttf";
constexpr int kMinimumPixelSize = 1;

bool hasFontExtension(const std::string& name) {
    auto endsWith = [&](const char* suffix) {
        std::size_t length = std::strlen(suffix);
        // The length check comes first, since the subtraction would wrap for a name shorter than
        // the suffix; case is ignored, so ".TTF" counts.
        return name.size() >= length &&
               SDL_strcasecmp(name.c_str() + name.size() - length, suffix) == 0;
    };
    return endsWith(".ttf") || endsWith(".otf");
}

// Fonts stay open for the life of the process: a game uses a handful of (file, size)
// pairs, and opening one parses the whole file. The table itself is never destroyed, so
// the open fonts stay reachable to the very end instead of being dropped at exit unclosed.
TTF_Font* openFont(const std::string& file, int pixelSize) {
    static auto& openFonts = *new std::map<std::pair<std::string, int>, TTF_Font*>;
    // The size is part of the key: one file at 12 and at 24 pixels is two open fonts.
    auto key = std::make_pair(file, pixelSize);
    if (auto found = openFonts.find(key); found != openFonts.end()) return found->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log("Label: cannot start SDL_ttf: %s", TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) log("Label: cannot open font \"%s\": %s", file.c_str(), TTF_GetError());
    // A failure is not stored, so the next render tries the file again and logs again.
    if (font) openFonts[key] = font;
    return font;
}

int wrappedAlign(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        // Leaves the switch for the centred return below, which also serves a value outside the
        // enum.
        case TextAlignment::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// Where a block of `inner` pixels starts inside `outer` for a leading/centre/trailing
// alignment (0, 1, 2).
int alignedOffset(int outer, int inner, int which) {
    if (which == 0) return 0;
    // 60 pixels in 100 start at 20; 140 in 100 start at -20, and render cuts what lies outside.
    if (which == 1) return (outer - inner) / 2;
    return outer - inner;
}

}  // namespace

std::string Label::fontFileFor(const std::string& fontNameOrPath) {
    std::string file = kDefaultFontFile;
    // A name with a font extension is taken as a path and does not fall back here: the result is
    // empty when the file is missing, and render then chooses the bundled font.
    if (hasFontExtension(fontNameOrPath)) {
        file = fontNameOrPath;
    } else {
        // Names match exactly, case included; "arial" misses the table and keeps the default file.
        auto family = std::find_if(std::begin(kFontFamilies), std::end(kFontFamilies),
                                   [&](const FontFamily& f) { return fontNameOrPath == f.name; });
        if (family != std::end(kFontFamilies)) file = family->file;
    }
    return FileSystem::shared().locate(file);
}

Label* Label::create(const std::string& text, const std::string& fontNameOrPath, float fontSize,
                     Size dimensions, TextAlignment alignment,
                     VerticalTextAlignment verticalAlignment) {
    return createAutoreleased<Label>(text, fontNameOrPath, fontSize, dimensions, alignment,
                                     verticalAlignment);
}

bool Label::init(const std::string& text, const std::string& fontNameOrPath, float fontSize,
                 Size dimensions, TextAlignment alignment,
                 VerticalTextAlignment verticalAlignment) {
    // Comes before render, which already sets the sprite's texture.
    Sprite::init();
    text_ = text;
    fontName_ = fontNameOrPath;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    verticalAlignment_ = verticalAlignment;
    render();
    return true;
}

void Label::setString(const std::string& text) {
    // Unchanged text keeps its texture, so setting the same string every frame costs only a
    // comparison.
    if (text == text_) return;
    text_ = text;
    render();
}

void Label::setFontName(const std::string& fontNameOrPath) {
    fontName_ = fontNameOrPath;
    render();
}

void Label::setFontSize(float points) {
    fontSize_ = points;
    render();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    render();
}

void Label::setHorizontalAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    render();
}

void Label::setVerticalAlignment(VerticalTextAlignment alignment) {
    verticalAlignment_ = alignment;
    render();
}

void Label::render() {
    const float factor = textureContentScaleFactor();
    // A width of 120 points at factor 1.5 gives 180 pixels; 0 stays 0 and means no fixed width.
    const int boxWidth = static_cast<int>(std::lround(dimensions_.width * factor));
    const int boxHeight = static_cast<int>(std::lround(dimensions_.height * factor));
    auto showEmpty = [&] {
        setTexture(Texture::createEmpty(), SizeRule::FromTexture);
        // Set after the texture, so that the label keeps its box size instead of the empty
        // texture's 0 × 0.
        setContentSize(dimensions_);
    };

    std::string file = fontFileFor(fontName_);
    if (file.empty()) {
        file = FileSystem::shared().locate(kDefaultFontFile);
        log("Label: font \"%s\" not found; %s", fontName_.c_str(),
            file.empty() ? "nor the bundled one: the text is not shown" : "using the bundled one");
        if (file.empty()) return showEmpty();
    }
    // SDL_ttf needs a positive size: 0.3 points at factor 1 would round to 0 and is raised to 1.
    int pixelSize = std::max(kMinimumPixelSize, static_cast<int>(std::lround(fontSize_ * factor)));
    TTF_Font* font = openFont(file, pixelSize);
    if (!font || text_.empty()) return showEmpty();

    // The font is shared, so another label may have left its own alignment in it; it must be set
    // before each rendering. It aligns lines within the block, while alignedOffset places the
    // block in the box.
    TTF_SetFontWrappedAlign(font, wrappedAlign(alignment_));
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(
        font, text_.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(boxWidth));
    // RGBA32 puts the bytes in the order R, G, B, A on every platform, as the canvas needs for the
    // plain row copy below.
    SDL_Surface* text =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (!text) {
        // TTF_GetError reads SDL's own error text, so it also covers a failed conversion.
        log("Label: cannot render \"%s\": %s", text_.c_str(), TTF_GetError());
        return showEmpty();
    }

    // The text block sits inside the box by the two alignments; what overflows is cut.
    Image canvas;
    // Each side is chosen alone: with a width but no height, the text wraps and the canvas is as
    // tall as the result.
    canvas.width = boxWidth > 0 ? boxWidth : text->w;
    canvas.height = boxHeight > 0 ? boxHeight : text->h;
    // Zeros make every pixel transparent where no text is copied.
    canvas.rgba.assign(static_cast<std::size_t>(canvas.width) * canvas.height * 4, 0);
    // The casts rely on the order of the enumerators: Left and Top are 0, Center 1, Right and
    // Bottom 2. Reordering them would move the text.
    int left = alignedOffset(canvas.width, text->w, static_cast<int>(alignment_));
    int top = alignedOffset(canvas.height, text->h, static_cast<int>(verticalAlignment_));
    SDL_LockSurface(text);
    for (int row = 0; row < text->h; ++row) {
        int y = top + row;
        // Text 50 rows high centred in a box of 30 has top -10, so rows 10 to 39 are copied.
        if (y < 0 || y >= canvas.height) continue;
        // Text 140 wide centred in 100 has left -20: columns 20 up to but not including 120 are
        // copied, to canvas columns 0 to 99.
        int firstColumn = std::max(0, -left);
        int lastColumn = std::min(text->w, canvas.width - left);
        if (firstColumn >= lastColumn) continue;
        // Source rows are stepped by pitch, which may exceed width × 4 because of padding; canvas
        // rows are packed.
        std::memcpy(
            canvas.rgba.data() +
                (static_cast<std::size_t>(y) * canvas.width + left + firstColumn) * 4,
            static_cast<const std::uint8_t*>(text->pixels) + row * text->pitch + firstColumn * 4,
            static_cast<std::size_t>(lastColumn - firstColumn) * 4);
    }
    SDL_UnlockSurface(text);
    SDL_FreeSurface(text);
    // Made from memory without a source path, so the pixels stay for another upload.
    setTexture(Texture::createWithImage(std::move(canvas)), SizeRule::FromTexture);
}

}  // namespace engine
