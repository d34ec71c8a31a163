#pragma once

#include "content/scenes/SceneObjectData.h"
#include "content/scenes/ScenePathData.h"
#include "content/scenes/SceneTiles.h"
#include "content/scenes/SceneWaveData.h"
#include "engine/core/Vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace gridhold {

// A mission condition besides surviving the waves.
struct ObjectiveData {
    ObjectiveKind Kind = ObjectiveKind::ObjectsToDestroy;
    // Names of map objects that must be destroyed.
    std::vector<std::string> Objects;
};

// Where the gameplay camera starts and how far it may zoom.
struct SceneCamera {
    engine::Vector2 StartPosition {};
    float StartSize = 5.0f;
    float MinSize = 3.0f;
    float MaxSize = 5.625f;
};

// A level scene as its file describes it, with a Heroic or Iron file's overrides applied and
// every reference checked. Name is the scene name (the file name without extension).
struct LevelScene {
    std::string Name;
    SceneTiles Tiles;
    std::vector<MapObjectData> MapObjects;
    std::vector<BaseData> Bases;
    std::vector<DecorationData> Decorations;
    std::vector<PathData> Paths;
    std::vector<PathIndicatorData> PathIndicators;
    WavesSetData Waves;
    std::vector<ObjectiveData> Objectives;
    SceneCamera Camera;

    const PathData* FindPath(std::string_view name) const
    {
        for (const PathData& path : Paths) {
            if (path.Name == name) {
                return &path;
            }
        }
        return nullptr;
    }
};

} // namespace gridhold
