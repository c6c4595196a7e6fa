// Whether something shows on a drawn frame: the scene is drawn with the node shown and
// hidden, and the pixels that differ inside a box are counted. Covered, or drawn under
// something opaque, it changes nothing.
#pragma once

#include <cstdlib>
#include <memory>

#include "engine/render/SdlRenderer.h"
#include "engine/scene/Node.h"
#include "support/HeadlessFrame.h"

namespace frame_difference {

// Pixels inside `box` (a rect in `space`'s coordinates) that change when `node` is hidden.
inline int pixelsShownBy(engine::SdlRenderer& renderer, engine::Node& root, engine::Node& node,
                         const engine::Node& space, engine::Rect box) {
    constexpr int kChannelSumAtLeast = 12;  // a real change, not rounding
    const engine::Image shown = testing_media::drawTree(renderer, root);
    const bool wasVisible = node.isVisible();
    node.setVisible(false);
    const engine::Image hidden = testing_media::drawTree(renderer, root);
    node.setVisible(wasVisible);
    const engine::Point low = space.convertToWorldSpace(box.origin);
    const engine::Point high = space.convertToWorldSpace({box.maxX(), box.maxY()});
    int changed = 0;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
            const engine::Color4B a = testing_media::worldPixel(shown, x, y);
            const engine::Color4B b = testing_media::worldPixel(hidden, x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >=
                kChannelSumAtLeast) {
                ++changed;
            }
        }
    }
    return changed;
}

}  // namespace frame_difference
