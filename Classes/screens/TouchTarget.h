// What a screen waits for a child to touch next. The scenes answer it from their own step
// state (not from pixels), so the idle hints and the launcher's child-like autoplayer aim at
// what the game really expects.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

struct TouchTarget {
    enum class Kind {
        None,        // nothing takes a touch now (an animation or a transition plays)
        Tap,         // tap inside `box`
        Drag,        // press inside `box` and let go over `dropAt`
        NextButton,  // only the next button is left; `box` is its box
    };
    Kind kind = Kind::None;
    engine::Rect box;      // window points, origin lower-left; empty for None
    engine::Point dropAt;  // window points; meaningful for Drag only

    // `kind` aimed at the box `node` covers on the screen (its parent's transform applied).
    static TouchTarget on(const engine::Node& node, Kind kind = Kind::Tap);
};
