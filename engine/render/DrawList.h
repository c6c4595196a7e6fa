// What one frame draws, in painting order: textured or plain coloured quads in world
// points (origin lower-left), and clip rectangles. Nodes fill it while the tree is
// visited; a renderer turns it into draw calls. Nothing here touches SDL.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Texture;

struct DrawVertex {
    Point position;  // world points
    float u = 0;     // texture coordinates, 0..1 over the whole texture
    float v = 0;     // v = 0 is the top row of the picture
    Color4B color;   // tint and opacity, multiplied with the texel
};

enum class BlendMode : std::uint8_t { Alpha, Additive };

struct DrawCommand {
    enum class Kind : std::uint8_t { Quad, PushClip, PopClip };
    Kind kind = Kind::Quad;
    const Texture* texture = nullptr;  // null: a plain coloured quad
    BlendMode blend = BlendMode::Alpha;
    // Quad corners in the order bottom-left, bottom-right, top-right, top-left.
    DrawVertex corners[4];
    Rect clipRect;  // world points, for PushClip; clips nest by intersection
};

class DrawList {
public:
    void addQuad(const Texture* texture, const DrawVertex (&corners)[4],
                 BlendMode blend = BlendMode::Alpha);
    void pushClip(const Rect& worldRect);
    void popClip();
    void clear() { commands_.clear(); }
    // A list built for a captured picture (a photo saved to a file) rather than the screen:
    // nodes left out of captures are not visited into it.
    void setForCapture(bool forCapture) { forCapture_ = forCapture; }
    bool isForCapture() const { return forCapture_; }

    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t quadCount() const;

private:
    std::vector<DrawCommand> commands_;
    bool forCapture_ = false;
};

}  // namespace engine
