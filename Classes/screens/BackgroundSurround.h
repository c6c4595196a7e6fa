// What a window wider (or taller) than a scene's picture shows around it. Scenes scale to
// the window's height and keep every position a fraction of their 1024-wide background, so
// a wide window has room left and right of it, and a window resized to another shape after
// launch shows the launch frame fitted, with room at the sides or above and below. This node
// fills that room, behind the scene's content: the background's outermost pixel columns and
// rows stretched outward (wall, worktop and floor go on in their colours), and a picture that
// shows through it across its whole width (the kitchen's wallpaper) mirrored at each side,
// so its pattern goes on without a seam.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class BackgroundSurround : public engine::Node {
public:
    // Adds a surround to `background` as its child: drawn after the pictures behind the
    // background and the background itself, before its content. It reads their pictures
    // when it draws, so a wallpaper chosen later continues too.
    static BackgroundSurround* addTo(engine::Sprite* background);

    void draw(engine::DrawList& list, const engine::AffineTransform& nodeToWorld) override;
};
