/*
 * Moves a bullet for one step, homing while its target can be followed and flying to the end point
 * once it cannot.
 */
#include "game/towers/SimpleBulletController.h"

#include "game/common/ITarget.h"
#include "game/world/IUnitsPool.h"

namespace gridhold {

void SimpleBulletController::Fly(float deltaTime)
{
    if (_isTargetAlive) {
        if (_target->IsTargetAlive() && !_target->IsTargetTeleporting()) {
            HomeOnTarget(deltaTime);
            return;
        }
        // Falls through, so the bullet still moves in this step.
        LoseTarget();
    }
    FlyToEndPoint(deltaTime);
}

void SimpleBulletController::ReturnToPool()
{
    if (_unitsPool != nullptr) {
        _unitsPool->DespawnSimpleBullet(*this);
    }
}

} // namespace gridhold
