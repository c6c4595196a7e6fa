// What a node reaches while it runs: the scheduler for its timers and updates, the runner
// of its actions, the input dispatchers and the size of the frame it is drawn in. What
// runs the node tree (the director) sits above the scene graph, so the graph names only
// this interface; the director implements it, and its file defines shared() to return the
// one director. Main thread only, like the nodes themselves.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class ActionRunner;
class KeypadDispatcher;
class Scheduler;
class TouchDispatcher;

class NodeHost {
public:
    // The director; made on first use.
    static NodeHost& shared();

    virtual Scheduler& scheduler() = 0;
    virtual ActionRunner& actionRunner() = 0;
    virtual TouchDispatcher& touchDispatcher() = 0;
    virtual KeypadDispatcher& keypadDispatcher() = 0;
    // The frame's size in points.
    virtual Size winSize() const = 0;

protected:
    ~NodeHost() = default;
};

}  // namespace engine
