// The scene a child is looking at: the running one, or the incoming one while a
// transition plays. Overlays that live outside any one scene attach themselves there.
#pragma once

#include "engine/scene/Scene.h"

// Null before the first scene runs.
engine::Scene* shownScene();
