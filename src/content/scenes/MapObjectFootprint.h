#pragma once

#include "content/scenes/SceneEnums.h"
#include "engine/core/Vector.h"

#include <array>
#include <span>

namespace gridhold {

// The points by which a map object or a base claims cells: a cell is covered when one of them
// lies in it. The offsets are in world units, so objects line up with 1 x 1 cells.
class MapObjectFootprint {
public:
    MapObjectFootprint(MapObjectSize size, engine::Vector2 position);

    std::span<const engine::Vector2> Points() const { return {_points.data(), _count}; }

    // Bases always block the 3 x 3 cells around them.
    static MapObjectFootprint OfBase(engine::Vector2 position) { return {MapObjectSize::Simple_3X3, position}; }

private:
    std::array<engine::Vector2, 9> _points {};
    std::size_t _count = 0;
};

} // namespace gridhold
