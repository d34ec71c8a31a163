#pragma once

#include "engine/core/Vector.h"

namespace gridhold {

// An axis-aligned rectangle of the map in world units.
struct Rectangle {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    // Left and bottom edges belong to the rectangle, right and top ones to the next.
    bool Contains(engine::Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
};

} // namespace gridhold
