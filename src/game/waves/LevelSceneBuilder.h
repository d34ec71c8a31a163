#pragma once

#include "game/map/MapSceneBuilder.h"

namespace gridhold::engine {
class Scene;
}

namespace gridhold {

class Scenario;
struct LevelScene;

// What a level scene file becomes: the battlefield and the scenario that plays its waves.
struct LevelSceneParts {
    MapSceneParts Map;
    Scenario* LevelScenario = nullptr;
};

// Builds a level scene from its file: the map with its paths and objectives, then the scenario
// with the waves of every difficulty, their groups on those paths.
class LevelSceneBuilder {
public:
    static LevelSceneParts Build(engine::Scene& scene, const LevelScene& level);
};

} // namespace gridhold
