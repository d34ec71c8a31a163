#pragma once

#include "engine/core/Vector.h"

namespace gridhold {

class Enemy;
class EnemyPath;

// What an enemy asks of the wave group that sent it: the units a carrier drops on its way or
// leaves behind when it dies join that group.
class IEnemyGroup {
public:
    // A carrier at its drop point hands over one trooper, `initialDeltaCorrection` seconds late.
    virtual void EnemyDropUnit(const Enemy& enemyToDrop, float initialDeltaCorrection) = 0;
    // A dying carrier leaves `count` units spread `distanceDelta` apart around its wreck, on the
    // path it walked (`pathIndex` and `distanceToBase` are its place there).
    virtual void SpawnUnitsAfterDeath(const Enemy& enemyToSpawn, const EnemyPath& path, int pathIndex, float distanceToBase,
                                      engine::Vector3 position, int count, float distanceDelta) = 0;

protected:
    ~IEnemyGroup() = default;
};

} // namespace gridhold
