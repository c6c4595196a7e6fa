/*
 * Turns a percentage into a sub-rectangle of the sprite's picture and draws only that part, as one
 * quad. The setters clamp their input, so visibleFraction works from 0 to 100 percent and
 * fractions of 0 to 1. draw then scales its result twice, into node points for the quad and into
 * picture pixels for the texture. The sprite is only a source of picture, tint, flip and blend
 * mode here; it is not added as a child.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kMaximumPercent = 100;

// The interval of length `extent` centred on `centre`, slid back inside [0, 1].
std::pair<float, float> windowAround(float centre, float extent) {
    // Centre 0 with extent 0.4 gives -0.2 to 0.2, slid to 0 to 0.4, so a midpoint on an edge grows
    // away from that edge.
    float low = centre - extent / 2;
    float high = centre + extent / 2;
    if (low < 0) {
        high -= low;
        low = 0;
    }
    if (high > 1) {
        low -= high - 1;
        high = 1;
    }
    return {std::max(0.0f, low), high};
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percent) {
    percent_ = std::clamp(percent, 0.0f, kMaximumPercent);
}

void ProgressTimer::setMidpoint(Point midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(Point rate) {
    barChangeRate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The size is copied at this moment; a later change of the sprite's size is not picked up
    // until setSprite runs again.
    setContentSize(sprite ? sprite->contentSize() : Size());
}

Rect ProgressTimer::visibleFraction() const {
    float progress = percent_ / kMaximumPercent;
    // An axis with rate 0 stays whole; with rate 1 its extent is the progress itself.
    float extentX = (1 - barChangeRate_.x) + barChangeRate_.x * progress;
    float extentY = (1 - barChangeRate_.y) + barChangeRate_.y * progress;
    auto [left, right] = windowAround(midpoint_.x, extentX);
    auto [bottom, top] = windowAround(midpoint_.y, extentY);
    return {left, bottom, right - left, top - bottom};
}

void ProgressTimer::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    // Zero percent needs its own test: with rates of (0, 0) both extents stay 1 and the whole
    // picture would show.
    if (!sprite_ || percent_ <= 0) return;
    Rect shown = visibleFraction();
    if (shown.size.width <= 0 || shown.size.height <= 0) return;

    Size size = contentSize();
    Rect local(shown.minX() * size.width, shown.minY() * size.height, shown.size.width * size.width,
               shown.size.height * size.height);
    // Pixel rows run downward, and a flipped picture shows its columns mirrored.
    const Rect& picture = sprite_->textureRect();
    // For a flipped sprite showing x from 0 to 0.25, the columns start at 0.75, and addPictureQuad
    // then mirrors them.
    float fromX = sprite_->isFlipX() ? 1 - shown.maxX() : shown.minX();
    Rect pixels(picture.minX() + fromX * picture.size.width,
                picture.minY() + (1 - shown.maxY()) * picture.size.height,
                shown.size.width * picture.size.width, shown.size.height * picture.size.height);

    // The sprite's own tint and opacity, under the ones this node inherits.
    auto mix = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    Color3B own = sprite_->color();
    Color3B inherited = displayedColor();
    Color4B color{mix(own.r, inherited.r), mix(own.g, inherited.g), mix(own.b, inherited.b),
                  mix(sprite_->opacity(), displayedOpacity())};
    Sprite::addPictureQuad(list, nodeToWorld, sprite_->texture(), local, pixels, sprite_->isFlipX(),
                           color, sprite_->blendMode());
}

}  // namespace engine
