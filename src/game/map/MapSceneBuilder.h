#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold::engine {
class Scene;
class Template;
}

namespace gridhold {

class EnemyPath;
class LevelObjective;
class Map;
struct LevelScene;

// The battlefield objects of a level scene built from its file.
struct MapSceneParts {
    Map* GameMap = nullptr;
    std::map<std::string, EnemyPath*, std::less<>> Paths;
    std::vector<LevelObjective*> Objectives;

    EnemyPath* FindPath(std::string_view name) const
    {
        const auto found = Paths.find(name);
        return found == Paths.end() ? nullptr : found->second;
    }
};

// Builds a level's map (tile layers, map objects, bases, scenery), its enemy paths (baked from
// their authored points), path arrows and objectives into a scene.
class MapSceneBuilder {
public:
    // Drawing layers of the battlefield, bottom to top.
    static constexpr const char* GroundLayer = "Ground";
    static constexpr const char* ObjectsLayer = "Objects";
    static constexpr const char* MarkersLayer = "Markers";

    // Each objective marks its objects with an instance of `objectiveMarker`, whose root carries
    // an IMapObjectMarker.
    static MapSceneParts Build(engine::Scene& scene, const LevelScene& level, const engine::Template& objectiveMarker);
};

} // namespace gridhold
