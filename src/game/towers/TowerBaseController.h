#pragma once

#include "content/Enums.h"
#include "game/common/GameplayObject.h"
#include "game/level/CollisionMatrix.h"

namespace gridhold {

class EnemyBaseController;

// Behaviour every tower kind shares. The units registry updates active towers each fixed step and
// tells them, through its range pass, which enemies entered or left their range.
class TowerBaseController : public GameplayObject {
public:
    // Read from the tower's unit: what it shoots at, and whether it takes part in range tests
    // (Active) or only affects other towers (Passive).
    virtual EnemyType TargetEnemyType() const = 0;
    virtual TowerType GetTowerType() const = 0;

    virtual void EnterCollision(EnemyBaseController& enemy) = 0;
    virtual void ExitCollision(EnemyBaseController& enemy) = 0;
    virtual void UpdateTower() = 0;
    // Puts a newly built tower into its default state.
    virtual void Respawn() = 0;
    // Releases everything the tower holds, before it goes back to its pool.
    virtual void Despawn() = 0;

    // The effective attack range in map units.
    float Range() const { return _effectiveRange; }
    CollisionMatrix& GetCollisionMatrix() { return _collisionMatrix; }
    const CollisionMatrix& GetCollisionMatrix() const { return _collisionMatrix; }

protected:
    void SetRange(float range) { _effectiveRange = range; }

private:
    float _effectiveRange = 0.0f;
    CollisionMatrix _collisionMatrix;
};

} // namespace gridhold
