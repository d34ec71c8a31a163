#pragma once

#include "engine/core/Vector.h"

#include <vector>

namespace gridhold {

class EnemyBaseController;
class TowerBaseController;

// What a level's units read of its registry: the lists of what is in play. The registry itself
// (the units manager) lives with the level controller; towers, enemies and abilities see only
// this.
class IUnitsRegistry {
public:
    using Towers = std::vector<TowerBaseController*>;
    using Enemies = std::vector<EnemyBaseController*>;

    virtual const Enemies& GetActiveEnemies() const = 0;
    virtual const Enemies& GetActiveAirEnemies() const = 0;
    virtual const Towers& GetActiveGroundTowers() const = 0;
    virtual const Towers& GetActiveAirTowers() const = 0;

    // The surface enemy nearest to the point (x and y only) within `delta`; ties go to the enemy
    // registered first. Air enemies and teleporting enemies are never considered.
    virtual EnemyBaseController* FindNearestEnemyWithDelta(engine::Vector2 position, float delta) const = 0;

    // A registry with nothing in play, for a level whose units manager is not there (yet).
    static const IUnitsRegistry& Empty();

protected:
    ~IUnitsRegistry() = default;
};

} // namespace gridhold
