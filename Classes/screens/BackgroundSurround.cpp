// The surround draws in the background's own coordinates (it sits at its origin), out to
// the sides of what the screen shows (the director's visible frame: the frame, or more of
// the plane on a window resized to another shape). A transition moves the whole scene,
// surround and all. A screen showing nothing beside the background draws nothing.
#include "screens/BackgroundSurround.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/base/Ref.h"
#include "engine/director/Director.h"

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

// How far past the background's edges the screen shows, in the background's points.
struct Reach {
    float sides = 0;
    float aboveAndBelow = 0;
};

// The sprite's top and bottom pixel rows, stretched `reach` points up and down over the
// local span [left, left + width] (a copy of the sprite there, mirrored or not).
void addRowBands(engine::DrawList& list, const engine::AffineTransform& toWorld,
                 const engine::Sprite& sprite, float left, bool mirrored, float reach) {
    const engine::Size size = sprite.contentSize();
    const engine::Rect pixels = sprite.textureRect();
    const engine::Rect topRow(pixels.minX(), pixels.minY() + kEdgeColumnCentrePixels,
                              pixels.size.width, 0);
    const engine::Rect bottomRow(pixels.minX(), pixels.maxY() - kEdgeColumnCentrePixels,
                                 pixels.size.width, 0);
    engine::Sprite::addPictureQuad(list, toWorld, sprite.texture(),
                                   engine::Rect(left, size.height - kSeamOverlapPoints, size.width,
                                                reach + kSeamOverlapPoints),
                                   topRow, mirrored, displayedTint(sprite), sprite.blendMode());
    engine::Sprite::addPictureQuad(
        list, toWorld, sprite.texture(),
        engine::Rect(left, -reach, size.width, reach + kSeamOverlapPoints), bottomRow, mirrored,
        displayedTint(sprite), sprite.blendMode());
}

// Each row of the sprite's left and right pixel columns stretched outward to the sides'
// reach, and with room above and below as well, its corner pixels over the corners.
void addEdgeBands(engine::DrawList& list, const engine::AffineTransform& toWorld,
                  const engine::Sprite& sprite, Reach reach) {
    const engine::Size size = sprite.contentSize();
    const engine::Rect pixels = sprite.textureRect();
    const float leftX = pixels.minX() + kEdgeColumnCentrePixels;
    const float rightX = pixels.maxX() - kEdgeColumnCentrePixels;
    const float outerLeftX = sprite.isFlipX() ? rightX : leftX;
    const float outerRightX = sprite.isFlipX() ? leftX : rightX;
    const float sideWidth = reach.sides + kSeamOverlapPoints;
    const float rightStart = size.width - kSeamOverlapPoints;
    if (reach.sides <= 0) return;
    auto band = [&](const engine::Rect& local, const engine::Rect& column) {
        engine::Sprite::addPictureQuad(list, toWorld, sprite.texture(), local, column, false,
                                       displayedTint(sprite), sprite.blendMode());
    };
    band(engine::Rect(-reach.sides, 0, sideWidth, size.height),
         engine::Rect(outerLeftX, pixels.minY(), 0, pixels.size.height));
    band(engine::Rect(rightStart, 0, sideWidth, size.height),
         engine::Rect(outerRightX, pixels.minY(), 0, pixels.size.height));
    if (reach.aboveAndBelow <= 0) return;
    const float cornerHeight = reach.aboveAndBelow + kSeamOverlapPoints;
    const float topY = pixels.minY() + kEdgeColumnCentrePixels;
    const float bottomY = pixels.maxY() - kEdgeColumnCentrePixels;
    const float aboveStart = size.height - kSeamOverlapPoints;
    for (const float columnX : {outerLeftX, outerRightX}) {
        const float start = columnX == outerLeftX ? -reach.sides : rightStart;
        band(engine::Rect(start, aboveStart, sideWidth, cornerHeight),
             engine::Rect(columnX, topY, 0, 0));
        band(engine::Rect(start, -reach.aboveAndBelow, sideWidth, cornerHeight),
             engine::Rect(columnX, bottomY, 0, 0));
    }
}

// Copies of the sprite side by side out to the sides' reach, every other one mirrored, so
// each copy meets its neighbour with the same column of pixels; each with its rows
// stretched up and down when the screen shows more above and below.
void addMirroredCopies(engine::DrawList& list, const engine::AffineTransform& toWorld,
                       const engine::Sprite& sprite, Reach reach) {
    const engine::Size size = sprite.contentSize();
    if (size.width <= 0) return;
    if (reach.aboveAndBelow > 0)
        addRowBands(list, toWorld, sprite, 0, sprite.isFlipX(), reach.aboveAndBelow);
    const int copies = static_cast<int>(std::ceil(reach.sides / size.width));
    for (int copy = 1; copy <= copies; ++copy) {
        const bool mirrored = (copy % 2 == 1) != sprite.isFlipX();
        for (float side : {-1.0f, 1.0f}) {
            const float left = side * size.width * static_cast<float>(copy);
            engine::Sprite::addPictureQuad(
                list, toWorld, sprite.texture(), engine::Rect(left, 0, size.width, size.height),
                sprite.textureRect(), mirrored, displayedTint(sprite), sprite.blendMode());
            if (reach.aboveAndBelow > 0)
                addRowBands(list, toWorld, sprite, left, mirrored, reach.aboveAndBelow);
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
    const engine::Size size = background->contentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // The surround sits at the background's origin: its frame is the background's. The
    // reach is that of the background at rest, centred on the visible frame as
    // setBackground centres it, at its own scale: a transition or a layer animating the
    // scene's scale or position changes neither what the surround covers nor how many
    // copies it draws (a scene shrinking towards nothing would otherwise need hundreds).
    const engine::Rect visible = engine::Director::shared().visibleFrame();
    const engine::Size scale(background->scaleX(), background->scaleY());
    if (scale.width <= 0 || scale.height <= 0) return;
    const Reach reach{
        std::max((visible.size.width / scale.width - size.width) * 0.5f, 0.0f),
        std::max((visible.size.height / scale.height - size.height) * 0.5f, 0.0f),
    };
    if (reach.sides <= 0 && reach.aboveAndBelow <= 0) return;
    for (const engine::Node* child : background->children()) {
        const auto* behind = dynamic_cast<const engine::Sprite*>(child);
        if (!behind || behind->zOrder() >= 0 || !behind->isVisible()) continue;
        const engine::Rect box = behind->boundingBox();
        if (box.minX() > kFullWidthSlackPoints || box.maxX() < size.width - kFullWidthSlackPoints)
            continue;
        addMirroredCopies(list, nodeToWorld.concat(behind->nodeToParentTransform()), *behind,
                          reach);
    }
    if (reach.aboveAndBelow > 0)
        addRowBands(list, nodeToWorld, *background, 0, background->isFlipX(), reach.aboveAndBelow);
    addEdgeBands(list, nodeToWorld, *background, reach);
}
