/*
 * Keeps the flags in step with the enemy list as it is rebuilt or shrinks.
 */
#include "game/world/CollisionMatrix.h"

#include <algorithm>

namespace gridhold {

void CollisionMatrix::UpdateCollisionList(std::size_t enemyCount, std::size_t capacity)
{
    _flags.reserve(std::max(enemyCount, capacity));
    _flags.assign(enemyCount, 0);
}

// Later flags move down one place; an index past the end is ignored.
void CollisionMatrix::RemoveEnemyCollisionItem(std::size_t index)
{
    if (index < _flags.size()) {
        _flags.erase(_flags.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

} // namespace gridhold
