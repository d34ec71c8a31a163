/*
 * Takes each bullet from the units pool, which must be set before the first shot.
 */
#include "game/towers/SimpleGunController.h"

#include "game/towers/SimpleBulletController.h"
#include "game/world/IUnitsPool.h"

namespace gridhold {

BulletBaseController* SimpleGunController::SpawnProjectile(engine::Vector3 position)
{
    return _unitsPool->SpawnSimpleBullet(_projectile, position);
}

} // namespace gridhold
