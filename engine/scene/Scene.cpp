/*
 * Takes the window size from the node host once, when init runs, as the scene's content size.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/NodeHost.h"

namespace engine {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(NodeHost::shared().winSize());
    return true;
}

}  // namespace engine
