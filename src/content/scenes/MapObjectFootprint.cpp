/*
 * Turns an object's size and position into the points that claim map cells: one at the position,
 * four at half-unit diagonals, or nine a whole unit apart.
 */
#include "content/scenes/MapObjectFootprint.h"

namespace gridhold {

MapObjectFootprint::MapObjectFootprint(MapObjectSize size, engine::Vector2 position)
{
    const auto add = [this, position](float dx, float dy) { _points[_count++] = {position.x + dx, position.y + dy}; };
    switch (size) {
    case MapObjectSize::Simple_1X1:
        add(0.0f, 0.0f);
        break;
    case MapObjectSize::Simple_2X2:
        add(-0.5f, 0.5f);
        add(0.5f, 0.5f);
        add(0.5f, -0.5f);
        add(-0.5f, -0.5f);
        break;
    case MapObjectSize::Simple_3X3:
        // Nine points fill the array exactly; a larger size would need a larger array.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                add(static_cast<float>(dx), static_cast<float>(dy));
            }
        }
        break;
    }
}

} // namespace gridhold
