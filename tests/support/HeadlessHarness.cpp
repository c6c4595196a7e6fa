/*
 * Drives the shared director by hand, feeding it simulated frames, touches and keys. Frames pass
 * only through step(), which also counts them, so the longer actions are built from input calls
 * with steps between. The calls that take GL points or nodes convert to window points and end in
 * the same tap and drag. The scene and input state live in the director, not here, so two
 * harnesses must not overlap: creating or destroying either one resets what both use.
 */
#include "support/HeadlessHarness.h"

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/TouchDispatcher.h"

namespace plumcrest::headless {

using engine::Director;
using engine::Node;
using engine::Point;
using engine::TouchInput;

HeadlessHarness::HeadlessHarness(engine::Size frameSize) {
    Director::shared().reset();
    Director::shared().setFrameSize(frameSize);
}

HeadlessHarness::~HeadlessHarness() {
    Director::shared().reset();
}

void HeadlessHarness::runScene(engine::Scene* scene) {
    director().runWithScene(scene);
}

void HeadlessHarness::step() {
    director().step(kFrameSeconds);
    ++frames_;
}

void HeadlessHarness::advance(double seconds) {
    if (seconds <= 0) return;
    // Rounds to whole frames: 0.5 s gives 30. A time as short as 0.001 s rounds to 0, and max
    // lifts it to one frame.
    auto frames = std::max(1LL, std::llround(seconds / kFrameSeconds));
    for (long long i = 0; i < frames; ++i) step();
}

bool HeadlessHarness::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    const auto frames = std::llround(maxSeconds / kFrameSeconds);
    // Checks once more than it steps: first before any frame, last after the final one. With
    // maxSeconds 0 the condition is therefore tested once and no frame runs.
    for (long long i = 0; i <= frames; ++i) {
        if (done()) return true;
        if (i < frames) step();
    }
    return false;
}

void HeadlessHarness::touchDown(Point windowPoint, int touchId) {
    // Only delivers the touch and runs no frame, as with the three calls below; a caller who needs
    // time to pass must step.
    director().touchDispatcher().touchesBegan({TouchInput{touchId, windowPoint}});
}

void HeadlessHarness::touchMove(Point windowPoint, int touchId) {
    director().touchDispatcher().touchesMoved({TouchInput{touchId, windowPoint}});
}

void HeadlessHarness::touchUp(Point windowPoint, int touchId) {
    director().touchDispatcher().touchesEnded({TouchInput{touchId, windowPoint}});
}

void HeadlessHarness::touchCancel(Point windowPoint, int touchId) {
    director().touchDispatcher().touchesCancelled({TouchInput{touchId, windowPoint}});
}

void HeadlessHarness::tap(Point windowPoint, int touchId) {
    touchDown(windowPoint, touchId);
    step();
    touchUp(windowPoint, touchId);
    // A frame after the release too, so work that the touch leaves for the next frame is done when
    // tap returns.
    step();
}

void HeadlessHarness::drag(Point from, Point to, double seconds, int touchId) {
    touchDown(from, touchId);
    step();
    // At least one move is sent, even for zero seconds. A drag of 0.05 s has 3 moves at t = 1/3,
    // 2/3 and 1, and takes 5 frames with those after the press and the release.
    const auto frames = std::max(1LL, std::llround(seconds / kFrameSeconds));
    for (long long i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        // Each point is worked out from the start, not from the previous point, so rounding errors
        // don't add up.
        touchMove(from + (to - from) * t, touchId);
        step();
    }
    touchUp(to, touchId);
    step();
}

Point HeadlessHarness::toWindow(Point glPoint) const {
    return director().convertToUI(glPoint);
}

void HeadlessHarness::tapAt(Point glPoint, int touchId) {
    tap(toWindow(glPoint), touchId);
}

void HeadlessHarness::dragAt(Point fromGl, Point toGl, double seconds, int touchId) {
    drag(toWindow(fromGl), toWindow(toGl), seconds, touchId);
}

Point HeadlessHarness::worldCentreOf(const Node* node) const {
    const engine::Size size = node->contentSize();
    // The point is in the node's own space: a 100 by 40 node gives (50, 20), which is then carried
    // through its ancestors' transforms.
    return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
}

void HeadlessHarness::tapNode(const Node* node, int touchId) {
    tapAt(worldCentreOf(node), touchId);
}

void HeadlessHarness::pressBack() {
    // The key is dispatched first, so its effects are included in the frame that follows.
    director().keypadDispatcher().dispatchBack();
    step();
}

void HeadlessHarness::pressMenu() {
    director().keypadDispatcher().dispatchMenu();
    step();
}

void HeadlessHarness::forEachNode(Node* root, const std::function<void(Node*)>& visit) const {
    // A null root means the running scene; with no scene either, nothing is visited.
    if (!root) root = runningScene();
    if (!root) return;
    visit(root);
    for (Node* child : root->children()) forEachNode(child, visit);
}

Node* HeadlessHarness::findByTag(int tag, Node* root) const {
    Node* found = nullptr;
    // The walk can't be stopped early, so the found check keeps the first match while the
    // remaining nodes are still visited.
    forEachNode(root, [&](Node* node) {
        if (!found && node->tag() == tag) found = node;
    });
    return found;
}

bool HeadlessHarness::isShown(const Node* node) {
    // Climbs to the top, since one hidden ancestor hides the node. It looks only at visibility
    // flags, not at whether the node is in the running scene or within the frame.
    for (; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace plumcrest::headless
