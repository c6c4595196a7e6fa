// Placeholder of the GamesSelection screen.
#include "GamesSelection.h"

engine::Scene* GamesSelection::scene() {
    return engine::Scene::create();
}
