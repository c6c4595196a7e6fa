// The surround draws in the background's own coordinates (it sits at its origin), out to
// the window's sides: setBackground centres the background, and a transition moves the
// whole scene, surround and all. A window no wider than the background draws nothing.
#include "BackgroundSurround.h"

#include <cassert>
#include <cmath>

#include "engine/base/Ref.h"
#include "engine/core/Director.h"

namespace {

constexpr int kSurroundZ = 0;               // after the pictures behind (z < 0), before the rest
constexpr float kSeamOverlapPoints = 1;     // bands reach this far under the picture's edge
constexpr float kFullWidthSlackPoints = 1;  // a picture this close to both edges spans the width
// The centre of the outermost pixel column: sampling there keeps the neighbouring column out
// of the filtered colour. (Backgrounds keep tile joints and floor seams off their side
// edges, or a joint stretched sideways would be a band.)
constexpr float kEdgeColumnCentrePixels = 0.5f;

engine::Color4B displayedTint(const engine::Sprite& sprite) {
    const engine::Color3B tint = sprite.displayedColor();
    return {tint.r, tint.g, tint.b, sprite.displayedOpacity()};
}

// Each row of the sprite's left and right pixel columns, stretched `reach` points outward.
void addEdgeBands(engine::DrawList& list, const engine::AffineTransform& toWorld,
                  const engine::Sprite& sprite, float reach) {
    const engine::Size size = sprite.contentSize();
    const engine::Rect pixels = sprite.textureRect();
    const engine::Rect leftColumn(pixels.minX() + kEdgeColumnCentrePixels, pixels.minY(), 0,
                                  pixels.size.height);
    const engine::Rect rightColumn(pixels.maxX() - kEdgeColumnCentrePixels, pixels.minY(), 0,
                                   pixels.size.height);
    engine::Sprite::addPictureQuad(list, toWorld, sprite.texture(),
                                   engine::Rect(-reach, 0, reach + kSeamOverlapPoints, size.height),
                                   sprite.isFlipX() ? rightColumn : leftColumn, false,
                                   displayedTint(sprite), sprite.blendMode());
    engine::Sprite::addPictureQuad(
        list, toWorld, sprite.texture(),
        engine::Rect(size.width - kSeamOverlapPoints, 0, reach + kSeamOverlapPoints, size.height),
        sprite.isFlipX() ? leftColumn : rightColumn, false, displayedTint(sprite),
        sprite.blendMode());
}

// Copies of the sprite side by side out to `reach` points, every other one mirrored, so
// each copy meets its neighbour with the same column of pixels.
void addMirroredCopies(engine::DrawList& list, const engine::AffineTransform& toWorld,
                       const engine::Sprite& sprite, float reach) {
    const engine::Size size = sprite.contentSize();
    if (size.width <= 0) return;
    const int copies = static_cast<int>(std::ceil(reach / size.width));
    for (int copy = 1; copy <= copies; ++copy) {
        const bool mirrored = (copy % 2 == 1) != sprite.isFlipX();
        for (float side : {-1.0f, 1.0f}) {
            engine::Sprite::addPictureQuad(
                list, toWorld, sprite.texture(),
                engine::Rect(side * size.width * static_cast<float>(copy), 0, size.width,
                             size.height),
                sprite.textureRect(), mirrored, displayedTint(sprite), sprite.blendMode());
        }
    }
}

}  // namespace

BackgroundSurround* BackgroundSurround::addTo(engine::Sprite* background) {
    assert(background && "create the background sprite before its surround");
    BackgroundSurround* surround = engine::createAutoreleased<BackgroundSurround>();
    background->addChild(surround, kSurroundZ);
    return surround;
}

void BackgroundSurround::draw(engine::DrawList& list, const engine::AffineTransform& nodeToWorld) {
    const auto* background = dynamic_cast<const engine::Sprite*>(parent());
    if (!background) return;
    const float width = background->contentSize().width;
    const float reach =
        (engine::Director::shared().winSize().width - width) * 0.5f + kSeamOverlapPoints;
    if (reach <= kSeamOverlapPoints) return;
    // The surround sits at the background's origin: its frame is the background's.
    for (const engine::Node* child : background->children()) {
        const auto* behind = dynamic_cast<const engine::Sprite*>(child);
        if (!behind || behind->zOrder() >= 0 || !behind->isVisible()) continue;
        const engine::Rect box = behind->boundingBox();
        if (box.minX() > kFullWidthSlackPoints || box.maxX() < width - kFullWidthSlackPoints)
            continue;
        addMirroredCopies(list, nodeToWorld.concat(behind->nodeToParentTransform()), *behind,
                          reach);
    }
    addEdgeBands(list, nodeToWorld, *background, reach);
}
