// The running scene, looking through a transition to the scene it brings in.
#include "app/ShownScene.h"

#include "engine/director/Director.h"
#include "engine/director/Transitions.h"

engine::Scene* shownScene() {
    engine::Scene* running = engine::Director::shared().runningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(running)) {
        return transition->inScene();
    }
    return running;
}
