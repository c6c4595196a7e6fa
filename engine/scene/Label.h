// A line or block of text drawn from a TrueType font: the font is a .ttf path (looked up
// like pictures) or a family name ("Arial" is the bundled Liberation Sans). With
// dimensions the text wraps at their width and aligns inside them; without, the label is
// as large as its text. Glyphs are rendered white and tinted by the node colour, so a
// colour change costs no new rendering.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

class Label : public Sprite {
public:
    // `fontSize` and `dimensions` in points; zero dimensions: the size of the text.
    static Label* create(const std::string& text, const std::string& fontNameOrPath, float fontSize,
                         Size dimensions = {}, TextAlignment alignment = TextAlignment::Center,
                         VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);
    using Sprite::init;
    bool init(const std::string& text, const std::string& fontNameOrPath, float fontSize,
              Size dimensions, TextAlignment alignment, VerticalTextAlignment verticalAlignment);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setFontName(const std::string& fontNameOrPath);
    const std::string& fontName() const { return fontName_; }
    void setFontSize(float points);
    float fontSize() const { return fontSize_; }
    void setDimensions(Size dimensions);
    Size dimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment horizontalAlignment() const { return alignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment verticalAlignment() const { return verticalAlignment_; }

    // The font file a name or path resolves to, or empty when there is none. A family name
    // the table does not know gets the bundled default font.
    static std::string fontFileFor(const std::string& fontNameOrPath);

private:
    void render();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment_ = VerticalTextAlignment::Top;
};

}  // namespace engine
