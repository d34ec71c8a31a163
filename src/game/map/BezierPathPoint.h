#pragma once

#include "engine/core/Vector.h"

#include <vector>

namespace gridhold {

// An authored point of a grid path. A Bezier point starts a quadratic curve whose control point
// is the next point and whose end is the point after that.
struct BezierPathPoint {
    BezierPathPoint() = default;
    BezierPathPoint(engine::Vector2 position, bool isBezier) : Position(position), IsBezier(isBezier) {}

    engine::Vector2 Position;
    bool IsBezier = false;
    bool IsDropPoint = false;
    // What baking produced for this point.
    std::vector<engine::Vector2> SamplePoints;
};

} // namespace gridhold
