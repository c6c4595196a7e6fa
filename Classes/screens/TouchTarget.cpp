// A node's box on the screen as a touch target.
#include "screens/TouchTarget.h"

#include <algorithm>

#include "engine/scene/Node.h"

TouchTarget TouchTarget::on(const engine::Node& node, Kind kind) {
    const engine::Rect local = node.boundingBox();
    engine::Point corner = local.origin;
    engine::Point far(local.maxX(), local.maxY());
    if (const engine::Node* parent = node.parent()) {
        corner = parent->convertToWorldSpace(corner);
        far = parent->convertToWorldSpace(far);
    }
    // A parent flipped or rotated by half a turn swaps the corners.
    const engine::Point low(std::min(corner.x, far.x), std::min(corner.y, far.y));
    const engine::Point high(std::max(corner.x, far.x), std::max(corner.y, far.y));
    return {kind, {low, {high.x - low.x, high.y - low.y}}, {}};
}
