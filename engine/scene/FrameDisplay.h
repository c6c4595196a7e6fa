// What a node offers to show animation frames. A sprite implements it; the frame animation
// action drives it, so actions need know nothing of textures.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

// A frame is any Ref the node understands.
class FrameDisplay {
public:
    virtual ~FrameDisplay() = default;
    // The frame shown now (may be null); kept to restore it after the animation.
    virtual Ref* displayedFrame() const = 0;
    virtual void setDisplayedFrame(Ref* frame) = 0;
};

}  // namespace engine
