// A node that shows a picture (or a pixel rectangle of it) as one textured quad with
// its full node-to-world transform, tinted by its colour and faded by its opacity.
// A sprite whose picture failed to load is empty: it keeps its place and draws nothing.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameDisplay.h"
#include "engine/scene/Node.h"

namespace engine {

// Frame animations show textures: each frame of an Animation run on a sprite is a Texture,
// swapped in keeping the sprite's size.
class Sprite : public Node, public FrameDisplay {
public:
    // How setTexture treats the sprite's size.
    enum class SizeRule {
        Keep,         // the new picture fills the present size (same-size picture swaps)
        FromTexture,  // the sprite takes the new picture's size
    };

    // A sprite of the picture at `path` through the texture cache; empty when it fails.
    static Sprite* create(const std::string& path);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* create();
    bool init() override { return initWithTexture(nullptr); }
    bool initWithTexture(Texture* texture);

    // With SizeRule::Keep a sprite that has no size yet still takes the picture's size.
    void setTexture(Texture* texture, SizeRule rule = SizeRule::Keep);
    void setTexture(const std::string& path, SizeRule rule = SizeRule::Keep);
    Texture* texture() const { return texture_.get(); }
    // The part of the picture shown, in pixels from its top-left corner; sets the size.
    void setTextureRect(const Rect& pixelRect);
    const Rect& textureRect() const { return textureRect_; }

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode blendMode() const { return blend_; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

    Ref* displayedFrame() const override { return texture_.get(); }
    // Frames that are no Texture are ignored.
    void setDisplayedFrame(Ref* frame) override;

    // One quad of `localRect` (node points) showing `pixelRect` (pixels from the top-left)
    // of `texture`, mirrored left to right when `flipX`. Nothing for an empty texture.
    static void addPictureQuad(DrawList& list, const AffineTransform& nodeToWorld,
                               const Texture* texture, const Rect& localRect, const Rect& pixelRect,
                               bool flipX, Color4B color, BlendMode blend);

private:
    RefPtr<Texture> texture_;
    Rect textureRect_;  // pixels; v grows downward as in the picture
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
