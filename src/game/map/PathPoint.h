#pragma once

#include "engine/core/Vector.h"
#include "game/map/TurnType.h"

namespace gridhold {

// One baked sample of an enemy path.
struct PathPoint {
    engine::Vector2 Point;
    bool IsDropPoint = false;
    bool IsTurn = false;
    gridhold::TurnType TurnType = TurnType::Normal;
    // Heading of the segment that ends here, in degrees about the view axis (0 is up, positive
    // turns counter-clockwise); 0 for the first sample.
    float DirectionRotation = 0.0f;
};

} // namespace gridhold
