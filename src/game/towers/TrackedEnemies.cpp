/*
 * Keeps two parallel lists, the enemies and their Disabled subscriptions, so every change touches
 * both at the same index.
 */
#include "game/towers/TrackedEnemies.h"

#include "game/enemies/EnemyBaseController.h"

#include <algorithm>

namespace gridhold {

void TrackedEnemies::Reserve(std::size_t count)
{
    _enemies.reserve(count);
    _subscriptions.reserve(count);
}

bool TrackedEnemies::Contains(const EnemyBaseController& enemy) const
{
    return std::find(_enemies.begin(), _enemies.end(), &enemy) != _enemies.end();
}

void TrackedEnemies::Add(EnemyBaseController& enemy)
{
    // A repeated enemy gets a second entry.
    _enemies.push_back(&enemy);
    // The handler captures this tracker, so it must stay at the same address while enemies are
    // tracked.
    _subscriptions.push_back(enemy.Disabled().Subscribe([this, &enemy](ITarget&) { _onDisabled(enemy); }));
}

bool TrackedEnemies::Remove(const EnemyBaseController& enemy)
{
    const auto found = std::find(_enemies.begin(), _enemies.end(), &enemy);
    if (found == _enemies.end()) {
        return false;
    }
    // Taken before the erase, which invalidates the iterator.
    const auto index = found - _enemies.begin();
    _enemies.erase(found);
    _subscriptions.erase(_subscriptions.begin() + index);
    return true;
}

void TrackedEnemies::Clear()
{
    _enemies.clear();
    _subscriptions.clear();
}

} // namespace gridhold
