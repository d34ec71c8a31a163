#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "game/world/Rectangle.h"

namespace gridhold {

// What other parts of a level read of its battlefield grid; the map sets it when it builds the
// grid.
struct MapMetrics {
    engine::Vector2 TileSize {1.0f, 1.0f};
    Rectangle MapSize {};
    engine::Color TextColor {};
};

} // namespace gridhold
