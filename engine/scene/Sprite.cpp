/*
 * Keeps a texture, the pixel rectangle shown of it and the node's size in step, and draws them as
 * one quad. Creation sizes the sprite from its picture; later setTexture calls keep that size by
 * default and reset the rectangle to the whole new picture. addPictureQuad does the vertex work
 * for both draw and ProgressTimer.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& path) {
    return createWithTexture(TextureCache::shared().addImage(path));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = new Sprite();
    if (!sprite->initWithTexture(texture)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create() {
    return createWithTexture(nullptr);
}

bool Sprite::initWithTexture(Texture* texture) {
    setAnchorPoint({0.5f, 0.5f});
    setTexture(texture, SizeRule::FromTexture);
    return true;
}

void Sprite::setTexture(Texture* texture, SizeRule rule) {
    texture_ = texture;
    Size current = contentSize();
    bool hasSize = current.width > 0 && current.height > 0;
    Rect whole(0, 0, texture ? static_cast<float>(texture->pixelWidth()) : 0,
               texture ? static_cast<float>(texture->pixelHeight()) : 0);
    if (rule == SizeRule::Keep && hasSize) {
        // Written directly, because setTextureRect would also resize the sprite. A 64 by 64 sprite
        // given a 128 by 128 picture thus shows all of it, shrunk.
        textureRect_ = whole;
    } else {
        setTextureRect(whole);
    }
}

void Sprite::setTexture(const std::string& path, SizeRule rule) {
    setTexture(TextureCache::shared().addImage(path), rule);
}

void Sprite::setDisplayedFrame(Ref* frame) {
    if (auto* texture = dynamic_cast<Texture*>(frame)) setTexture(texture, SizeRule::Keep);
}

void Sprite::setTextureRect(const Rect& pixelRect) {
    textureRect_ = pixelRect;
    // Pixels become points: 100 pixels at factor 2 make 50 points.
    float factor = textureContentScaleFactor();
    setContentSize({pixelRect.size.width / factor, pixelRect.size.height / factor});
}

void Sprite::addPictureQuad(DrawList& list, const AffineTransform& nodeToWorld,
                            const Texture* texture, const Rect& localRect, const Rect& pixelRect,
                            bool flipX, Color4B color, BlendMode blend) {
    // Returning here also keeps such a texture from the divisions by its width and height.
    if (!texture || texture->isEmpty()) return;
    auto width = static_cast<float>(texture->pixelWidth());
    auto height = static_cast<float>(texture->pixelHeight());
    float left = pixelRect.minX() / width;
    float right = pixelRect.maxX() / width;
    float top = pixelRect.minY() / height;
    float bottom = pixelRect.maxY() / height;
    if (flipX) std::swap(left, right);
    // Corners run from lower-left to lower-right, upper-right and upper-left. Node y grows upward
    // but v grows downward, so minY pairs with the larger v, bottom.
    DrawVertex corners[4] = {
        {nodeToWorld.apply({localRect.minX(), localRect.minY()}), left, bottom, color},
        {nodeToWorld.apply({localRect.maxX(), localRect.minY()}), right, bottom, color},
        {nodeToWorld.apply({localRect.maxX(), localRect.maxY()}), right, top, color},
        {nodeToWorld.apply({localRect.minX(), localRect.maxY()}), left, top, color},
    };
    list.addQuad(texture, corners, blend);
}

void Sprite::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    Size size = contentSize();
    Color3B tint = displayedColor();
    addPictureQuad(list, nodeToWorld, texture_.get(), Rect(0, 0, size.width, size.height),
                   textureRect_, isFlipX(), {tint.r, tint.g, tint.b, displayedOpacity()}, blend_);
}

}  // namespace engine
