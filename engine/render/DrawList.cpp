/*
 * Each call appends one command, so the vector keeps painting order and clip commands stay in
 * place between the quads they bound.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::addQuad(const Texture* texture, const DrawVertex (&corners)[4], BlendMode blend) {
    DrawCommand& command = commands_.emplace_back();
    command.kind = DrawCommand::Kind::Quad;
    command.texture = texture;
    command.blend = blend;
    std::copy(std::begin(corners), std::end(corners), command.corners);
}

void DrawList::pushClip(const Rect& worldRect) {
    DrawCommand& command = commands_.emplace_back();
    command.kind = DrawCommand::Kind::PushClip;
    command.clipRect = worldRect;
}

void DrawList::popClip() {
    commands_.emplace_back().kind = DrawCommand::Kind::PopClip;
}

// Walks the whole list each time and skips clip commands: push, quad, quad, pop gives 2.
std::size_t DrawList::quadCount() const {
    return static_cast<std::size_t>(std::count_if(commands_.begin(), commands_.end(), [](auto& c) {
        return c.kind == DrawCommand::Kind::Quad;
    }));
}

}  // namespace engine
