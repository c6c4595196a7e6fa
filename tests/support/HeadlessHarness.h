// The headless test harness: a director with a chosen frame size and no window, stepped in
// simulated 1/60 s frames, with touches injected by window point (origin top-left, as a
// platform reports them) and the device keys. Every test of the engine and the game uses it:
// #include "support/HeadlessHarness.h", then one HeadlessHarness per test (or fixture).
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace plumcrest::headless {

class HeadlessHarness {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr engine::Size kDefaultFrameSize{1024, 768};

    // Resets the director and sets the frame size; no renderer is attached.
    explicit HeadlessHarness(engine::Size frameSize = kDefaultFrameSize);
    // Resets the director again, so the next test starts clean.
    ~HeadlessHarness();
    HeadlessHarness(const HeadlessHarness&) = delete;
    HeadlessHarness& operator=(const HeadlessHarness&) = delete;

    engine::Director& director() const { return engine::Director::shared(); }
    engine::Size winSize() const { return director().winSize(); }

    // runWithScene on the director (the scene enters at once).
    void runScene(engine::Scene* scene);
    engine::Scene* runningScene() const { return director().runningScene(); }

    // One frame of kFrameSeconds.
    void step();
    // Whole frames covering `seconds` (rounded to the nearest frame; at least one when
    // seconds > 0).
    void advance(double seconds);
    // Steps until `done` holds or `maxSeconds` of simulated time pass; true if it held.
    bool advanceUntil(const std::function<bool()>& done, double maxSeconds);
    unsigned long long framesStepped() const { return frames_; }

    // --- Touches, in window points (origin top-left, y down) ----------------------------
    void touchDown(engine::Point windowPoint, int touchId = 0);
    void touchMove(engine::Point windowPoint, int touchId = 0);
    void touchUp(engine::Point windowPoint, int touchId = 0);
    void touchCancel(engine::Point windowPoint, int touchId = 0);
    // Down and up at the same point, with one frame in between.
    void tap(engine::Point windowPoint, int touchId = 0);
    // Down at `from`, one move per frame along the line for `seconds`, up at `to`.
    void drag(engine::Point from, engine::Point to, double seconds, int touchId = 0);

    // --- Same in GL points (origin lower-left), as node positions are --------------------
    engine::Point toWindow(engine::Point glPoint) const;
    void tapAt(engine::Point glPoint, int touchId = 0);
    void dragAt(engine::Point fromGl, engine::Point toGl, double seconds, int touchId = 0);
    // Taps the centre of the node's content rectangle, wherever it is on screen.
    void tapNode(const engine::Node* node, int touchId = 0);
    engine::Point worldCentreOf(const engine::Node* node) const;

    // --- Keys ---------------------------------------------------------------------------
    void pressBack();
    void pressMenu();

    // --- Finding nodes (depth first, in drawing order); root null = the running scene ---
    engine::Node* findByTag(int tag, engine::Node* root = nullptr) const;
    template <class T>
    T* findFirst(engine::Node* root = nullptr) const {
        T* found = nullptr;
        forEachNode(root, [&found](engine::Node* node) {
            if (!found) found = dynamic_cast<T*>(node);
        });
        return found;
    }
    template <class T>
    std::vector<T*> findAll(engine::Node* root = nullptr) const {
        std::vector<T*> found;
        forEachNode(root, [&found](engine::Node* node) {
            if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
        });
        return found;
    }
    void forEachNode(engine::Node* root, const std::function<void(engine::Node*)>& visit) const;
    // Whether the node and all its ancestors are visible.
    static bool isShown(const engine::Node* node);

private:
    unsigned long long frames_ = 0;
};

}  // namespace plumcrest::headless
