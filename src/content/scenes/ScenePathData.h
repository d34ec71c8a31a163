#pragma once

#include "content/scenes/SceneEnums.h"
#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace gridhold {

struct GridPathPointData {
    engine::Vector2 Position;
    bool IsBezier = false;
    bool IsDropPoint = false;
};

// An enemy path as authored: grid points, or the control points of a chain of cubic curves.
// The game bakes the samples when it builds the scene.
struct PathData {
    std::string Name;
    PathKind Kind = PathKind::Grid;
    std::vector<GridPathPointData> Points;
    std::vector<engine::Vector2> SplinePositions;
    int CachedPointsPerUnit = 12;
};

// An arrow at a path's entry that blinks when the level starts.
struct PathIndicatorData {
    std::string Path;
    engine::Vector2 Position;
    float Rotation = 0.0f;
    std::string Sprite;
};

} // namespace gridhold
